/*
 * Checks the developer overlay against a small engine world without game data. One test reads the
 * component listing directly; the others build an overlay on the fixture's engine and GUI, step
 * the engine and look at the vertices drawn or at the selected object.
 */
#include "app/dev_overlay.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv {
namespace {

class DevOverlayTest : public ::testing::Test {
 protected:
  DevOverlayTest() { world_.services.gui = &gui_; }
  void SetUp() override { engine_ = &world_.engine(); }
  // Steps one frame and counts the vertices the GUI drew in it; no draw data counts as 0. Each
  // call therefore moves the engine on.
  int OverlayVertices() {
    engine_->Step();
    const ImDrawData* data = gui_.DrawData();
    return data ? data->TotalVtxCount : 0;
  }
  Gui gui_;
  test::EngineWorld world_{test::EngineWorld::Setup{.gameData = false}};  // torn down before the GUI
  Engine* engine_ = nullptr;
};

TEST_F(DevOverlayTest, ListsEveryComponentWithItsFields) {
  GameObject& o = engine_->CreateObject("Coin");
  auto& sprite = o.AddComponent<SpriteRenderer>();
  sprite.sprite.name = "coin";
  sprite.sortingOrder = 4;
  // Disabled so that the listing shows both states of `enabled`.
  o.AddComponent<Light>().enabled = false;
  const auto listed = InspectObject(o);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].type, "SpriteRenderer");
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"sprite", "coin"}, {"color", "[1,1,1,1]"}, {"materialColor", "[1,1,1,1]"}, {"alpha", "1"},
      {"sortingOrder", "4"}, {"flipX", "false"},       {"enabled", "true"}};
  EXPECT_EQ(listed[0].fields, fields);
  EXPECT_EQ(listed[1].type, "Light");
  EXPECT_FALSE(listed[1].enabled);
}

TEST_F(DevOverlayTest, DrawsInTheGuiPassOnlyWhenShown) {
  // The object, the log line and the recorded frame exist before the first count, so its 0 comes
  // from the overlay being hidden.
  DevOverlay overlay(*engine_, gui_);
  engine_->CreateObject("Spin").AddComponent<SpriteRenderer>();
  engine_->log().Info("hello from the log");
  overlay.RecordFrame(0.016f);
  EXPECT_EQ(OverlayVertices(), 0) << "hidden";
  overlay.Toggle();
  EXPECT_GT(OverlayVertices(), 0) << "shown";
  overlay.Toggle();
  EXPECT_EQ(OverlayVertices(), 0) << "hidden again";
}

TEST_F(DevOverlayTest, TheSelectionEmptiesWhenItsObjectIsDestroyed) {
  DevOverlay overlay(*engine_, gui_);
  GameObject& o = engine_->CreateObject("Chest1");
  overlay.Select(&o);
  EXPECT_EQ(overlay.selected(), &o);
  engine_->Destroy(o);
  // The selection is checked after a step, and `o` must not be used once destroyed.
  engine_->Step();
  EXPECT_EQ(overlay.selected(), nullptr);
}

}  // namespace
}  // namespace sv
