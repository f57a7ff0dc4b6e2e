// The reminder: one repeating local notification, replaced whenever the player enters or leaves
// the app, so it only fires after two days away.
#include <chrono>

#include "platform/engine.h"
#include "profile/user_data.h"

namespace sv {

namespace {

constexpr int32_t kReminderId = 1;

Notification Reminder(int32_t periodSeconds, const WallClock& clock) {
  Notification n;
  n.id = kReminderId;
  n.firstDelaySeconds = periodSeconds;
  n.repeatSeconds = periodSeconds;
  n.title = "Starvault";
  n.message = "Your bonus is ready, click here to collect";
  n.color[0] = 255;
  n.color[1] = 68;
  n.color[2] = 68;
  n.color[3] = 255;
  n.sound = true;
  n.vibrate = true;
  n.lights = true;
  n.largeIcon = "app_icon";
  n.scheduledAtUnix =
      std::chrono::duration_cast<std::chrono::seconds>(clock.Now().time_since_epoch()).count();
  return n;
}

}  // namespace

void UserData::SetNotification() {
  NotificationService& notifications = engine().notifications();
  notifications.Cancel(kReminderId);
  notifications.ScheduleRepeating(Reminder(notificationPeriod, engine().clock()));
  engine().log().Info("Notification set");
}

}  // namespace sv
