// Data files that would break play: each case is a small change to a shipped file; `--check-data`
// names file, key and value, and the game does not open a scene whose data it cannot use.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/check_data.h"
#include "app/game_app.h"
#include "data_copy.h"
#include "platform/engine.h"

namespace sv {
namespace {

using Json = nlohmann::json;
using test::DataCopy;

// The first component of `type` in a scene's objects (depth first), or nullptr.
Json* FirstComponent(Json& object, const std::string& type) {
  // Looks at the object's own components before its children, so a parent's component is found
  // ahead of a child's. The pointer leads into the scene itself: edits through it change the
  // scene, and it holds until the arrays around it change.
  for (Json& c : object["components"])
    if (c["type"] == type) return &c;
  // Asked first because indexing a missing key on a non-const object would add it, and the edited
  // file would then differ in more than the intended value.
  if (object.contains("children"))
    for (Json& child : object["children"])
      if (Json* found = FirstComponent(child, type)) return found;
  return nullptr;
}

// The type and the edit are captured by value, since the returned function runs long after the
// call that built it. It changes the first match and stops.
std::function<void(Json&)> EditComponent(std::string type, std::function<void(Json&)> edit) {
  return [type, edit](Json& scene) {
    for (Json& object : scene["objects"])
      if (Json* c = FirstComponent(object, type)) return edit(*c);
    // Reached when no object has the component; without it the file would stay undamaged and the
    // case would fail later for a reason hard to trace.
    FAIL() << "no " << type << " in the scene";
  };
}

// `count` bodies with a trigger box each, all in one place, at the end of a scene's objects.
void AddTriggerBodies(Json& scene, int count) {
  // One object with one collider, so `count` raises a scene's object count and its collider count
  // by the same amount.
  const Json body = {{"name", "Trigger"},
                     {"components", {{{"type", "Rigidbody2D"}}, {{"type", "BoxCollider2D"}, {"isTrigger", true}}}}};
  for (int i = 0; i < count; ++i) scene["objects"].push_back(body);
}

// One row serves both tests: `problem` is searched for in the report of the data check, and
// `scene` is what the running game is asked to open. With nullptr the row is left out of the
// second test.
struct Case {
  const char* name;
  const char* file;                        // under the data folder
  std::function<void(const DataCopy&)> damage;
  std::string problem;                     // a line of the report, from the file's name on
  const char* scene;                       // the scene the game must refuse to open, or nullptr
};

// For damage that leaves valid JSON: the file is parsed, changed and kept otherwise as shipped.
// The lambda holds the `file` pointer and not the text, so a string literal or something equally
// long-lived must be passed.
std::function<void(const DataCopy&)> Edit(const char* file, std::function<void(Json&)> edit) {
  return [file, edit](const DataCopy& data) { data.Edit(file, edit); };
}

// Replaces the whole file, for text that no edit of parsed JSON could produce, such as numbers too
// large or a picture that is garbage.
std::function<void(const DataCopy&)> Write(const char* file, std::string text) {
  return [file, text](const DataCopy& data) { data.Write(file, text); };
}

// Builds the table anew for each test. A new row needs the file's path under the data folder, the
// damage, and the expected text with the position and the value as the report prints them.
std::vector<Case> Cases() {
  // Pointers to string literals, so the rows and lambdas that keep them stay valid after this
  // function returns.
  const char* reelhaven = "scenes/reelhaven.json";
  const char* dropverer = "scenes/dropverer.json";
  // The large numbers probe different limits. 1e39 fits a double but not a float, 1e30 fits a
  // float but is over the 10000 allowed for a sprite, and 1e400 does not fit a double. Positions
  // follow from the text: `{"objects": ` takes 12 columns and is level 1, so the 64th bracket, at
  // column 76, opens level 65; in the settings, where brackets come first, that is column 65. The
  // quoted "1e400" is a string and must not be reported. Adding 492 bodies breaks the collider
  // limit alone, with the objects still far below 5000.
  return {
      {"camera size 0", reelhaven, Edit(reelhaven, EditComponent("Camera", [](Json& c) { c["orthographicSize"] = 0; })),
       "data/scenes/reelhaven.json: objects[0].components[0].orthographicSize = 0: below the least value 0.01",
       "Reelhaven"},
      {"camera aspect 0", reelhaven, Edit(reelhaven, EditComponent("Camera", [](Json& c) { c["aspect"] = 0; })),
       "data/scenes/reelhaven.json: objects[0].components[0].aspect = 0: below the least value 0.01", "Reelhaven"},
      {"a field of view of 180 degrees", "scenes/dice.json",
       Edit("scenes/dice.json", EditComponent("Camera", [](Json& c) { c["fieldOfView"] = 180; })),
       ".fieldOfView = 180: above the greatest value 179", "demoDice"},
      {"the scene's slot without symbols", reelhaven,
       Edit(reelhaven, EditComponent("RidodEzora", [](Json& c) { c["iconInfo"] = Json::array(); })),
       "data/scenes/reelhaven.json: iconInfo = [0 entries]: needs 11 to 16 symbols", "Reelhaven"},
      {"the scene's slot with no machine file", reelhaven,
       Edit(reelhaven, EditComponent("RidodEzora", [](Json& c) { c["machine"] = "nowhere"; })),
       "data/machines/nowhere.json: file missing or unreadable", "Reelhaven"},
      {"a machine file that cannot be played", "machines/reelhaven.json",
       Edit("machines/reelhaven.json", [](Json& j) { j["iconsPerReel"] = 0; }),
       "data/machines/reelhaven.json: iconsPerReel = 0: below the least value 1", "Reelhaven"},
      {"a cascading machine file that cannot be played", "machines/dropverer.json",
       Edit("machines/dropverer.json", [](Json& j) { j["maxBet"] = 40; }),
       "data/machines/dropverer.json: betAmounts = [", "DropVerer"},
      {"the cascading grid short of a cell", dropverer,
       Edit(dropverer, EditComponent("DropVerer", [](Json& c) { c["elbowPositions"].erase(0); })),
       "data/scenes/dropverer.json: objects[72].components[2].elbowPositions = [[-2.22,-1.288],", "DropVerer"},
      {"an unknown component type", reelhaven,
       Edit(reelhaven, [](Json& j) { j["objects"][1]["components"].push_back({{"type", "Teleporter"}}); }),
       "data/scenes/reelhaven.json: objects[1].components[1].type = \"Teleporter\": unknown component type",
       "Reelhaven"},
      {"a scene nested 200,000 deep", reelhaven,
       Write(reelhaven, "{\"objects\": " + std::string(200000, '[') + std::string(200000, ']') + "}"),
       "reelhaven.json: not valid JSON: line 1, column 76: nested deeper than 64 levels", "Reelhaven"},
      {"an object placed past what a float holds", reelhaven,
       Edit(reelhaven, [](Json& j) { j["objects"][1]["position"] = {1e39, 0, 0}; }),
       "data/scenes/reelhaven.json: objects[1].position = [1e+39,0,0]: expected [x, y, z]", "Reelhaven"},
      {"a sprite of infinite size", "art/sprites.json",
       Edit("art/sprites.json", [](Json& j) { j["sym_moon"]["size"] = {1e39, 3}; }),
       "art/sprites.json: sym_moon.size = [1e+39,3]: expected [x, y]", nullptr},
      {"a sprite larger than any scene", "art/sprites.json",
       Edit("art/sprites.json", [](Json& j) { j["sym_moon"]["size"] = {1e30, 3}; }),
       "art/sprites.json: sym_moon.size = [1e+30,3]: required: [width, height] in world units, both above 0 and at "
       "most 10000", nullptr},
      {"a garbage picture", "art/sym_seven.svg", Write("art/sym_seven.svg", "garbage, not a picture"),
       "art/sprites.json: sym_seven.file = \"sym_seven.svg\": not an SVG picture", nullptr},
      {"a picture of infinite size", "art/sym_bell.svg",
       Write("art/sym_bell.svg", "<svg width=\"1e99\" height=\"inf\"></svg>"),
       "art/sprites.json: sym_bell.file = \"sym_bell.svg\": not an SVG picture", nullptr},
      {"a lobby entry that opens a scene the game does not have", "scenes/lobby.json",
       Edit("scenes/lobby.json", EditComponent("Lobby", [](Json& c) { c["slotData"][1]["sceneName"] = "Starfall"; })),
       ".slotData[1].sceneName = \"Starfall\": no scene of that name in the game", nullptr},
      // Numbers past what a double holds, which the parser refuses without saying where.
      {"a scene number past what a double holds", reelhaven,
       Write(reelhaven, "{\"objects\": [],\n \"settings\": {\"x\": 1e400}}"),
       "reelhaven.json: not valid JSON: line 2, column 20: number too large", "Reelhaven"},
      {"a machine number past what a double holds", "machines/reelhaven.json",
       Write("machines/reelhaven.json", "{\"iconsPerReel\": -1e309}"),
       "machines/reelhaven.json: not valid JSON: line 1, column 18: number too large", "Reelhaven"},
      {"a sprite number past what a double holds", "art/sprites.json",
       Write("art/sprites.json", "{\"sym_moon\": {\"text\": \"1e400\", \"size\": [1E400, 3]}}"),
       "art/sprites.json: not valid JSON: line 1, column 41: number too large", nullptr},
      {"a scene without its objects", "scenes/gdpr.json", Edit("scenes/gdpr.json", [](Json& j) { j.erase("objects"); }),
       "data/scenes/gdpr.json: objects: missing key", "GDPR"},
      {"a scene of 50,000 overlapping trigger bodies", "scenes/dice.json",
       Edit("scenes/dice.json", [](Json& j) { AddTriggerBodies(j, 50000); }),
       "data/scenes/dice.json: 50032 objects, more than the 5000 a scene may hold", "demoDice"},
      {"a scene of more colliders than a scene may hold", "scenes/dice.json",
       Edit("scenes/dice.json", [](Json& j) { AddTriggerBodies(j, 492); }),
       "data/scenes/dice.json: 501 colliders, more than the 500 a scene may hold", "demoDice"},
      {"settings nested 200,000 deep", "settings.json",
       Write("settings.json", std::string(200000, '[') + std::string(200000, ']')),
       "settings.json: not valid JSON: line 1, column 65: nested deeper than 64 levels", nullptr},
  };
}

TEST(BrokenDataTest, EachIsNamedByFileKeyAndValue) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // A fresh copy per case, so one row's damage cannot show up in another's report.
    DataCopy data;
    c.damage(data);
    std::ostringstream out;
    // At least one, not exactly one, because a single change can lead to several findings; the
    // text search below decides whether the expected one is among them.
    EXPECT_GE(CheckData(data.root, out), 1);
    EXPECT_NE(out.str().find(c.problem), std::string::npos) << out.str();
  }
}

