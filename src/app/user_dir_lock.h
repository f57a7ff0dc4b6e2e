#pragma once
// One game per data folder: the game holds an exclusive lock on "starvault.lock" in the player's
// data folder while it runs. A second game on the same folder would read the saves once and then
// overwrite the first one's progress with its own (the last writer wins), so it is refused
// instead. The lock goes with the process, however it ends.
#include <filesystem>
#include <string>

namespace sv {

class UserDirLock {
 public:
  UserDirLock() = default;
  ~UserDirLock();
  UserDirLock(const UserDirLock&) = delete;
  UserDirLock& operator=(const UserDirLock&) = delete;

  // Takes the lock of `dir`; "" on success, otherwise why not (held by another game, or the lock
  // file cannot be made).
  std::string Take(const std::filesystem::path& dir);

 private:
  int fd_ = -1;
};

}  // namespace sv
