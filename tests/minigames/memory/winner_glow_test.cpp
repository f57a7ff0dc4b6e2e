// A card's glow stays hidden while it is an ordinary card and lights once it is a winner.
#include <gtest/gtest.h>

#include "minigames/memory/memory_card.h"
#include "minigames/memory/winner_glow.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv::test {
namespace {

TEST(WinnerGlow, LightsOnlyOnceTheCardWins) {
  EngineWorld world{EngineWorld::Setup{.gameData = false}};
  Engine& engine = world.engine();
  GameObject& card = engine.CreateObject("memorycard(Clone)");
  auto& memoryCard = card.AddComponent<MemoryCard>();
  GameObject& glow = engine.CreateObject("WinGlow");
  glow.SetParent(&card);
  glow.SetActive(false);
  GameObject& picture = engine.CreateObject("WinGlowPicture");
  picture.SetParent(&glow);
  auto& pulse = picture.AddComponent<Animation>();
  pulse.clips["Pulse"] = AnimationClip{.name = "Pulse", .length = 0.8f, .loop = true};
  card.AddComponent<WinnerGlow>().glow = glow.ref();
  memoryCard.selected = true;  // face up but not (yet) one of the three
  for (int i = 0; i < 3; ++i) engine.Step();
  EXPECT_FALSE(glow.activeSelf());
  memoryCard.winner = true;
  engine.Step();
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_TRUE(pulse.IsPlaying("Pulse"));
}

}  // namespace
}  // namespace sv::test
