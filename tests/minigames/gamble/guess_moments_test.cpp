// After a guess the table starts its moments: the win caption's pop on a right guess; on a wrong
// one the red veil, the camera shake and the dealer's message, without moving the 2 s return.
#include "gamble_table.h"
#include "minigames/gamble/guess_moments.h"

namespace sv::test {
namespace {

constexpr int kTwoSeconds = 120;  // frames at 60 per second

struct GuessMomentsTable : GambleTable {
  GuessMoments* moments = nullptr;
  Animation *caption = nullptr, *banner = nullptr, *veil = nullptr, *shake = nullptr;

  // Enter comes first because game is null until the table is built, and Build leaves PlayerWins
  // and DealerWins unassigned. The link from the game to the moments is made last, once all four
  // animations are in place.
  void EnterWithMoments(float stake) {
    Enter(stake);
    GameObject& table = game->gameObject();
    caption = &WithClip(*game->PlayerWins, "Pop");
    banner = &WithClip(*game->DealerWins, "Pop");
    GameObject& flash = engine->CreateObject("LossFlash");
    // Hidden from the start, so finding it active later proves that the guess showed it.
    flash.SetActive(false);
    veil = &WithClip(flash, "Flash");
    shake = &WithClip(engine->CreateObject("Main Camera"), "Shake");
    moments = &table.AddComponent<GuessMoments>();
    moments->winCaption = caption->RefTo(caption);
    moments->lossBanner = banner->RefTo(banner);
    moments->lossFlash = veil->RefTo(veil);
    moments->lossShake = shake->RefTo(shake);
    game->moments = moments->RefTo(moments);
  }

  // One string serves as map key and as clip name, and the tests pass it to IsPlaying.
  static Animation& WithClip(GameObject& o, const std::string& clip) {
    auto& a = o.AddComponent<Animation>();
    a.clips[clip] = AnimationClip{.name = clip, .length = 1.1f};
    return a;
  }
};

TEST_F(GuessMomentsTable, ARightGuessPopsTheWinCaptionOnly) {
  EnterWithMoments(10);
  // A heart is dealt next, so "red" is right.
  StackDeck({{"Q", "Heart"}});
  Press("red");
  ASSERT_FALSE(game->lose);
  EXPECT_TRUE(caption->IsPlaying("Pop"));
  EXPECT_TRUE(game->PlayerWins->activeSelf());
  EXPECT_FALSE(veil->gameObject().activeSelf()) << "no red veil on a win";
  EXPECT_FALSE(shake->IsPlaying());
  EXPECT_FALSE(banner->IsPlaying());
}

TEST_F(GuessMomentsTable, AWrongGuessFlashesShakesAndShowsTheDealerThenStillReturnsAtTwoSeconds) {
  EnterWithMoments(40);
  // A club is dealt next, so "red" is wrong.
  StackDeck({{"4", "Club"}});
  Press("red");
  ASSERT_TRUE(game->lose);
  EXPECT_TRUE(veil->gameObject().activeSelf());
  EXPECT_TRUE(veil->IsPlaying("Flash"));
  EXPECT_TRUE(shake->IsPlaying("Shake"));
  EXPECT_TRUE(game->DealerWins->activeSelf()) << "the dealer's message is part of the loss";
  EXPECT_TRUE(banner->IsPlaying("Pop"));
  EXPECT_FALSE(caption->IsPlaying());
  // 118 frames stop two short of 2 s, when the slot must not have loaded. Three more make 121, one
  // past it, which leaves room for rounding in the timer. The 0 handed back then differs from both
  // the stake of 40 and the initial -1.
  for (int i = 0; i < kTwoSeconds - 2; ++i) engine->Step();
  EXPECT_EQ(slotLoads, 0);
  for (int i = 0; i < 3; ++i) engine->Step();
  EXPECT_EQ(slotLoads, 1);
  EXPECT_FLOAT_EQ(handedBack, 0);
}

}  // namespace
}  // namespace sv::test
