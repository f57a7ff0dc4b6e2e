/*
 * Finds the local zone offset, launches the desktop link opener, and keeps a notification schedule
 * in step with a JSON file. The constructor loads the schedule once; after that, Cancel and
 * ScheduleRepeating edit the vector first and then rewrite the whole file from it. With an empty
 * path both Save and Load return at once, so the schedule lives in memory only.
 */
#include "platform/services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

extern char** environ;

namespace sv {

int64_t SystemClock::UtcOffsetSeconds(TimePoint when) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  // The offset belongs to `when`, not to the present, so daylight saving counts: a zone at UTC+1
  // gives 3600 in winter and 7200 in summer.
  return local.tm_gmtoff;
}

void DesktopLinkOpener::Open(const std::string& url) {
  opened_.push_back(url);
  // The URL is passed as one argument to the opener; no shell ever sees it.
  pid_t pid = 0;
  // argv takes pointers to mutable chars, so the program name gets a writable buffer.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
    // Reap it without blocking the frame loop for long: the opener forks and exits quickly.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
  }
}

LocalNotificationService::LocalNotificationService(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

void LocalNotificationService::Cancel(int32_t id) {
  std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
  Save();
}

void LocalNotificationService::ScheduleRepeating(const Notification& notification) {
  // Dropping the same id first makes this a replacement, and the new entry goes to the end.
  std::erase_if(scheduled_, [&](const Notification& n) { return n.id == notification.id; });
  scheduled_.push_back(notification);
  Save();
}

void LocalNotificationService::Save() const {
  if (file_.empty()) return;
  nlohmann::json list = nlohmann::json::array();
  for (const auto& n : scheduled_) {
    list.push_back({{"id", n.id}, {"firstDelaySeconds", n.firstDelaySeconds},
                    {"repeatSeconds", n.repeatSeconds}, {"title", n.title}, {"message", n.message},
                    {"color", {n.color[0], n.color[1], n.color[2], n.color[3]}}, {"sound", n.sound},
                    {"vibrate", n.vibrate}, {"lights", n.lights}, {"largeIcon", n.largeIcon},
                    {"scheduledAtUnix", n.scheduledAtUnix}});
  }
  // Write beside and rename, so a crash never leaves half a schedule.
  const auto tmp = file_.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << list.dump(2);
    if (!out) return;
  }
  // With an error code the rename does not throw; if it fails, the previous file stays.
  std::error_code ec;
  std::filesystem::rename(tmp, file_, ec);
}

void LocalNotificationService::Load() {
  if (file_.empty()) return;
  std::ifstream in(file_);
  if (!in) return;
  // Malformed JSON gives a discarded value instead of throwing, which the array test then rejects,
  // leaving the schedule empty.
  const auto list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) return;
  for (const auto& j : list) {
    if (!j.is_object()) continue;
    Notification n;
    n.id = j.value("id", 0);
    n.firstDelaySeconds = j.value("firstDelaySeconds", int64_t{0});
    n.repeatSeconds = j.value("repeatSeconds", int64_t{0});
    n.title = j.value("title", "");
    n.message = j.value("message", "");
    // Anything but exactly four elements keeps the default opaque white.
    if (j.contains("color") && j["color"].is_array() && j["color"].size() == 4)
      for (int i = 0; i < 4; ++i) n.color[i] = j["color"][i].get<uint8_t>();
    n.sound = j.value("sound", false);
    n.vibrate = j.value("vibrate", false);
    n.lights = j.value("lights", false);
    n.largeIcon = j.value("largeIcon", "");
    n.scheduledAtUnix = j.value("scheduledAtUnix", int64_t{0});
    scheduled_.push_back(n);
  }
}

}  // namespace sv
