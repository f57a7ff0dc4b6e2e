/*
 * Simulates ad loading against a clock that moves only in Tick: StartLoading sets a due time, and
 * the first Tick at or past it fires "loaded" once for that load.
 */
#include "platform/ad_network_sdk.h"

namespace sv {

void AdNetworkSdk::Tick(double now) {
  now_ = now;
  for (Slot* slot : Slots()) {
    if (Ready(*slot) && !slot->announced) {
      // Set before the handler runs, so a handler that starts a new load on this slot does not
      // have its cleared flag overwritten.
      slot->announced = true;
      Fire(*slot, "loaded");
    }
  }
}

void AdNetworkSdk::Record(const std::string& call, std::vector<std::string> args) {
  log_.Add(network_, call, std::move(args));
}

void AdNetworkSdk::StartLoading(Slot& slot) {
  slot.requested = true;
  slot.announced = false;
  slot.readyAt = now_ + kLoadSeconds;
}

void AdNetworkSdk::Fire(const Slot& slot, const std::string& event) const {
  if (slot.handler) slot.handler(event);
}

}  // namespace sv
