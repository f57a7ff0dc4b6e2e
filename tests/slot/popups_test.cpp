// The three GUI popups: where they are drawn in the 480 x 800 design space, what each button
// does with and without a connection, and what raises them.
#include "bonus_helpers.h"

namespace sv::test {
namespace {

// Each value stands for one flag on the slot: doubleWin, isBoost or isOutOfMoney. The geometry
// test prints the number in its trace, so "popup 1" means Boost.
enum class Popup { DoubleWin, Boost, OutOfMoney };

// Sets the flag directly, without the spin count or the empty purse that raise it in play. It
// clears nothing, and the popup is drawn only once a frame has run.
void Raise(RidodEzora& slot, Popup popup) {
  if (popup == Popup::DoubleWin) slot.doubleWin = true;
  if (popup == Popup::Boost) slot.isBoost = true;
  if (popup == Popup::OutOfMoney) slot.isOutOfMoney = true;
}

// Reads back the flag that Raise sets. OutOfMoney is the fallback branch, so a new enumerator
// would read isOutOfMoney here while Raise set nothing for it.
bool Raised(const RidodEzora& slot, Popup popup) {
  return popup == Popup::DoubleWin ? slot.doubleWin : popup == Popup::Boost ? slot.isBoost : slot.isOutOfMoney;
}

TEST(Popups, EachButtonGrantsItsBoostOnlyWithAConnectionExceptTheGift) {
  struct Case {
    Popup popup;
    const char* button;
    bool connected;
    bool doublePayout, moreBonus, offerStaysEnabled, noInternetPanel;
    int videos;
    float coinsGained;
  };
  // Rows come in pairs, connected and offline. Offline, only the buttons that would grant a boost
  // open the no-internet panel; the two refusals act the same either way, and "Get Coins!"
  // requests its video and pays 500 in both.
  const Case cases[] = {
      {Popup::DoubleWin, "Watch Now!", true, true, false, true, false, 1, 0},
      {Popup::DoubleWin, "Watch Now!", false, false, false, true, true, 0, 0},
      {Popup::DoubleWin, "Not Now", true, false, false, true, false, 0, 0},
      {Popup::DoubleWin, "Not Now", false, false, false, true, false, 0, 0},
      {Popup::DoubleWin, "Don't Offer Again", true, false, false, false, false, 0, 0},
      {Popup::DoubleWin, "Don't Offer Again", false, false, false, false, false, 0, 0},
      {Popup::Boost, "Double Payout", true, true, false, true, false, 1, 0},
      {Popup::Boost, "Double Payout", false, false, false, true, true, 0, 0},
      {Popup::Boost, "More bonus", true, false, true, true, false, 1, 0},
      {Popup::Boost, "More bonus", false, false, false, true, true, 0, 0},
      {Popup::OutOfMoney, "Get Coins!", true, false, false, true, false, 1, 500},
      {Popup::OutOfMoney, "Get Coins!", false, false, false, true, false, 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << (c.connected ? " connected" : " offline"));
    // A new world per row keeps a boost or a disabled offer from one press out of the next row.
    SlotWorld world;
    RidodEzora& slot = world.Start();
    SetConnected(world, c.connected);
    Raise(slot, c.popup);
    world.Frames(1);
    // Read after the frame and before the press, so the later comparison measures the press alone.
    const float coins = world.profile().coins;
    ASSERT_TRUE(PressGui(world, c.button));
    EXPECT_FALSE(Raised(slot, c.popup));
    EXPECT_EQ(world.profile().doubleWinPayout, c.doublePayout);
    if (c.doublePayout) {
      EXPECT_NEAR(world.profile().doubleWinPayoutTimer, 300, 0.1);
    }
    EXPECT_EQ(world.profile().isMoreBonus, c.moreBonus);
    // This timer belongs to the more-bonus boost; a double payout must not show it.
    EXPECT_EQ(world.Shown("BoostTimer"), c.moreBonus);
    EXPECT_EQ(world.profile().doubleWinEnabled, c.offerStaysEnabled);
    EXPECT_EQ(world.Shown("NoInternetPanel"), c.noInternetPanel);
    EXPECT_EQ(AdsOf(world).videoRequests(), c.videos);
    EXPECT_EQ(world.profile().coins, coins + c.coinsGained);
    EXPECT_EQ(world.profile().fluxCoins, world.profile().coins);  // the gift jumps, it does not count
    // The button was drawn before the press, so another pass has to run before its absence means
    // anything.
    world.Frames(1);
    EXPECT_FALSE(GuiShows(world, "button", c.button));
  }
}

TEST(Popups, ThePopupsLieInTheDesignSpaceScaledToTheScreen) {
  struct Item {
    const char* kind;
    const char* text;
    Rect design;
  };
  struct Case {
    Popup popup;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {Popup::DoubleWin,
       {{"texture", "popup_double_win", {0, 0, 480, 800}},
        {"button", "Watch Now!", {90, 400, 120, 50}},
        {"button", "Not Now", {270, 400, 120, 50}},
        {"button", "Don't Offer Again", {160, 487, 160, 50}}}},
      {Popup::Boost,
       {{"box", "", {20, 20, 440, 760}},
        {"texture", "popup_boost", {40, 120, 400, 400}},
        {"button", "Double Payout", {310, 280, 120, 50}},
        {"button", "More bonus", {310, 380, 120, 50}}}},
      {Popup::OutOfMoney,
       {{"box", "", {20, 20, 440, 760}},
        {"texture", "popup_out_of_money", {20, 20, 440, 760}},
        {"button", "Get Coins!", {180, 430, 120, 50}}}},
  };
  // The first size keeps the design as it is, the second doubles it, and the third stretches the
  // axes unevenly by 1.5 and 1.25: "Not Now" at {270, 400, 120, 50} must land at {405, 500, 180,
  // 62.5}.
  for (const Vec2 screen : {Vec2{480, 800}, Vec2{960, 1600}, Vec2{720, 1000}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " popup " << static_cast<int>(c.popup));
      SlotWorld world;
      RidodEzora& slot = world.Start();
      world.engine().SetScreenSize(screen);
      Raise(slot, c.popup);
      world.Frames(1);
      const float sx = screen.x / 480, sy = screen.y / 800;
      const GuiItem* dim = GuiItemOf(world, "box", "");
      ASSERT_NE(dim, nullptr);  // the translucent box over the whole game comes first
      // The Boost and OutOfMoney panels are boxes too, so this exact match also tells the dimming
      // box from them.
      EXPECT_EQ(dim->rect, (Rect{0, 0, screen.x, screen.y}));
      for (const Item& item : c.items) {
        bool found = false;
        for (const GuiItem& drawn : GuiOf(world).LastPassItems()) {
          // The table's text is a caption for buttons and a picture name for textures, so either
          // field may match. The whole pass is searched because two boxes can share kind and text.
          if (drawn.kind != item.kind || (drawn.text != item.text && drawn.texture != item.text)) continue;
          const Rect want{item.design.x * sx, item.design.y * sy, item.design.w * sx, item.design.h * sy};
          if (std::abs(drawn.rect.x - want.x) < 0.01f && std::abs(drawn.rect.y - want.y) < 0.01f &&
              std::abs(drawn.rect.w - want.w) < 0.01f && std::abs(drawn.rect.h - want.h) < 0.01f)
            found = true;
        }
        EXPECT_TRUE(found) << item.kind << " " << item.text;
      }
    }
  }
}

TEST(Popups, SeveralPopupsShowAtOnceInTheirOrder) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // Set together before the frame, the flags carry no order of their own; the list below reflects
  // the drawing order, and no popup hides another.
  slot.isOutOfMoney = slot.isBoost = slot.doubleWin = true;
  world.Frames(1);
  std::vector<std::string> buttons;
  for (const GuiItem& item : GuiOf(world).LastPassItems())
    if (item.kind == "button") buttons.push_back(item.text);
  EXPECT_EQ(buttons, (std::vector<std::string>{"Watch Now!", "Not Now", "Don't Offer Again", "Double Payout",
                                               "More bonus", "Get Coins!"}));
}

