// The reminder notification: scheduled on creation, every pause, every resume and on quit.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;
using test::TempDir;

// Keeps the calls in order on top of a local service.
class RecordingNotifications final : public NotificationService {
 public:
  // Calls are noted before being passed on, so a test can check both their order and, through
  // Scheduled, what is left standing afterwards.
  void Cancel(int32_t id) override {
    calls.push_back("cancel " + std::to_string(id));
    inner.Cancel(id);
  }
  void ScheduleRepeating(const Notification& n) override {
    calls.push_back("schedule " + std::to_string(n.id));
    inner.ScheduleRepeating(n);
  }
  std::vector<Notification> Scheduled() const override { return inner.Scheduled(); }
  LocalNotificationService inner;
  std::vector<std::string> calls;
};

// The first delay and the repeat are both 172800 s, that is 2 x 86400 or two days. The scheduling
// moment is passed in because it is the one field that differs between calls.
void ExpectTheReminder(const Notification& n, int64_t scheduledAt) {
  EXPECT_EQ(n.id, 1);
  EXPECT_EQ(n.firstDelaySeconds, 172800);
  EXPECT_EQ(n.repeatSeconds, 172800);
  EXPECT_EQ(n.title, "Starvault");
  EXPECT_EQ(n.message, "Your bonus is ready, click here to collect");
  EXPECT_EQ(n.color[0], 255);
  EXPECT_EQ(n.color[1], 68);
  EXPECT_EQ(n.color[2], 68);
  EXPECT_EQ(n.color[3], 255);
  EXPECT_TRUE(n.sound);
  EXPECT_TRUE(n.vibrate);
  EXPECT_TRUE(n.lights);
  EXPECT_EQ(n.largeIcon, "app_icon");
  EXPECT_EQ(n.scheduledAtUnix, scheduledAt);
}

// The cast drops fractions of a second. These tests start at a full second and advance by whole
// seconds, so nothing is lost.
int64_t UnixSeconds(const WallClock& clock) {
  return std::chrono::duration_cast<std::chrono::seconds>(clock.Now().time_since_epoch()).count();
}

TEST(ReminderTest, EveryEntryAndExitReplacesTheOneReminder) {
  Device device;
  RecordingNotifications notifications;
  ProfileWorld world(device, &notifications);
  world.MakeProfile();
  EXPECT_TRUE(world.Logged("Notification set"));
  struct Event {
    const char* name;
    std::function<void(Engine&)> happen;
  };
  // The events run in this order on one engine, so the quit arrives while the game is paused.
  const Event events[] = {
      {"pause", [](Engine& e) { e.Pause(true); }},
      {"resume", [](Engine& e) { e.Pause(false); }},
      {"pause again", [](Engine& e) { e.Pause(true); }},
      {"quit", [](Engine& e) { e.Quit(); }},
  };
  for (const Event& event : events) {
    SCOPED_TRACE(event.name);
    // Moving the clock an hour before each event gives each reminder its own time. One left over
    // from the event before would be 3600 s too old and fail the check.
    world.clock().Advance(3600);
    // Clearing here removes the calls of creation or of the previous event, so the list below must
    // hold exactly one cancel followed by one schedule.
    notifications.calls.clear();
    event.happen(world.engine());
    EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel 1", "schedule 1"}));
    ASSERT_EQ(notifications.Scheduled().size(), 1u);
    ExpectTheReminder(notifications.Scheduled().front(), UnixSeconds(world.clock()));
  }
}

// Creation needs its own test, as the event test clears the calls that creation made before it
// compares any.
TEST(ReminderTest, CreationSchedulesTheReminderWithEveryField) {
  Device device;
  RecordingNotifications notifications;
  ProfileWorld world(device, &notifications);
  world.MakeProfile();
  EXPECT_EQ(notifications.calls, (std::vector<std::string>{"cancel 1", "schedule 1"}));
  ASSERT_EQ(notifications.Scheduled().size(), 1u);
  ExpectTheReminder(notifications.Scheduled().front(), UnixSeconds(world.clock()));
}

TEST(ReminderTest, TheScheduleKeptInAFileSurvivesARestart) {
  TempDir folder;
  const auto file = folder.path() / "notifications.json";
  Device device;
  int64_t scheduledAt = 0;
  {
    // The service is declared before the world that points to it, so it is destroyed after it.
    // Both are gone before the file is opened again.
    LocalNotificationService service(file);
    ProfileWorld world(device, &service);
    world.MakeProfile();
    // The 90 s separate the pause's reminder from the one scheduled at creation, so the file must
    // hold the later one to pass.
    world.clock().Advance(90);
    world.engine().Pause(true);
    scheduledAt = UnixSeconds(world.clock());
  }
  LocalNotificationService reopened(file);
  ASSERT_EQ(reopened.Scheduled().size(), 1u);
  ExpectTheReminder(reopened.Scheduled().front(), scheduledAt);
}

}  // namespace
}  // namespace sv
