/*
 * Keeps preferences in a map that answers the reads, and writes changes through to a file that may
 * refuse them. A setter updates the map, puts the change on the held list and tries to commit that
 * whole list as one transaction; the list is emptied only when the commit succeeds. After a
 * refusal the retry pause keeps further calls off the file, until a later setter, a flush or the
 * destructor tries again.
 */
#include "platform/durable_pref_store.h"

#include <cstdio>

#include "platform/log.h"
#include "platform/pref_lookup.h"

namespace sv {

namespace {

// Stored values no setter writes print their description.
struct StoredPrinter : PrefPrinter {
  using PrefPrinter::operator();
  std::string operator()(const ForeignPref& value) const { return value.description; }
};

// Widens a setter's value to the stored variant, which has one more alternative for values that no
// setter writes.
StoredPref Stored(const PrefValue& value) {
  return std::visit([](const auto& v) { return StoredPref(v); }, value);
}

}  // namespace

DurablePrefStore::DurablePrefStore(std::unique_ptr<PrefFile> file, StoredPrefs loaded, Log* log,
                                   std::string where, Now now)
    : file_(std::move(file)), values_(std::move(loaded)), log_(log), where_(std::move(where)), now_(std::move(now)) {
  if (file_) file_->SetLockWait(kFrameLockWait);
}

// Forgetting the last refusal lifts the retry pause, which could otherwise make WriteHeld give up
// without touching the file. Changes that still cannot be written are lost with the object, so
// this is logged as an error rather than a warning.
DurablePrefStore::~DurablePrefStore() {
  if (held_.empty()) return;
  if (file_) {
    file_->SetLockWait(kFinalLockWait);
    refusedAt_.reset();
    if (WriteHeld()) return;
  }
  Report(false, where_ + ": " + std::to_string(held_.size()) + " changes were never saved");
}

int32_t DurablePrefStore::GetInt(const std::string& key, int32_t fallback) const {
  return ReadPref(values_, key, fallback);
}

float DurablePrefStore::GetFloat(const std::string& key, float fallback) const {
  return ReadPref(values_, key, fallback);
}

std::string DurablePrefStore::GetString(const std::string& key, const std::string& fallback) const {
  return ReadPref(values_, key, fallback);
}

std::string DurablePrefStore::Describe(const std::string& key) const {
  return DescribePref<StoredPrinter>(values_, key);
}

// The answer tells whether the held changes were committed. A failed checkpoint does not turn it
// to false.
bool DurablePrefStore::Flush() {
  if (!WriteHeld()) return false;
  if (file_) file_->Checkpoint();  // a failure is logged; committed changes stay in the WAL
  return true;
}

// Memory changes before the file is tried, so reads see the new value even when this returns
// false.
bool DurablePrefStore::Change(PrefChange change) {
  if (change.value) {
    values_[change.key] = Stored(*change.value);
  } else {
    values_.erase(change.key);
  }
  Hold(std::move(change));
  return WriteHeld();
}

// Only the newest change of a key matters, so the held list never grows past the number of keys.
void DurablePrefStore::Hold(PrefChange change) {
  // Setting a = 1, b = 2 and then a = 3 leaves b = 2, a = 3: the older entry goes and the new one
  // joins at the end.
  std::erase_if(held_, [&change](const PrefChange& old) { return old.key == change.key; });
  held_.push_back(std::move(change));
}

bool DurablePrefStore::WriteHeld() {
  if (held_.empty()) return true;
  if (!file_) return false;
  // With a refusal at 0 ms, a call at 200 ms returns here and one at 500 ms tries the file again.
  if (refusedAt_ && now_() - *refusedAt_ < kRetryPause) return false;
  const size_t count = held_.size();
  if (file_->Commit(held_)) {
    held_.clear();
    if (refusedAt_) Report(true, where_ + ": saving again (" + std::to_string(count) + " held changes written)");
    refusedAt_.reset();
    return true;
  }
  // Only the first refusal in a row is logged here; refusedAt_ stays set until a commit succeeds,
  // which also decides whether "saving again" is reported.
  if (!refusedAt_) Report(true, where_ + ": changes are held in memory and retried at the next save");
  // The clock is read after the commit, so time spent waiting on a lock does not use up the pause.
  // Another refusal starts the pause anew.
  refusedAt_ = now_();
  return false;
}

void DurablePrefStore::Report(bool warning, const std::string& line) const {
  if (!log_) {
    std::fprintf(stderr, "[%s] %s\n", warning ? "warn" : "error", line.c_str());
  } else if (warning) {
    log_->Warn(line);
  } else {
    log_->Error(line);
  }
}

}  // namespace sv
