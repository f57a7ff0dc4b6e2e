#pragma once
// The preference store the game runs on: every value is read from memory, so no read waits on the
// disk, and every change is written through to a file at once. A change the file refuses (locked
// by another process, read-only, disk full, never opened) is held in memory, seen by reads, and
// written with the next change or flush; until then the setters answer false and the store says it
// holds unsaved changes. After a refusal the file is left alone for a short while, so a frame that
// makes many changes pays for at most one wait on a lock.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/pref_store.h"

namespace sv {

class Log;

// A stored value no setter writes (an SQL NULL, a wider integer, a blob): it exists for HasKey and
// Describe and reads as missing through every typed getter.
struct ForeignPref {
  std::string description;  // what Describe prints, e.g. "<null>"
};
using StoredPref = std::variant<int32_t, float, std::string, ForeignPref>;
using StoredPrefs = std::map<std::string, StoredPref>;

// One change to write: a value, or none to delete the key.
struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;
};

// The file behind a durable store.
class PrefFile {
 public:
  virtual ~PrefFile() = default;
  // Applies the changes in order as one transaction: all are kept, or none. Logs a failure.
  virtual bool Commit(const std::vector<PrefChange>& changes) = 0;
  // Copies committed changes into the main file and syncs it. Logs a failure.
  virtual bool Checkpoint() = 0;
  // Longest a call waits for another process to release the file.
  virtual void SetLockWait(std::chrono::milliseconds wait) = 0;
};

class DurablePrefStore final : public PrefStore {
 public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  // How long after a refused write the file is left alone; changes meanwhile are only held.
  static constexpr std::chrono::milliseconds kRetryPause{500};
  // How long a call may wait on a lock while the game runs; at the end the wait is longer.
  static constexpr std::chrono::milliseconds kFrameLockWait{4};
  static constexpr std::chrono::milliseconds kFinalLockWait{2000};

  // `loaded` is the file's content. `file` may be null when there is no file to write (every
  // change is then held). `where` names the store in log lines.
  DurablePrefStore(std::unique_ptr<PrefFile> file, StoredPrefs loaded, Log* log, std::string where,
                   Now now = Clock::now);
  // One last try, with a patient wait, at changes still held.
  ~DurablePrefStore() override;
  DurablePrefStore(const DurablePrefStore&) = delete;
  DurablePrefStore& operator=(const DurablePrefStore&) = delete;

  bool SetInt(const std::string& key, int32_t value) override { return Change({key, value}); }
  bool SetFloat(const std::string& key, float value) override { return Change({key, value}); }
  bool SetString(const std::string& key, const std::string& value) override { return Change({key, value}); }
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  bool DeleteKey(const std::string& key) override { return Change({key, std::nullopt}); }
  bool Flush() override;
  std::string Describe(const std::string& key) const override;
  bool HoldsUnsavedChanges() const override { return !held_.empty(); }

 private:
  bool Change(PrefChange change);
  void Hold(PrefChange change);
  // Writes the held changes if the file may be tried now; true when nothing is held afterwards.
  bool WriteHeld();
  void Report(bool warning, const std::string& line) const;

  std::unique_ptr<PrefFile> file_;
  StoredPrefs values_;
  std::vector<PrefChange> held_;  // oldest first, one per key
  Log* log_;
  std::string where_;
  Now now_;
  std::optional<Clock::time_point> refusedAt_;
};

}  // namespace sv