TEST(Popups, TheOfferComesOnTheTenthSpinRequestAndDecliningForGoodStopsIt) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  for (int request = 1; request <= 9; ++request) {
    world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10}, {0, 0, 0}, 9);
    ASSERT_FALSE(slot.doubleWin) << request;
  }
  const float coins = world.profile().coins;
  world.Press("Spin");
  EXPECT_TRUE(slot.doubleWin);
  EXPECT_FALSE(slot.spinning);  // that request does not spin
  EXPECT_EQ(world.profile().coins, coins);
  ASSERT_TRUE(PressGui(world, "Don't Offer Again"));
  // Thirty more requests would reach the tenth three times over if the count went on or started
  // again.
  for (int request = 0; request < 30; ++request) {
    world.SpinFace({1, 2, 3, 1, 2, 3, 10, 10, 10}, {0, 0, 0}, 9);
    ASSERT_FALSE(slot.doubleWin) << request;
  }
}

TEST(Popups, TheBoostButtonAndAnEmptyPurseRaiseTheirPopups) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.Press("Boost");
  EXPECT_TRUE(slot.isBoost);
  EXPECT_TRUE(GuiShows(world, "texture", "popup_boost"));

  // The default bet is 9 lines at 1 coin, so 5 coins fall short. The boost popup is still up, and
  // the press gets through all the same.
  world.profile().coins = 5;
  world.Press("Spin");
  EXPECT_TRUE(slot.isOutOfMoney);
  EXPECT_FALSE(slot.spinning);
  ASSERT_TRUE(PressGui(world, "Get Coins!"));
  // 5 + 500: the refused spin took no bet.
  EXPECT_EQ(world.profile().coins, 505);
  EXPECT_EQ(world.TextOf("CoinText"), "505");
}

}  // namespace
}  // namespace sv::test