bool Logged(Engine& engine, const std::string& text) {
  for (const std::string& line : engine.log().History())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(BrokenDataTest, TheGameDoesNotOpenASceneWhoseDataItCannotUse) {
  for (const Case& c : Cases()) {
    // Rows without a scene concern data that does not stop a particular scene from opening, so
    // there is no refusal to test.
    if (!c.scene) continue;
    SCOPED_TRACE(c.name);
    DataCopy data;
    // Done before the app is built, which then reads the damaged copy from its first access on.
    // The copy is declared before the app and so outlives it.
    c.damage(data);
    AppOptions options;
    // No window, a store in memory and a fixed seed keep the cases independent of the machine and
    // of each other.
    options.headless = true;
    options.memoryStore = true;
    options.echoLog = false;
    options.dataDir = data.root;
    options.seed = 1;
    GameApp app(options);
    Engine& engine = app.engine();
    // The lobby must be running first, or "the running scene stays" would mean nothing; the damage
    // in these rows does not touch its scene file.
    ASSERT_TRUE(engine.LoadSceneNow("Lobby"));
    app.Step();
    // Refusal is a false return, not an exception or a half-built scene.
    EXPECT_FALSE(engine.LoadSceneNow(c.scene));
    // One more step after the refusal shows that the lobby still runs and that no scene change was
    // left pending.
    app.Step();
    EXPECT_EQ(engine.sceneName(), "Lobby") << "the running scene stays";
    EXPECT_TRUE(Logged(engine, std::string("Scene ") + c.scene + " not opened")) << "the log says so";
  }
}

}  // namespace
}  // namespace sv
