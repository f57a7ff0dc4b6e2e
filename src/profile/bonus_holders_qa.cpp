// The bonus result holders as QA records: `print WheelScore.coins`, `set BetScore.isBetGame true`.
#include "profile/bonus_holders_qa.h"

#include "profile/bonus_holders.h"

namespace sv {

void RegisterBonusHolderRecords(QaHooks& hooks) {
  hooks.AddRecord("WheelScore", [](Engine& e, FieldVisitor& v) { v.Field("coins", WheelScore::coins(e)); });
  hooks.AddRecord("MemoryScore", [](Engine& e, FieldVisitor& v) { v.Field("coins", MemoryScore::coins(e)); });
  hooks.AddRecord("BetScore", [](Engine& e, FieldVisitor& v) {
    v.Field("coins", BetScore::coins(e));
    v.Field("isBetGame", BetScore::isBetGame(e));
  });
  hooks.AddRecord("Score", [](Engine& e, FieldVisitor& v) { v.Field("coins", Score::coins(e)); });
}

}  // namespace sv
