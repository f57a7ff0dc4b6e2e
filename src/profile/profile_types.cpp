// Scene data of the profile template's "UserData" component:
//
//   {"type": "UserData",
//    "coinText":  "NAME",   object whose TextMesh shows the balance
//    "levelText": "NAME",   object whose TextMesh shows the level
//    "expText":   "NAME",   object whose TextMesh shows "experience / next level"
//    "expBar":    "NAME",   object whose SpriteRenderer is the experience bar (its x scale is set)
//    "audioInfo": [{"clipName": "label", "audioVolume": 0.8, "audioClip": "SOUND"}, ...],
//                           element 0 the count-up loop, element 1 the count-up end
//    "FIELD": VALUE, ...}   optional initial value of any inspectable field (e.g. "scattersLeft": 5);
//                           fields that creation loads from the store or sets take those values instead
//
// Object names are looked up among the objects built with the template, then in the scene; the
// profile's own object should carry the tag "Player" and an AudioSource for the balance sounds.
#include "profile/profile_types.h"

#include <set>

#include "platform/rendering.h"
#include "profile/user_data.h"

namespace sv {

namespace {

const std::set<std::string> kTemplateKeys = {"type", "coinText", "levelText", "expText", "expBar", "audioInfo"};

// Sets `ref` to component T of the object named under `key`, once every object exists.
template <typename T>
void LinkComponent(const DataReader& d, const std::string& key, SceneLinks& links, Ref<T>& ref) {
  if (!d.Has(key)) return;
  const std::string name = d.String(key);
  links.Later([d, key, name, &links, &ref] {
    GameObject* object = links.Object(name);
    if (!object) {
      d.Error(key, "no object named " + name);
    } else if (!(ref = object->GetRef<T>())) {
      d.Error(key, std::string("object ") + name + " has no " + T::kTypeName);
    }
  });
}

// The text a JSON scalar gives to the field setter ("5", "2.5", "true", "text").
std::string FieldText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

void ReadInitialValues(const DataReader& d, UserData& profile) {
  for (const std::string& key : d.Keys()) {
    if (kTemplateKeys.count(key)) continue;
    const nlohmann::json* value = d.Raw(key);
    if (!value->is_primitive() || value->is_null()) {
      d.Error(key, "expected a number, a boolean or a text");
      continue;
    }
    if (std::string problem = SetField(profile, key, FieldText(*value)); !problem.empty())
      d.Error(key, problem);
  }
}

}  // namespace

void RegisterProfileComponents(ComponentTypes& types) {
  types.Add("UserData", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& profile = o.AddComponent<UserData>();
    LinkComponent(d, "coinText", links, profile.coinText);
    LinkComponent(d, "levelText", links, profile.levelText);
    LinkComponent(d, "expText", links, profile.expText);
    LinkComponent(d, "expBar", links, profile.expBar);
    profile.audioInfo = ReadAudioInfoList(d, "audioInfo", o.engine());
    ReadInitialValues(d, profile);
  });
}

}  // namespace sv
