#pragma once
// The persistent key-value preference store: 32-bit ints, 32-bit floats and strings under text keys.
// A read of a missing key, or of a key holding another type, returns the given default.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace sv {

class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Makes every completed write durable in the main file (a checkpoint for SQLite).
  virtual void Flush() = 0;
  // A printable form of the stored value ("<missing>" when absent), for QA scripts.
  virtual std::string Describe(const std::string& key) const = 0;
};

// In-memory store for tests and for runs that must leave nothing on disk.
class MemoryPrefStore final : public PrefStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void Flush() override {}
  std::string Describe(const std::string& key) const override;
  // Raw access for tests that plant damaged values.
  std::map<std::string, Value>& raw() { return values_; }

 private:
  std::map<std::string, Value> values_;
};

// The shortest text that reads back as the same 32-bit float ("0.1", "500", "1e-45", "inf", "nan").
std::string FormatPrefFloat(float value);

// Opens (or creates) the SQLite-backed store at `file`. A damaged file, or one that is not a
// database, is moved aside to "<file>.damaged-<timestamp>" (never deleted), logged through
// `log`, and an empty store is started in its place.
std::unique_ptr<PrefStore> OpenSqlitePrefStore(const std::filesystem::path& file,
                                               class Log* log = nullptr);

}  // namespace sv
