#pragma once
// A test component that records every contact hook its object receives, and can act on one.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace sv {

class ContactRecorder final : public Component {
  SV_COMPONENT(ContactRecorder)
 public:
  struct Entry {
    std::string hook;   // "TriggerBegin2D", "CollisionEnd3D", ...
    std::string other;  // the other object's name
    Contact contact;
  };
  std::vector<Entry> entries;
  // Runs after recording; a test may destroy objects here.
  std::function<void(const std::string& hook, const Contact&)> onContact;

  int Count(const std::string& hook) const {
    int n = 0;
    for (const auto& e : entries) n += e.hook == hook;
    return n;
  }
  int Count(const std::string& hook, const std::string& other) const {
    int n = 0;
    for (const auto& e : entries) n += e.hook == hook && e.other == other;
    return n;
  }

  void OnTriggerBegin2D(const Contact& c) override { Record("TriggerBegin2D", c); }
  void OnTriggerEnd2D(const Contact& c) override { Record("TriggerEnd2D", c); }
  void OnCollisionBegin2D(const Contact& c) override { Record("CollisionBegin2D", c); }
  void OnCollisionEnd2D(const Contact& c) override { Record("CollisionEnd2D", c); }
  void OnTriggerBegin3D(const Contact& c) override { Record("TriggerBegin3D", c); }
  void OnTriggerEnd3D(const Contact& c) override { Record("TriggerEnd3D", c); }
  void OnCollisionBegin3D(const Contact& c) override { Record("CollisionBegin3D", c); }
  void OnCollisionEnd3D(const Contact& c) override { Record("CollisionEnd3D", c); }

 private:
  void Record(const std::string& hook, const Contact& c) {
    entries.push_back({hook, c.other ? c.other->name() : "", c});
    if (onContact) onContact(hook, c);
  }
};

}  // namespace sv
