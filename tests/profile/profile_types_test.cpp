// The profile template's scene data.
#include "profile/profile_types.h"

#include <gtest/gtest.h>

#include "platform/rendering.h"
#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;

// An engine with the platform's and the profile's component types.
struct TemplateWorld {
  // The two sounds are added with their lengths because the templates name a clip only by its
  // text. The length in the finished AudioClip, 1.2 for "coin_loop", has to come from here.
  TemplateWorld() {
    world.services.prefs = &device.memory;
    world.services.clock = &device.clock;
    engine = &world.engine();
    engine->sounds().Add("coin_loop", 1.2f);
    engine->sounds().Add("coin_end", 0.4f);
    RegisterPlatformComponents(types);
    RegisterProfileComponents(types);
  }
  // Makes "UserData(Clone)" from a template whose UserData component has `fields` added.
  UserData* Make(const nlohmann::json& fields) {
    // This is a component that links without errors, so any error in a test comes from the fields
    // that test adds. The four display values are names of objects among the children below.
    nlohmann::json component = {{"type", "UserData"},
                                {"coinText", "CoinText"},
                                {"levelText", "LevelText"},
                                {"expText", "ExpText"},
                                {"expBar", "ExpBar"},
                                {"audioInfo",
                                 {{{"clipName", "count"}, {"audioVolume", 0.7}, {"audioClip", "coin_loop"}},
                                  {{"clipName", "done"}, {"audioVolume", 0.8}, {"audioClip", "coin_end"}}}}};
    // Existing keys are replaced whole and new ones added. A test can thus break one link, as with
    // coinText set to "Nowhere", or add a key that no field has. A replaced audioInfo loses both
    // default entries.
    component.update(fields);
    // In these brace lists, a list made only of string-keyed pairs becomes a JSON object and other
    // lists become arrays. That is why a single component or child still needs its extra pair of
    // braces.
    const nlohmann::json data = {
        {"name", "UserData"},
        {"tag", "Player"},
        {"components", {{{"type", "AudioSource"}}, component}},
        {"children",
         {{{"name", "CoinInfo"},
           {"children", {{{"name", "CoinText"}, {"components", {{{"type", "TextMesh"}}}}}}}},
          {{"name", "LevelText"}, {"components", {{{"type", "TextMesh"}}}}},
          {{"name", "ExpText"}, {"components", {{{"type", "TextMesh"}}}}},
          {{"name", "ExpBar"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}};
    // Mistakes in the data are collected in `errors` and do not stop the build. The object is
    // instantiated either way, so callers have to look at `errors` themselves.
    ObjectTemplate t = MakeTemplate("UserData", data, "reelhaven.json", types, &errors);
    GameObject& object = engine->Instantiate(t);
    EXPECT_EQ(object.name(), "UserData(Clone)");
    return object.GetComponent<UserData>();
  }
  Device device;
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};  // torn down before the device
  Engine* engine = nullptr;
  ComponentTypes types;
  DataErrors errors;
};

TEST(ProfileTypesTest, TheTemplateLinksTheDisplaysAndSoundsBeforeCreationRuns) {
  TemplateWorld world;
  UserData* profile = world.Make(nlohmann::json::object());
  ASSERT_NE(profile, nullptr);
  // The message is evaluated only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(world.errors.empty()) << world.errors.all().front().ToString();
  // This has to be an ASSERT, since the lines below follow these links and would crash on an empty
  // one.
  ASSERT_TRUE(profile->coinText && profile->levelText && profile->expText && profile->expBar);
  EXPECT_EQ(profile->coinText->gameObject().name(), "CoinText");
  // The template gives its text displays no text, so "500" can only have been written by the
  // profile's creation. The links must therefore be in place before creation runs.
  EXPECT_EQ(profile->coinText->text, "500") << "creation showed the balance on the linked display";
  EXPECT_EQ(profile->levelText->text, "1");
  EXPECT_EQ(profile->expText->text, "0 / 1000");
  ASSERT_EQ(profile->audioInfo.size(), 2u);
  EXPECT_EQ(profile->audioInfo[0].clipName, "count");
  EXPECT_FLOAT_EQ(profile->audioInfo[0].audioVolume, 0.7f);
  EXPECT_EQ(profile->audioInfo[0].audioClip, (AudioClip{"coin_loop", 1.2f}));
  EXPECT_EQ(profile->audioInfo[1].audioClip.length, 0.4f);
  // The lookup works because the template tags the object "Player".
  EXPECT_EQ(FindProfile(*world.engine), profile);
}

TEST(ProfileTypesTest, OtherKeysSetTheFieldsOfTheSameName) {
  TemplateWorld world;
  UserData* profile = world.Make({{"scattersLeft", 5}, {"scatterSpinning", true}, {"totalFreeCoins", 2.5}});
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(world.errors.empty());
  EXPECT_EQ(profile->scattersLeft, 5);
  EXPECT_TRUE(profile->scatterSpinning);
  EXPECT_EQ(profile->totalFreeCoins, 2.5f);
}

TEST(ProfileTypesTest, MistakesAreNamedDataErrors) {
  struct Case {
    const char* name;
    nlohmann::json fields;
    const char* key;  // the key the error names
  };
  // Each case breaks one rule. ExpBar exists but carries only a SpriteRenderer, so it cannot serve
  // as a text display, and "hum" is not among the two sounds the world adds.
  const Case cases[] = {
      {"unknown field", {{"scatersLeft", 5}}, "scatersLeft"},
      {"wrong value type", {{"scattersLeft", "many"}}, "scattersLeft"},
      {"a list for a field", {{"scattersLeft", {1, 2}}}, "scattersLeft"},
      {"no such object", {{"coinText", "Nowhere"}}, "coinText"},
      {"object without a text", {{"levelText", "ExpBar"}}, "levelText"},
      {"unknown sound", {{"audioInfo", {{{"audioClip", "hum"}}}}}, "audioClip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the error list to that case, so front() below is the error
    // it caused.
    TemplateWorld world;
    ASSERT_NE(world.Make(c.fields), nullptr) << "the profile is made anyway";
    ASSERT_FALSE(world.errors.empty());
    // The key is searched for as a part of the reported one, so a longer key that contains it also
    // passes.
    EXPECT_NE(world.errors.all().front().key.find(c.key), std::string::npos)
        << world.errors.all().front().ToString();
  }
}

}  // namespace
}  // namespace sv
