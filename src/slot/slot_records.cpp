// The declared fields of the slot machine's records: scene and machine data, QA `print`/`set`
// and the developer overlay all go through these lists.
#include "slot/slot_records.h"

namespace sv {

// Each quoted name is the key used in the data, so renaming one breaks existing scene and machine
// files even if the member stays.
void IconInfo::Inspect(FieldVisitor& v) {
  v.Field("Name", Name);
  v.Field("sprite", sprite);
  v.Field("spriteAnimation", spriteAnimation);
  // Holds seconds per frame despite its name: 0.1 shows ten frames a second.
  v.Field("animatedFramesPerSecond", animatedFramesPerSecond, AtLeast(0));
  v.Field("iconType", iconType);
  v.Field("frequency", frequency);
  v.Field("xTwo", xTwo, AtLeast(0));
  v.Field("xThree", xThree, AtLeast(0));
  v.Field("xFour", xFour, AtLeast(0));
  v.Field("xFive", xFive, AtLeast(0));
}

void LineNumbersInfo::Inspect(FieldVisitor& v) {
  v.Field("firstReel", firstReel);
  v.Field("secondReel", secondReel);
  v.Field("thirdReel", thirdReel);
  v.Field("forthReel", forthReel);
  v.Field("fifthReel", fifthReel);
}

// LineNumbers and lineNumbers differ only in case: the first is the configured row per reel, the
// second the face cells worked out from it. Middle (1) on the third reel (index 2) gives 3 x 2 + 1
// = 7.
void LineInfo::Inspect(FieldVisitor& v) {
  v.Field("LineNumbers", LineNumbers);
  v.Field("lineBoxPosition", lineBoxPosition);
  v.Field("lineParent", lineParent);
  v.Field("thisColor", thisColor);
  v.Field("winningValue", winningValue, kState);
  v.Field("winner", winner, kState);
  v.Field("lineNumbers", lineNumbers, kState);
  v.Field("winningIconIDs", winningIconIDs, kState);
}

void LinesInfo::Inspect(FieldVisitor& v) {
  v.Field("lineWidth", lineWidth, AtLeast(0));
  v.Field("lineInfo", lineInfo);
}

void ButtonInfo::Inspect(FieldVisitor& v) {
  v.Field("sprite", sprite);
  // Marked as state because StoreButtonPictures takes it from the button's object at set-up.
  v.Field("buttonUp", buttonUp, kState);
  v.Field("buttonDown", buttonDown);
  v.Field("functionType", functionType);
}

void DisplayInfo::Inspect(FieldVisitor& v) {
  v.Field("textObject", textObject);
  v.Field("functionType", functionType);
}

void BonusItemInfo::Inspect(FieldVisitor& v) {
  v.Field("object", object);
  v.Field("highlight", highlight);
  v.Field("valueOpacity", valueOpacity, kState);
  v.Field("picked", picked, kState);
}

void BonusInfo::Inspect(FieldVisitor& v) {
  v.Field("bonusText", bonusText);
  v.Field("bonusBackground", bonusBackground);
  v.Field("bonusInfoParent", bonusInfoParent);
  v.Field("bonusAmountText", bonusAmountText);
  v.Field("bonusCamera", bonusCamera);
  v.Field("bonusItemInfo", bonusItemInfo);
  // Declared through the shared function so the scene and the machine file accept the same range
  // of factors.
  DeclareWinningAmounts(v, winningAmounts);
  v.Field("fadeObjects", fadeObjects);
  v.Field("bonusTotalObject", bonusTotalObject);
  v.Field("bonusTotalText", bonusTotalText);
}

void DeclareWinningAmounts(FieldVisitor& v, std::vector<float>& winningAmounts) {
  v.Field("winningAmounts", winningAmounts, Range(0, 1e6));
}

// The identifier is appended directly to webStorePage, so a replacement page must end where the
// identifier begins, as the default does with "id=".
void StoreLinks::Inspect(FieldVisitor& v) {
  v.Field("applicationId", applicationId);
  v.Field("webStorePage", webStorePage);
  v.Field("privacyPolicyUrl", privacyPolicyUrl);
}

// Registered as a component type of its own, so a scene object can carry these fields directly.
void BonusObjectValue::Inspect(FieldVisitor& v) {
  v.Field("Value", Value);
  v.Field("displayValue", displayValue);
}

}  // namespace sv
