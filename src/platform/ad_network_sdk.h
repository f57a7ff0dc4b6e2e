#pragma once
// Shared machinery of the three ad network stand-ins: each records every call the game makes,
// prepares an ad a short simulated load after it is asked to, fires its events on the frame loop
// (Tick) and shows a house ad on the shared screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/ad_call_log.h"
#include "platform/house_ad_screen.h"

namespace sv {

// An event an SDK reports to the game's listener ("loaded", "opening", "closed", ...).
using AdEventHandler = std::function<void(const std::string& event)>;

class AdNetworkSdk {
 public:
  // Seconds a requested ad takes to load.
  static constexpr double kLoadSeconds = 1.5;

  AdNetworkSdk(std::string network, AdCallLog& log, HouseAdScreen& screen)
      : network_(std::move(network)), log_(log), screen_(screen) {}
  virtual ~AdNetworkSdk() = default;

  // Game time, set by the frame loop's Tick; ads load against it.
  void Tick(double now);
  double now() const { return now_; }
  const std::string& network() const { return network_; }

 protected:
  // One ad slot that loads after a delay and fires "loaded" once when it is ready.
  struct Slot {
    bool requested = false;
    bool announced = false;
    double readyAt = 0;
    AdEventHandler handler;
  };
  void Record(const std::string& call, std::vector<std::string> args = {});
  void StartLoading(Slot& slot);
  bool Ready(const Slot& slot) const { return slot.requested && now_ >= slot.readyAt; }
  void Fire(const Slot& slot, const std::string& event) const;
  // The slots Tick announces when they become ready.
  virtual std::vector<Slot*> Slots() = 0;
  HouseAdScreen& screen() const { return screen_; }

 private:
  std::string network_;
  AdCallLog& log_;
  HouseAdScreen& screen_;
  double now_ = 0;
};

}  // namespace sv
