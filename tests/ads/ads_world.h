#pragma once
// An engine on the game's data (its build settings) with an in-memory store and a scripted web,
// holding one advertising manager on the profile's object. Helpers read the recorded SDK calls.
#include <string>
#include <vector>

#include "ads/ads.h"
#include "ads/consent.h"
#include "platform/ad_networks.h"
#include "platform/game_object.h"
#include "support/engine_world.h"

namespace sv::test {

class AdsWorld : public EngineWorld {
 public:
  static constexpr const char* kSettingsUrl = "http://127.0.0.1:8787/verer/quellmark-ads.php";

  AdsWorld() { web.SetOffline(false); }  // the settings request waits for the answer a test scripts

  // The manager on "UserData(Clone)", created now.
  Ads& Create() {
    ads_ = &engine().CreateObject("UserData(Clone)").AddComponent<Ads>();
    return *ads_;
  }
  Ads& ads() { return *ads_; }
  ConsentFlags& consent() { return engine().process().Get<ConsentFlags>(); }
  AdNetworks& networks() { return AdNetworksOf(engine()); }
  // The recorded calls as "ads NETWORK CALL ARGS" lines.
  std::vector<std::string> Calls() {
    std::vector<std::string> lines;
    for (const AdCall& call : networks().calls.all()) lines.push_back(call.ToString());
    return lines;
  }
  bool Called(const std::string& line) {
    for (const std::string& l : Calls())
      if (l == line) return true;
    return false;
  }
  int Count(const std::string& network, const std::string& call) { return networks().calls.Count(network, call); }
  // Starts a new process on the same store: a fresh engine, same preferences.
  void Restart() {
    EngineWorld::Restart();
    ads_ = nullptr;
  }

 private:
  Ads* ads_ = nullptr;
};

}  // namespace sv::test
