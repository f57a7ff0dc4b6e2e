#pragma once
// The game's scenes plus stand-in mini-games under the mini-games' real scene names, in an engine
// of the test's own. A stand-in records what it finds when it starts (the profile's flags, the
// displays, its holder), then after a second writes its winnings into its holder and loads
// "Reelhaven" again: exactly what every mini-game must do.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/ads.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/bonus_holders.h"
#include "profile/user_data.h"
#include "slot/ridod_ezora.h"
#include "support/engine_world.h"

namespace sv::test {

// What a stand-in saw on entry.
struct MiniGameEntry {
  std::string scene;
  float holder = -1;
  bool isWheelScene = false, isMemoryScene = false, isHorceRace = false;
  bool inBonusGame = false, inExternalBonusGame = false;
  bool displaysShown = true;
  bool isBetGame = false;
};

class StandInMiniGame final : public Component {
  SV_COMPONENT(StandInMiniGame)
 public:
  float& (*holder)(Engine&) = nullptr;
  float winnings = 0;
  std::vector<MiniGameEntry>* entries = nullptr;

  Task OnFirstActivation() override {
    Engine& e = engine();
    UserData& user = *FindProfile(e);
    MiniGameEntry seen;
    seen.scene = e.sceneName();
    seen.holder = holder(e);
    seen.isWheelScene = user.isWheelScene;
    seen.isMemoryScene = user.isMemoryScene;
    seen.isHorceRace = user.isHorceRace;
    seen.inBonusGame = user.inBonusGame;
    seen.inExternalBonusGame = user.inExternalBonusGame;
    seen.displaysShown = user.objCoinInfo->activeSelf() || user.objExpInfo->activeSelf() ||
                         user.objLevelInfo->activeSelf();
    seen.isBetGame = BetScore::isBetGame(e);
    entries->push_back(seen);
    co_await Seconds(1);
    holder(engine()) = winnings;
    engine().LoadScene("Reelhaven");
  }
};

class MiniGameWorld {
 public:
  // `winnings` of each stand-in by scene name.
  struct StandIn {
    const char* scene;
    float& (*holder)(Engine&);
    float winnings;
  };

  explicit MiniGameWorld(std::vector<StandIn> standIns) {
    world_.reachability.Set(true);
    for (const StandIn& s : standIns) {
      world_.scenes.Add({s.scene, "", [this, s](Engine& e, const nlohmann::json&) {
                     auto& game = e.CreateObject("MiniGame").AddComponent<StandInMiniGame>();
                     game.holder = s.holder;
                     game.winnings = s.winnings;
                     game.entries = &entries;
                   }});
    }
  }

  // The slot scene with its first frame run.
  void Start() {
    engine().LoadSceneNow("Reelhaven");
    engine().Step();
  }
  void Seconds(double seconds) { world_.Seconds(seconds); }
  Engine& engine() { return world_.engine(); }
  RidodEzora& slot() { return *engine().Find("SlotCamera")->GetComponent<RidodEzora>(); }
  UserData& profile() { return *FindProfile(engine()); }
  int interstitials() { return profile().gameObject().GetComponent<Ads>()->interstitialRequests(); }

  std::vector<MiniGameEntry> entries;

 private:
  EngineWorld world_{EngineWorld::Setup{.gameContent = true}};
};

}  // namespace sv::test
