// Scene data of the profile template's "UserData" component: its declared fields
// (user_data_inspect.cpp), among them
//
//   {"type": "UserData",
//    "coinText":  "NAME",   object whose TextMesh shows the balance
//    "levelText": "NAME",   object whose TextMesh shows the level
//    "expText":   "NAME",   object whose TextMesh shows "experience / next level"
//    "expBar":    "NAME",   object whose SpriteRenderer is the experience bar (its x scale is set)
//    "audioInfo": [{"clipName": "label", "audioVolume": 0.8, "audioClip": "SOUND"}, ...],
//                           element 0 the count-up loop, element 1 the count-up end
//    "FIELD": VALUE, ...}   optional initial value of any other field (e.g. "scattersLeft": 5);
//                           fields that creation loads from the store or sets take those values instead
//
// Object names are looked up among the objects built with the template, then in the scene; the
// profile's own object should carry the tag "Player" and an AudioSource for the balance sounds.
#include "profile/profile_types.h"

#include "profile/user_data.h"

namespace sv {

void RegisterProfileComponents(ComponentTypes& types) { types.Add<UserData>(); }

}  // namespace sv
