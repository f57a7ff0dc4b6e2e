/*
 * Takes the lock with flock on a descriptor that stays open in the object, since closing that
 * descriptor is what releases it.
 */
#include "app/user_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sv {

UserDirLock::~UserDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string UserDirLock::Take(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / "starvault.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot open " + file.string() + ": " + std::strerror(errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before the close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return "another starvault game is using it (one game per data folder)";
    return "cannot lock " + file.string() + ": " + std::strerror(error);
  }
  // An earlier lock is let go only once the new one is held, so a failed Take leaves it in place.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return "";
}

}  // namespace sv
