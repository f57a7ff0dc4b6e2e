// Scene data of the fortune wheel. Links name scene objects; sprites and sounds name catalogue
// entries:
//   {"type": "SpinWheel", "dropDown": OBJECT, "circleBorderSpRend": OBJECT, "arrowBgSpRend": OBJECT,
//    "pointHitSound": CLIP, "buttoncollect": OBJECT, "scoreimage": OBJECT, "starttext": OBJECT,
//    "ExitText": OBJECT, "scoretext": OBJECT, "chunksParent": OBJECT, "pointSp": [SPRITE, SPRITE],
//    "chunkSp": [SPRITE, SPRITE], "animationCurve": {"power": 3}}
//   {"type": "UIManager", "spinTimer", "collectText", "coinsText", "paidTurnCostText",
//    "animTextCost", "_animCost", "spinBtnFree", "spinBtnPaid": OBJECT}
//   {"type": "SpinTurnTimer", "timerText": OBJECT}
//   {"type": "ChunkSlice"} and {"type": "PointCollider"} find their parts on their own objects.
#include "minigames/wheel/wheel_scene_data.h"

#include "minigames/wheel/chunk_slice.h"
#include "minigames/wheel/point_collider.h"
#include "minigames/wheel/spin_turn_timer.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/ui_manager.h"
#include "slot/slot_links.h"

namespace sv {

namespace {

void ReadSpritePair(const DataReader& d, const std::string& key, std::vector<Sprite>& pair, Engine& engine) {
  const auto names = d.Strings(key);
  if (d.Has(key) && names.size() != 2) d.Error(key, "expected the normal and the lit sprite");
  for (size_t i = 0; i < names.size() && i < pair.size(); ++i) {
    pair[i] = engine.sprites().Get(names[i]);
    if (!pair[i].valid()) d.Error(key, "no such sprite in data/art/sprites.json: " + names[i]);
  }
}

void ConfigureWheel(GameObject& o, const DataReader& d, SceneLinks& links) {
  auto& wheel = o.AddComponent<SpinWheel>();
  LinkComponent(d, "dropDown", links, wheel.dropDown);
  LinkComponent(d, "circleBorderSpRend", links, wheel.circleBorderSpRend);
  LinkComponent(d, "arrowBgSpRend", links, wheel.arrowBgSpRend);
  wheel.pointHitSound = ReadClip(d, "pointHitSound", o.engine());
  LinkComponent(d, "buttoncollect", links, wheel.buttoncollect);
  LinkObject(d, "scoreimage", links, wheel.scoreimage);
  LinkComponent(d, "starttext", links, wheel.starttext);
  LinkObject(d, "ExitText", links, wheel.ExitText);
  LinkObject(d, "scoretext", links, wheel.scoretext);
  LinkObject(d, "chunksParent", links, wheel.chunksParent);
  ReadSpritePair(d, "pointSp", wheel.pointSp, o.engine());
  ReadSpritePair(d, "chunkSp", wheel.chunkSp, o.engine());
  const DataReader curve = d.Child("animationCurve");
  wheel.animationCurve.power = curve.Float("power", wheel.animationCurve.power);
  if (const std::string problem = wheel.animationCurve.Problem(); !problem.empty()) {
    curve.Error("power", problem);
    wheel.animationCurve = EasingCurve{};
  }
  curve.ReportUnknownKeys();
}

void ConfigureManager(GameObject& o, const DataReader& d, SceneLinks& links) {
  auto& manager = o.AddComponent<UIManager>();
  LinkComponent(d, "spinTimer", links, manager.spinTimer);
  LinkComponent(d, "collectText", links, manager.collectText);
  LinkComponent(d, "coinsText", links, manager.coinsText);
  LinkComponent(d, "paidTurnCostText", links, manager.paidTurnCostText);
  LinkComponent(d, "animTextCost", links, manager.animTextCost);
  LinkObject(d, "_animCost", links, manager._animCost);
  LinkComponent(d, "spinBtnFree", links, manager.spinBtnFree);
  LinkComponent(d, "spinBtnPaid", links, manager.spinBtnPaid);
}

}  // namespace

void RegisterWheelComponents(ComponentTypes& types) {
  types.Add("SpinWheel", ConfigureWheel);
  types.Add("UIManager", ConfigureManager);
  types.Add("SpinTurnTimer", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    LinkComponent(d, "timerText", links, o.AddComponent<SpinTurnTimer>().timerText);
  });
  types.Add("ChunkSlice", [](GameObject& o, const DataReader&, SceneLinks&) { o.AddComponent<ChunkSlice>(); });
  types.Add("PointCollider", [](GameObject& o, const DataReader&, SceneLinks&) { o.AddComponent<PointCollider>(); });
}

}  // namespace sv
