#pragma once
// The three ad network SDKs of the process, their shared call record and the house-ad screen.
// Process-wide: an SDK is initialised once per process and outlives every scene.
#include "platform/ad_call_log.h"
#include "platform/appodeal_sdk.h"
#include "platform/house_ad_screen.h"
#include "platform/mobile_ads_sdk.h"
#include "platform/vungle_sdk.h"

namespace sv {

class Engine;

struct AdNetworks {
  AdCallLog calls;
  HouseAdScreen screen;
  MobileAdsSdk admob{calls, screen};
  AppodealSdk appodeal{calls, screen};
  VungleSdk vungle{calls, screen};

  // Moves the SDKs' clocks to `now` (game seconds): loads finish and their events fire.
  void Tick(double now) {
    admob.Tick(now);
    appodeal.Tick(now);
    vungle.Tick(now);
  }
};

// The engine's ad networks.
AdNetworks& AdNetworksOf(Engine& engine);

}  // namespace sv
