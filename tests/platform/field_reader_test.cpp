// Declared fields read from scene data: every kind, links resolved after the build, and each
// mistake named by file, key and value. One declaration serves data, print, set and the overlay.
#include "platform/field_reader.h"

#include <gtest/gtest.h>

#include "platform/field_access.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "support/engine_world.h"

namespace sv {
namespace {

enum class Mood : int32_t { Calm, Wild };
// The names follow the order of the enumerators, so "Wild" in data reads as Mood::Wild. A refused
// name is answered with this list in the same order.
SV_ENUM_NAMES(Mood, "Calm", "Wild")

struct Slice {
  int32_t coins = 0;
  Sprite icon;
  // Not a component, but having Inspect lets it be an element of a list field. Its keys are then
  // reported with the list's path, as in "slices[1].coins".
  void Inspect(FieldVisitor& v) {
    // The bound itself is allowed: a slice with 0 coins loads, one with -5 is refused.
    v.Field("coins", coins, AtLeast(0));
    v.Field("icon", icon);
  }
};

// A component with one field of every kind.
class Sampler final : public Component {
  SV_COMPONENT(Sampler)
 public:
  // The starting values here and in mood are what the mistakes test expects to find after a
  // refused value, so changing them changes that test.
  float speed = 1;
  Mood mood = Mood::Calm;
  Vec2 size{1, 1};
  Color tint;
  AudioClip tick;
  Ref<GameObject> pointer;
  Ref<TextMesh> label;
  std::vector<Slice> slices;
  std::vector<Ref<SpriteRenderer>> pegs;
  bool turning = false;
  // The order of these calls is the order in which ListFields gives the names, which the last test
  // checks.
  void Inspect(FieldVisitor& v) override {
    v.Field("speed", speed, Range(0, 10));
    v.Field("mood", mood);
    v.Field("size", size);
    v.Field("tint", tint);
    v.Field("tick", tick);
    v.Field("pointer", pointer);
    v.Field("label", label);
    v.Field("slices", slices);
    v.Field("pegs", pegs);
    // kState keeps the field out of scene data, where its key counts as unknown, while printing,
    // listing and SetField still reach it.
    v.Field("turning", turning, kState);
  }
};

struct SceneWorld {
  SceneWorld() {
    // Sprites and sounds are looked up by name while fields are read, so those used in data must
    // be added before Build. "gem" and "tock" are left out on purpose to be refused.
    engine.sprites().Add(Sprite{"coin", {1, 1}});
    engine.sounds().Add("tick", 0.1f);
    RegisterPlatformComponents(types);
    types.Add<Sampler>();
  }
  // Builds a scene of a "Wheel" with `fields` on its Sampler, a "Label" with a text and a "Peg"
  // with a picture.
  Sampler& Build(const nlohmann::json& fields) {
    nlohmann::json sampler = {{"type", "Sampler"}};
    // Merges the test's fields over the object that holds the type, so a test writes just the keys
    // it is about.
    sampler.update(fields);
    // The wheel comes first, which gives its sampler the path "objects[0].components[0]". Its
    // links name objects further down the list, so they can be resolved only after those have been
    // built.
    const nlohmann::json scene = {
        {"objects",
         {{{"name", "Wheel"}, {"components", {sampler}}},
          {{"name", "Label"}, {"components", {{{"type", "TextMesh"}, {"text", "300"}}}}},
          {{"name", "Peg"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}};
    // "wheel.json" is just the name put in front of messages; the data comes from memory. Mistakes
    // are collected in errors and do not stop the build, so the wheel can be looked up afterwards
    // even when a field was refused.
    BuildSceneObjects(engine, DataReader(scene, "wheel.json", "", &errors), types);
    return *engine.Find("Wheel")->GetComponent<Sampler>();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const DataError& e : errors.all()) out.push_back(e.ToString());
    return out;
  }
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  // Bound to the engine inside world, so world has to be declared, and thus constructed, before
  // it.
  Engine& engine = world.engine();
  ComponentTypes types;
  DataErrors errors;
};

TEST(FieldReaderTest, EveryKindOfFieldIsReadFromSceneData) {
  SceneWorld w;
  const Sampler& s = w.Build(nlohmann::json::parse(R"({
      "speed": 2.5, "mood": "Wild", "size": [2, 3], "tint": "#ff0000", "tick": "tick",
      "pointer": "Peg", "label": "Label", "slices": [{"coins": 50, "icon": "coin"}, {"coins": 0}],
      "pegs": ["Peg", "Peg"]})"));
  // The streamed message is evaluated only if the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(w.errors.empty()) << w.Messages().front();
  EXPECT_EQ(s.speed, 2.5f);
  EXPECT_EQ(s.mood, Mood::Wild);
  EXPECT_EQ(s.size, (Vec2{2, 3}));
  EXPECT_EQ(s.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(s.tick.name, "tick");
  EXPECT_EQ(s.pointer.get(), w.engine.Find("Peg"));
  ASSERT_TRUE(s.label);
  EXPECT_EQ(s.label->text, "300");
  ASSERT_EQ(s.slices.size(), 2u);
  EXPECT_EQ(s.slices[0].coins, 50);
  EXPECT_EQ(s.slices[0].icon.name, "coin");
  // Both entries name the same peg. A list of links keeps duplicates, each with its own place.
  EXPECT_EQ(s.pegs.size(), 2u);
  EXPECT_TRUE(s.pegs[1]);
}

TEST(FieldReaderTest, MistakesNameFileKeyAndValueAndKeepTheDefault) {
  struct Case {
    const char* name;
    const char* fields;
    // Searched for as a part of the whole message, so most rows give just the end of the path. The
    // first row also covers the file name.
    const char* message;
  };
  const Case cases[] = {
      {"wrong kind", R"({"speed": "fast"})", "wheel.json: objects[0].components[0].speed = \"fast\": expected a number"},
      {"above the limit", R"({"speed": 11})", "objects[0].components[0].speed = 11: above the greatest value 10"},
      {"unknown name", R"({"mood": "Angry"})", "mood = \"Angry\": expected one of Calm Wild"},
      {"no such sound", R"({"tick": "tock"})", "tick = \"tock\": no such sound in data/sounds.json"},
      {"no such object", R"({"pointer": "Nowhere"})", "pointer = \"Nowhere\": no such object in the scene"},
      {"object without the component", R"({"label": "Peg"})", "label = \"Peg\": the object has no TextMesh"},
      {"list element", R"({"slices": [{"coins": 1}, {"coins": -5}]})", "slices[1].coins = -5: below the least value 0"},
      {"nested unknown key", R"({"slices": [{"coin": 5}]})", "slices[0].coin = 5: unknown key"},
      {"link in a list", R"({"pegs": ["Peg", "Label"]})", "pegs[1] = \"Label\": the object has no SpriteRenderer"},
      {"state is not data", R"({"turning": true})", "turning = true: unknown key"},
      {"not a list", R"({"slices": 3})", "slices = 3: expected a list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneWorld w;
    const Sampler& s = w.Build(nlohmann::json::parse(c.fields));
    // Exactly one error: a mistake must not cause follow-up messages. The condition guards
    // front(), since a count of zero would fail here too.
    ASSERT_EQ(w.errors.all().size(), 1u) << (w.errors.empty() ? "" : w.Messages().front());
    EXPECT_NE(w.Messages().front().find(c.message), std::string::npos) << w.Messages().front();
    // Holds in rows about other keys as well, because those leave speed and mood unset.
    EXPECT_EQ(s.speed, 1) << "a refused value keeps the default";
    EXPECT_EQ(s.mood, Mood::Calm);
  }
}

TEST(FieldReaderTest, OneDeclarationServesDataPrintSetAndTheOverlay) {
  SceneWorld w;
  Sampler& s = w.Build(nlohmann::json::parse(R"({"speed": 4, "slices": [{"coins": 7}]})"));
  ASSERT_TRUE(w.errors.empty());
  EXPECT_EQ(PrintField(s, "speed"), "4");
  EXPECT_EQ(PrintField(s, "slices[0].coins"), "7");
  EXPECT_EQ(PrintField(s, "pointer"), "none");
  // Setting by hand needs the same lookups as scene data: assets from the engine, and objects by
  // name through the lambda, which holds w by reference and so must not outlive it.
  const SetContext context{EngineAssets(w.engine), [&w](const std::string& n) { return w.engine.Find(n); }};
  // SetField returns an empty string on success and otherwise the problem in words, without the
  // file and path that scene data errors carry.
  EXPECT_EQ(SetField(s, "pointer", "Label", context), "");
  EXPECT_EQ(PrintField(s, "pointer"), "Label");
  EXPECT_EQ(SetField(s, "label", "Peg", context), "object Peg has no TextMesh");
  EXPECT_EQ(SetField(s, "tick", "tick", context), "");
  EXPECT_EQ(SetField(s, "slices[0].icon", "gem", context), "no such sprite: gem");
  EXPECT_EQ(SetField(s, "turning", "true", context), "") << "state is set by QA";
  RecordView<Component> fields(s);
  std::vector<std::string> names;
  for (const auto& [name, value] : ListFields(fields)) names.push_back(name);
  // A list shows up once under its own name; the fields of its elements are not listed separately.
  EXPECT_EQ(names, (std::vector<std::string>{"speed", "mood", "size", "tint", "tick", "pointer", "label", "slices",
                                             "pegs", "turning"}));
}

}  // namespace
}  // namespace sv
