#pragma once
// The slot scene's settings: the game's store identifier, the web store page and the privacy
// policy address, read from the slot's "settings" entry:
//   "settings": {"applicationId": "com.starvault.slots",
//                "webStorePage": "https://.../details?id=", "privacyPolicyUrl": "https://..."}
// The store link is the web store page followed by the identifier.
#include "platform/data_reader.h"

namespace sv {

class RidodEzora;

// A missing entry keeps the built-in values.
void ReadSlotSettings(RidodEzora& slot, const DataReader& data);

}  // namespace sv
