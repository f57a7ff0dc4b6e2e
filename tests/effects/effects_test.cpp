/*
 * Runs the light, look and pickup components headless, each on objects the test creates itself. A
 * test adds the component, sets its public fields, runs frames so that the component can act, then
 * reads the result from the neighbouring Light, SpriteRenderer or collider. The colour ramp is the
 * exception, since it is called directly without a world.
 */
#include <gtest/gtest.h>

#include "effects/light_control.h"
#include "effects/pickup.h"
#include "effects/random_look.h"
#include "effects/strobe_light.h"
#include "platform/character_controller.h"
#include "platform/collider3d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv {
namespace {

struct EffectsWorld : test::EngineWorld {
  EffectsWorld() : EngineWorld(Setup{.gameData = false}) {}
};

// Between whole numbers one channel moves while the other two hold: 0.5 is halfway through green
// rising over red, 2.5 is halfway through blue rising over green, and 5 lands on magenta.
TEST(LightControlTest, TheColourRampRunsThroughItsSixCorners) {
  const struct {
    float c;
    Color colour;
  } cases[] = {{0, {1, 0, 0, 1}},     {0.5f, {1, 0.5f, 0, 1}}, {1.5f, {0.5f, 1, 0, 1}},
               {2.5f, {0, 1, 0.5f, 1}}, {3.5f, {0, 0.5f, 1, 1}}, {5, {1, 0, 1, 1}}};
  for (const auto& c : cases) {
    const Color got = LightControl::ColorPick(c.c);
    EXPECT_FLOAT_EQ(got.r, c.colour.r) << c.c;
    EXPECT_FLOAT_EQ(got.g, c.colour.g) << c.c;
    EXPECT_FLOAT_EQ(got.b, c.colour.b) << c.c;
    EXPECT_FLOAT_EQ(got.a, 1) << c.c;
  }
}

TEST(LightControlTest, OnlyASpotLightTakesTheConeAngle) {
  for (LightType type : {LightType::Spot, LightType::Point, LightType::Directional}) {
    EffectsWorld world;
    GameObject& o = world.engine().CreateObject("Lamp");
    Light& light = o.AddComponent<Light>();
    light.type = type;
    // Differs from the control's 44, so a point or directional light that still reads 12 was left
    // alone.
    light.spotAngle = 12;
    LightControl& control = o.AddComponent<LightControl>();
    control.light_color = 2.5f;
    control.light_intensity = 0.8f;
    control.light_spotangle = 44;
    world.Frames(2);
    // Ramp position 2.5 is (0, 1, 0.5), so blue alone shows that the colour arrived.
    EXPECT_FLOAT_EQ(light.color.b, 0.5f);
    EXPECT_FLOAT_EQ(light.intensity, 0.8f);
    EXPECT_FLOAT_EQ(light.spotAngle, type == LightType::Spot ? 44 : 12);
  }
}

TEST(StrobeLightTest, StartsOffAndSwitchesEveryHalfPeriod) {
  EffectsWorld world;
  GameObject& o = world.engine().CreateObject("Lamp");
  Light& light = o.AddComponent<Light>();
  o.AddComponent<StrobeLight>().time = 0.5f;
  world.Frames(1);
  EXPECT_FALSE(light.enabled);
  // At 60 frames a second, 30 frames last the 0.5 s held in time, so each such stretch flips the
  // light once.
  world.Frames(30);
  EXPECT_TRUE(light.enabled);
  world.Frames(30);
  EXPECT_FALSE(light.enabled);
}

TEST(RandomLookTest, AnEmptyColourListGivesARandomOpaqueColourOnThisObjectOnly) {
  EffectsWorld world;
  // Both renderers start with the same material object, so writing the colour straight into it
  // would tint B as well.
  MaterialPtr shared = MakeMaterial({1, 1, 1, 1});
  GameObject& a = world.engine().CreateObject("A");
  a.AddComponent<SpriteRenderer>().material = shared;
  a.AddComponent<RandomLook>().randomcolor = true;
  GameObject& b = world.engine().CreateObject("B");
  b.AddComponent<SpriteRenderer>().material = shared;
  world.Frames(1);
  const Color got = a.GetComponent<SpriteRenderer>()->material->color;
  EXPECT_FLOAT_EQ(got.a, 1);
  EXPECT_FALSE(got.r == 1 && got.g == 1 && got.b == 1);
  EXPECT_EQ(b.GetComponent<SpriteRenderer>()->material->color, (Color{1, 1, 1, 1}));
}

TEST(RandomLookTest, PicksFromTheListsInOrderMaterialTextureColour) {
  EffectsWorld world;
  GameObject& o = world.engine().CreateObject("A");
  o.AddComponent<SpriteRenderer>();
  RandomLook& look = o.AddComponent<RandomLook>();
  look.randommaterial = look.randomtexture = look.randomcolor = true;
  // One entry per list leaves the random pick no choice, so the result can be compared exactly.
  look.materials = {{{0.2f, 0.2f, 0.2f, 1}, "metal"}};
  look.textures = {Texture{"gold", {}}};
  look.colors = {{0, 0, 1, 1}};
  world.Frames(1);
  const Material& m = *o.GetComponent<SpriteRenderer>()->material;
  // The material brings "metal" and grey; gold and blue survive only if it is applied before the
  // texture and the colour.
  EXPECT_EQ(m.texture, "gold");
  EXPECT_EQ(m.color, (Color{0, 0, 1, 1}));
}

TEST(PickupTest, BecomesATriggerAndOnlyACharacterCollectsIt) {
  EffectsWorld world;
  GameObject& coin = world.engine().CreateObject("Coin");
  BoxCollider& collider = coin.AddComponent<BoxCollider>();
  Pickup& pickup = coin.AddComponent<Pickup>();
  world.Frames(1);
  EXPECT_TRUE(collider.isTrigger);
  GameObject& rock = world.engine().CreateObject("Rock");
  // The handler is called directly, so no physics contact is needed. The rock has no
  // CharacterController and must leave the coin in place; the frame that follows gives a removal
  // time to show.
  pickup.OnTriggerBegin3D({&rock});
  world.Frames(1);
  EXPECT_NE(world.engine().Find("Coin"), nullptr);
  GameObject& walker = world.engine().CreateObject("Walker");
  walker.AddComponent<CharacterController>();
  pickup.OnTriggerBegin3D({&walker});
  world.Frames(1);
  EXPECT_EQ(world.engine().Find("Coin"), nullptr);
}

}  // namespace
}  // namespace sv
