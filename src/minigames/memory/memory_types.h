#pragma once
// Scene data of the memory table ("memorygame_c#"):
//   {"type": "Shuffle", "memorycard": TEMPLATE, "cards": [PICTURE...], "value": [COINS...]}  (the template
//    by a key of its own; every other key is a declared field of its component)
//   {"type": "Logic"}, {"type": "ClickController"}
//   {"type": "MemoryCard"}, {"type": "CardSlab", "width", "depth", "thickness", "cornerRadius"}
//   {"type": "MemoryScoreInfo", "StartText": OBJECT, "youWinText": OBJECT, "endtexton": OBJECT}
//   {"type": "LoadLevelButton", "LevelName": SCENE}
// More than nine pictures, a picture without a value or an unknown picture is a data error.
#include "platform/scene_builder.h"

namespace sv {

void RegisterMemoryComponents(ComponentTypes& types);

}  // namespace sv
