#pragma once
// The persistent key-value preference store: 32-bit ints, 32-bit floats and strings under text keys.
// A read of a missing key, or of a key holding another type, returns the given default. A change
// that could not be kept (a locked, read-only or full file) is still seen by reads, is retried at
// the next change or flush, and its setter returns false.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace sv {

// A value as the setters write it.
using PrefValue = std::variant<int32_t, float, std::string>;

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  // Each returns true when the change (with every change held before it) is kept in the file.
  virtual bool SetInt(const std::string& key, int32_t value) = 0;
  virtual bool SetFloat(const std::string& key, float value) = 0;
  virtual bool SetString(const std::string& key, const std::string& value) = 0;
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual bool DeleteKey(const std::string& key) = 0;
  // Makes every completed write durable in the main file (a checkpoint for SQLite), after one
  // more try at changes still held. False while changes are held.
  virtual bool Flush() = 0;
  // A printable form of the stored value ("<missing>" when absent, kSecretShown for a secret
  // key), for QA scripts.
  virtual std::string Describe(const std::string& key) const = 0;
  // True while some change exists only in memory: the player's progress is not being saved.
  virtual bool HoldsUnsavedChanges() const { return false; }
};

// In-memory store for tests and for runs that must leave nothing on disk.
class MemoryPrefStore final : public PrefStore {
 public:
  using Value = PrefValue;
  bool SetInt(const std::string& key, int32_t value) override { return Keep(key, value); }
  bool SetFloat(const std::string& key, float value) override { return Keep(key, value); }
  bool SetString(const std::string& key, const std::string& value) override { return Keep(key, value); }
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  bool DeleteKey(const std::string& key) override {
    values_.erase(key);
    return true;
  }
  bool Flush() override { return true; }
  std::string Describe(const std::string& key) const override;
  // Raw access for tests that plant damaged values.
  std::map<std::string, Value>& raw() { return values_; }

 private:
  bool Keep(const std::string& key, Value value) {
    values_[key] = std::move(value);
    return true;
  }

  std::map<std::string, Value> values_;
};

// The shortest text that reads back as the same 32-bit float ("0.1", "500", "1e-45", "inf", "nan").
std::string FormatPrefFloat(float value);

// Opens (or creates) the SQLite-backed store at `file`. A damaged file, or one that is not a
// database, is moved aside to "<file>.damaged-<timestamp>" (never deleted), logged through
// `log`, and an empty store is started in its place. A file that cannot be opened at all gives a
// store that keeps everything in memory and reports every change as unsaved.
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::filesystem::path& file,
                                               class Log* log = nullptr);

}  // namespace sv
