// The scene panels and their buttons, pressed through the pointer ray: the bonus-spin offer, the
// rating prompt with the store link from the scene's settings, the privacy link, quitting, and the
// no-connection notice.
#include "bonus_helpers.h"
#include "profile/pref_keys.h"

namespace sv::test {
namespace {

// The tests compare the whole list, so a link opened twice fails them just as a wrong link does.
const std::vector<std::string>& OpenedLinks(SlotWorld& world) { return world.engine().links().opened(); }

// What a panel shows must read on a phone: no text under 14 px of the 480 x 800 screen; and every
// panel lays the same veil over the game behind it.
TEST(Panels, EveryPanelDimsTheGameAlikeAndWritesNothingSmallerThanFourteenPixels) {
  // The 800 pixels of screen height span 17.6 world units, about 45.45 pixels per unit, so a text
  // of world size 0.308 sits right at the limit of 14 pixels.
  constexpr float kPixelsPerUnit = 800 / 17.6f;
  SlotWorld world;
  world.Start();
  for (const char* name : {"BonusSpinPanel", "QuitPanel", "NoInternetPanel", "RateUsPanel", "TermsOfServicePanel",
                           "PaytableBack"}) {
    SCOPED_TRACE(name);
    // The lookup takes in hidden objects, so no panel has to be opened before it is measured.
    GameObject* panel = world.engine().FindIncludingHidden(name);
    ASSERT_NE(panel, nullptr);
    int texts = 0, veils = 0;
    for (GameObject* o : panel->Tree()) {
      if (const auto* text = o->GetComponent<TextMesh>()) {
        ++texts;
        EXPECT_GE(text->characterSize * o->lossyScale().y * kPixelsPerUnit, 14) << o->name() << ": " << text->text;
      }
      if (const auto* picture = o->GetComponent<SpriteRenderer>(); picture && picture->sprite.name == "popup_dim") {
        ++veils;
        // At the same scale the screen's 480 pixels are 480 x 17.6 / 800 = 10.56 units wide.
        EXPECT_NEAR(picture->sprite.size.x, 10.56f, 1e-3) << "the veil covers the whole screen";
      }
    }
    EXPECT_GT(texts, 0);
    // PaytableBack has to keep the text size but is exempt from the count of veils.
    if (std::string(name) != "PaytableBack") { EXPECT_EQ(veils, 1); }
  }
}

TEST(Panels, TheBonusSpinOfferStartsTheNextGameOfTheRotation) {
  struct Case {
    int32_t nextGame;
    bool pickBonus;
  };
  // Game 1 is the pick bonus, which sets no external flag; 2 and 5 are the first and the last of
  // the games that do.
  for (const Case& c : {Case{1, true}, Case{2, false}, Case{5, false}}) {
    SCOPED_TRACE(c.nextGame);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.profile().counterBonus = 30;
    // The profile holds the game before the one offered, and taking the offer moves it on by one:
    // 0 becomes 1, 4 becomes 5.
    world.profile().bonusGame = c.nextGame - 1;
    world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10}, {0, 0, 0}, 9);
    ASSERT_TRUE(world.Shown("BonusSpinPanel"));
    const float coins = world.profile().coins;
    world.Press("Spin");  // the machine ignores its buttons meanwhile
    EXPECT_FALSE(slot.spinning);
    EXPECT_EQ(world.profile().coins, coins);

    world.Press("BonusSpinWin");
    EXPECT_FALSE(world.Shown("BonusSpinPanel"));
    EXPECT_EQ(world.profile().counterBonus, 0);
    EXPECT_EQ(world.profile().bonusGame, c.nextGame);
    EXPECT_TRUE(world.profile().inBonusGame);
    EXPECT_EQ(world.profile().inExternalBonusGame, !c.pickBonus);
    if (c.pickBonus) {
      EXPECT_EQ(slot.picks, 3);
    }
    EXPECT_EQ(world.engine().Find("Spin")->GetComponent<SpriteRenderer>()->material->color, (Color{1, 1, 1, 1}));
  }
}

TEST(Panels, RatingOpensTheStorePageOfTheGameAndCountsTheAnswer) {
  SlotWorld world;
  world.Load();
  // The flag alone raises the prompt, on the frame run next.
  world.profile().review = true;
  world.Frames(1);
  ASSERT_TRUE(world.Shown("RateUsPanel"));
  const int32_t counter = world.profile().counterrateUs;
  world.Press("rateuson");
  EXPECT_FALSE(world.Shown("RateUsPanel"));
  EXPECT_FALSE(world.profile().review);
  EXPECT_TRUE(world.profile().rateusactive);
  // A yes adds 10 to the counter, and the stored preference must already agree with the profile
  // without a quit or a save in between.
  EXPECT_EQ(world.profile().counterrateUs, counter + 10);
  EXPECT_EQ(world.engine().prefs().GetInt(kRateUsCounter), counter + 10);
  EXPECT_EQ(OpenedLinks(world),
            std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.starvault.slots"});

  // The refusal needs a world of its own, because in the first one rateusactive is already set and
  // a link is already in the list.
  SlotWorld later;
  later.Load();
  later.profile().review = true;
  later.Frames(1);
  const int32_t unchanged = later.profile().counterrateUs;
  later.Press("rateusoff");
  EXPECT_FALSE(later.Shown("RateUsPanel"));
  EXPECT_FALSE(later.profile().review);
  EXPECT_FALSE(later.profile().rateusactive);
  EXPECT_EQ(later.profile().counterrateUs, unchanged);
  EXPECT_TRUE(OpenedLinks(later).empty());
}

TEST(Panels, TheQuitPanelQuitsThroughTheEngineOrStaysAndLinksThePrivacyPolicy) {
  SlotWorld world;
  world.Start();
  world.engine().input().QueueBack();
  world.Frames(1);
  ASSERT_TRUE(world.Shown("QuitPanel"));
  // Following the link must leave the quit panel open, since its other button is pressed next.
  world.Press("PrivacyPolicy");
  EXPECT_EQ(OpenedLinks(world), std::vector<std::string>{"https://starvault.games/privacy"});
  world.Press("NoQuit");
  EXPECT_FALSE(world.Shown("QuitPanel"));
  EXPECT_FALSE(world.engine().quitRequested());

  world.engine().input().QueueBack();
  world.Frames(1);
  world.Press("YesQuit");
  // Quitting only raises a request on the engine, so the test can go on and read the log.
  EXPECT_TRUE(world.engine().quitRequested());
  EXPECT_TRUE(world.Logged("User prefs saved"));  // the quit hooks ran
}

TEST(Panels, TheNoConnectionNoticeClosesWithItsButton) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  SetConnected(world, false);
  slot.isBoost = true;
  // PressGui finds only buttons drawn in the last GUI pass, so the boost choice needs this frame
  // before its button can be pressed.
  world.Frames(1);
  ASSERT_TRUE(PressGui(world, "More bonus"));
  ASSERT_TRUE(world.Shown("NoInternetPanel"));
  world.Press("CloseInternetPanel");
  EXPECT_FALSE(world.Shown("NoInternetPanel"));
}

}  // namespace
}  // namespace sv::test
