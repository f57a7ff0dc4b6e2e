// Scene data of the slot machine: problems are data errors that name file, key and value.
#include "slot_world.h"

namespace sv::test {
namespace {

// Builds a one-object scene holding a RidodEzora configured by `component`.
std::vector<std::string> ErrorsOf(SlotWorld& world, const nlohmann::json& component) {
  // The scene holds a single object, so a reference to any other name finds nothing. The fixed
  // indices objects[0].components[0] in the expected messages come from this shape.
  const nlohmann::json scene = {{"objects", nlohmann::json::array({{{"name", "SlotCamera"},
                                                                     {"components", nlohmann::json::array({component})}}})}};
  ComponentTypes types;
  // Component types are found by their registered name, so both groups are registered before the
  // scene is built.
  RegisterPlatformComponents(types);
  RegisterSlotComponents(types);
  DataErrors& errors = EngineDataErrors(world.engine());
  // The engine keeps one error list for all loading, so earlier entries are dropped to leave only
  // those of this scene.
  errors.Clear();
  {
    // The inner block ends the build scope before the errors are read, so work done as the scope
    // closes is included.
    Engine::BuildScope scope(world.engine());
    BuildSceneObjects(world.engine(), DataReader(scene, "test.json", "", &errors), types);
  }
  std::vector<std::string> out;
  for (const DataError& e : errors.all()) out.push_back(e.ToString());
  return out;
}

// Looks for a part of a message, so a caller can leave out the file name or the start of the path
// when it is not the point of the check.
bool Mentions(const std::vector<std::string>& errors, const std::string& part) {
  return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST(SlotTypes, ReferencesThatFindNothingAreNamedDataErrors) {
  SlotWorld world;
  // Several faults sit in one component on purpose: reading goes on after each, and all of them
  // must appear in the same list.
  const auto errors = ErrorsOf(world, {{"type", "RidodEzora"},
                                       {"machine", "reelhaven"},
                                       {"coinShower", "NoSuchShower"},
                                       {"buttonInfo", {{{"sprite", "NoSuchButton"}, {"functionType", "Spin"}}}},
                                       {"displayInfo", {{{"textObject", "SlotCamera"}, {"functionType", "TotalWin"}}}},
                                       {"spinsAudio", {"no_such_sound"}}});
  EXPECT_TRUE(Mentions(errors, "test.json: objects[0].components[0].coinShower = \"NoSuchShower\""));
  EXPECT_TRUE(Mentions(errors, "objects[0].components[0].buttonInfo[0].sprite = \"NoSuchButton\""));
  // This object exists but lacks the needed component, so the message gives that reason after the
  // key and value.
  EXPECT_TRUE(Mentions(errors, "displayInfo[0].textObject = \"SlotCamera\": the object has no TextMesh"));
  EXPECT_TRUE(Mentions(errors, "no_such_sound"));
  // Every payline names a drawing this scene does not have.
  EXPECT_TRUE(Mentions(errors, "data/machines/reelhaven.json: linesInfo.lineInfo[0].lineParent = \"Payline1\""));
}

TEST(SlotTypes, AMissingMachineFileOrAnUnknownEnumerationIsReported) {
  SlotWorld world;
  // The missing machine file must not hide the other two problems: an unknown function type and a
  // key the component does not have are still reported with their paths.
  const auto errors = ErrorsOf(world, {{"type", "RidodEzora"},
                                       {"machine", "nosuch"},
                                       {"buttonInfo", {{{"functionType", "Jackpot"}}}},
                                       {"typo", 1}});
  EXPECT_TRUE(Mentions(errors, "nosuch.json"));
  EXPECT_TRUE(Mentions(errors, "buttonInfo[0].functionType = \"Jackpot\""));
  EXPECT_TRUE(Mentions(errors, "objects[0].components[0].typo"));
}

}  // namespace
}  // namespace sv::test
