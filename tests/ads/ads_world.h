#pragma once
// An engine with an in-memory store, a scripted web and the game's build settings, holding one
// advertising manager on the profile's object. Helpers run frames and read the recorded SDK calls.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ads.h"
#include "ads/consent.h"
#include "platform/ad_networks.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/scripted_web_client.h"

namespace sv::test {

class AdsWorld {
 public:
  static constexpr const char* kSettingsUrl = "http://127.0.0.1:8787/verer/quellmark-ads.php";

  AdsWorld() {
    log.SetEcho(false);
    unsetenv("STARVAULT_SERVER");
  }

  Engine& engine() {
    if (!engine_) {
      EngineServices services;
      services.log = &log;
      services.prefs = &prefs;
      services.web = &web;
      EngineConfig config;
      config.dataDir = STARVAULT_DATA_DIR;
      engine_ = std::make_unique<Engine>(config, services);
    }
    return *engine_;
  }
  // The manager on "UserData(Clone)", created now.
  Ads& Create() {
    ads_ = &engine().CreateObject("UserData(Clone)").AddComponent<Ads>();
    return *ads_;
  }
  Ads& ads() { return *ads_; }
  ConsentFlags& consent() { return engine().process().Get<ConsentFlags>(); }
  AdNetworks& networks() { return AdNetworksOf(engine()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine().Step();
  }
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
    engine_.reset();
    ads_ = nullptr;
  }

  Log log;
  MemoryPrefStore prefs;
  ScriptedWebClient web;

 private:
  std::unique_ptr<Engine> engine_;
  Ads* ads_ = nullptr;
};

}  // namespace sv::test
