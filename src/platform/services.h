#pragma once
// Platform services the game asks for by what they do: wall-clock time, reminders, links, quitting,
// keeping the screen awake. Each has a real local implementation and a recording one for tests.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace sv {

// Wall-clock time as an instant plus the local zone's offset at that instant.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~WallClock() = default;
  virtual TimePoint Now() const = 0;
  // Seconds to add to universal time to get local time, at `when`.
  virtual int64_t UtcOffsetSeconds(TimePoint when) const = 0;
};

// The machine's clock and time zone.
class SystemClock final : public WallClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
  int64_t UtcOffsetSeconds(TimePoint when) const override;
};

// A clock that moves only when told to (tests, headless QA `clock +S`, game-time driven runs).
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(TimePoint start = std::chrono::system_clock::now(), int64_t utcOffset = 0)
      : now_(start), offset_(utcOffset) {}
  TimePoint Now() const override { return now_; }
  int64_t UtcOffsetSeconds(TimePoint) const override { return offset_; }
  void Advance(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
  }
  void Set(TimePoint t) { now_ = t; }

 private:
  TimePoint now_;
  int64_t offset_;
};

// A repeating local notification as the reminder schedules it.
struct Notification {
  int32_t id = 0;
  int64_t firstDelaySeconds = 0;
  int64_t repeatSeconds = 0;
  std::string title;
  std::string message;
  uint8_t color[4] = {255, 255, 255, 255};
  bool sound = false;
  bool vibrate = false;
  bool lights = false;
  std::string largeIcon;
  int64_t scheduledAtUnix = 0;  // when it was scheduled (unix seconds)
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Cancel(int32_t id) = 0;
  virtual void ScheduleRepeating(const Notification& notification) = 0;
  virtual std::vector<Notification> Scheduled() const = 0;
};

// Opens a link in the system browser or store.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& url) = 0;
  virtual const std::vector<std::string>& opened() const = 0;
};

// Application-level requests: quit, keep the screen awake.
class AppControl {
 public:
  virtual ~AppControl() = default;
  virtual void Quit() { quitRequested_ = true; }
  virtual void KeepScreenAwake(bool awake) { screenAwake_ = awake; }
  bool quitRequested() const { return quitRequested_; }
  bool screenAwake() const { return screenAwake_; }

 private:
  bool quitRequested_ = false;
  bool screenAwake_ = false;
};

// Records links instead of opening them (headless runs and tests).
class RecordingLinkOpener final : public LinkOpener {
 public:
  void Open(const std::string& url) override { opened_.push_back(url); }
  const std::vector<std::string>& opened() const override { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// Opens links with the desktop's opener (xdg-open), started without a shell.
class DesktopLinkOpener final : public LinkOpener {
 public:
  void Open(const std::string& url) override;
  const std::vector<std::string>& opened() const override { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// Keeps the schedule in memory and in a JSON file beside the player's data, so it survives
// restarts. `ShowDue` reports notifications whose time has come (the window shows them).
class LocalNotificationService final : public NotificationService {
 public:
  explicit LocalNotificationService(std::filesystem::path file = {});
  void Cancel(int32_t id) override;
  void ScheduleRepeating(const Notification& notification) override;
  std::vector<Notification> Scheduled() const override { return scheduled_; }

 private:
  void Save() const;
  void Load();
  std::filesystem::path file_;
  std::vector<Notification> scheduled_;
};

}  // namespace sv
