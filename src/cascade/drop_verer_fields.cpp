// The cascading slot's declared fields: the machine file's and the scene's configuration (read
// from data, checked by --check-data) and the run-time state (printed and set by QA scripts).
#include "cascade/drop_verer.h"

namespace sv {

void DropVerer::Inspect(FieldVisitor& v) {
  // Machine file.
  InspectCascadeMachineFields(v, *this);
  // Scene objects, pictures and sounds.
  v.Field("coinShower", coinShower);
  v.Field("trapDoors", trapDoors);
  v.Field("elbowPositions", elbowPositions);
  v.Field("specialAudio", specialAudio);
  v.Field("scatterObject", scatterObject);
  v.Field("scatterCountObject", scatterCountObject);
  v.Field("payTableImage", payTableImage);
  v.Field("doubleWinImage", doubleWinImage);
  v.Field("freeSpinsWon", freeSpinsWon);
  v.Field("audioInfo", audioInfo);
  v.Field("buttonInfo", buttonInfo);
  v.Field("displayInfo", displayInfo);
  // Run-time state.
  v.Field("playable", playable, kReadOnly);
  v.Field("faceIcons", faceIcons, kState);
  v.Field("lineCount", lineCount, kState);
  v.Field("currentBet", currentBet, kState);
  v.Field("totalPayout", totalPayout, kState);
  v.Field("scattersLeft", scattersLeft, kState);
  v.Field("tempScatter", tempScatter, kState);
  v.Field("spinning", spinning, kState);
  v.Field("dropping", dropping, kState);
  v.Field("generatingSymbols", generatingSymbols, kState);
  v.Field("displayWinningEffects", displayWinningEffects, kState);
  v.Field("doubleWin", doubleWin, kState);
  v.Field("touching", touching, kState);
  v.Field("scatterTimer", scatterTimer, kState);
  v.Field("effectsTimer", effectsTimer, kState);
  v.Field("settleFrames", settleFrames, kState);
  v.Field("linePositions", linePositions, kState);
}

}  // namespace sv
