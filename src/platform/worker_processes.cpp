/*
 * Forks one child per share, each with its own pipe, then collects the answers in share order. A
 * child writes its list's length and then its numbers, and the exit status confirms that both were
 * sent. The parent turns each failure into an empty entry, so positions still match shares.
 */
#include "platform/worker_processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace sv {
namespace {

// Moves all `bytes` through `fd` with `step` (read or write), which may move fewer at a time.
template <typename Byte, typename Step>
bool MoveAll(int fd, Byte* data, size_t bytes, Step step) {
  while (bytes > 0) {
    const ssize_t n = step(fd, data, bytes);
    // For a read, 0 means the writing end closed before all bytes came.
    if (n <= 0) return false;
    data += n;
    bytes -= static_cast<size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t bytes) {
  return MoveAll(fd, static_cast<const char*>(data), bytes, [](int f, const char* p, size_t n) { return write(f, p, n); });
}

bool ReadAll(int fd, void* data, size_t bytes) {
  return MoveAll(fd, static_cast<char*>(data), bytes, [](int f, char* p, size_t n) { return read(f, p, n); });
}

// A child's list: its length, then its numbers.
std::optional<std::vector<int32_t>> ReadList(int fd) {
  uint64_t size = 0;
  // The length is checked before it sizes the vector.
  if (!ReadAll(fd, &size, sizeof size) || size > (uint64_t{1} << 32)) return std::nullopt;
  std::vector<int32_t> list(size);
  if (!ReadAll(fd, list.data(), list.size() * sizeof(int32_t))) return std::nullopt;
  return list;
}

}  // namespace

std::vector<std::optional<std::vector<int32_t>>> RunInWorkerProcesses(
    int64_t count, int workers, const std::function<std::vector<int32_t>(int64_t, int64_t)>& work) {
  count = std::max<int64_t>(count, 0);
  // Caps workers at the count, so no share is empty: 8 workers for 3 items become 3.
  workers = static_cast<int>(std::clamp<int64_t>(workers, 1, std::max<int64_t>(count, 1)));
  if (workers == 1) return {work(0, count)};
  struct Child {
    pid_t pid = -1;
    int fd = -1;
  };
  std::vector<Child> children(static_cast<size_t>(workers));
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (pipe(fds) != 0) continue;
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      // Ten items over three workers give [0, 3), [3, 6) and [6, 10).
      const std::vector<int32_t> list = work(ShareBegin(count, workers, w), ShareBegin(count, workers, w + 1));
      const uint64_t size = list.size();
      const bool sent = WriteAll(fds[1], &size, sizeof size) && WriteAll(fds[1], list.data(), size * sizeof(int32_t));
      // _exit skips the exit handlers and buffered output inherited from the parent.
      _exit(sent ? 0 : 1);
    }
    // While the parent held this end open, reading from a dead child would never reach end of
    // file.
    close(fds[1]);
    if (pid < 0) close(fds[0]);
    else children[static_cast<size_t>(w)] = {pid, fds[0]};
  }
  std::vector<std::optional<std::vector<int32_t>>> out;
  for (const Child& child : children) {
    if (child.pid < 0) {
      out.emplace_back();
      continue;
    }
    // Read before waiting: a child whose list overfills the pipe cannot exit until it is drained.
    out.push_back(ReadList(child.fd));
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.back().reset();
  }
  return out;
}

}  // namespace sv
