// The card gamble: stakes after right and wrong guesses, the loss and its timed return, the
// deal order, an empty deck, bad stakes and the blackjack totals.
#include <gtest/gtest.h>

#include "gamble_table.h"

namespace sv::test {
namespace {

// Plays the card gamble through the GambleTable fixture: Enter opens the table with a stake,
// StackDeck arranges the pile and Press sends a button's message. StackDeck follows Enter and
// lists its cards bottom first, so the last one listed is dealt first. The tests then read the
// stake, the dealt cards and the messages shown. A return to the slot shows up after a further
// engine step, in slotLoads and handedBack. Seconds are turned into frames at 60 a second, rounded
// to the nearest.
int FramesFor(float seconds) { return static_cast<int>(seconds * 60 + 0.5f); }

TEST_F(GambleTable, StartTakesTheStakeAndHidesTheMessages) {
  Enter(50);
  EXPECT_FLOAT_EQ(game->coins, 50);
  EXPECT_FLOAT_EQ(game->betScore.tempCoins, 50);
  EXPECT_EQ(game->m_state, CardGame::GameState::Invalid);
  // The trailing space belongs to the caption, since the stake is appended to it to make "YOU WIN
  // 50".
  EXPECT_EQ(game->winsText, "YOU WIN ");
  EXPECT_EQ(game->WinCoinsText->text, "50");
  EXPECT_EQ(game->PlayerWins->GetComponent<TextMesh>()->text, "YOU WIN 50");
  EXPECT_FALSE(game->PlayerWins->activeSelf());
  EXPECT_FALSE(game->DealerWins->activeSelf());
  EXPECT_FALSE(game->NobodyWins->activeSelf());
  EXPECT_FALSE(game->WinDealerText->gameObject().activeSelf());
  EXPECT_TRUE(game->winSound->mute) << "the start-up win sound is silent";
  EXPECT_TRUE(game->gameObject().GetComponent<AudioSource>()->isPlaying()) << "the table's background sound";
  EXPECT_EQ(deck->m_itemList.size(), 52u);
  EXPECT_TRUE(game->Buttons[2]) << "Button3 found";
}

TEST_F(GambleTable, RightGuessesDoubleAndQuadrupleThenCollect) {
  Enter(50);
  StackDeck({{"2", "Spade"}, {"7", "Heart"}});  // a heart on top, then a spade
  Press("red");
  EXPECT_FLOAT_EQ(game->coins, 100);
  EXPECT_EQ(game->LastCardName(), "Heart 7");
  EXPECT_FALSE(game->winSound->mute);
  // A suit guess pays four times the stake where a colour pays twice: 50 * 2 = 100, then 100 * 4 =
  // 400.
  Press("pik");
  EXPECT_FLOAT_EQ(game->coins, 400);
  EXPECT_EQ(game->LastCardName(), "Spade 2");
  EXPECT_EQ(game->WinCoinsText->text, "400");
  EXPECT_EQ(game->PlayerWins->GetComponent<TextMesh>()->text, "YOU WIN 400");
  Press("collect");
  engine->Step();
  EXPECT_EQ(slotLoads, 1);
  EXPECT_FLOAT_EQ(handedBack, 400);
}

TEST_F(GambleTable, EachGuessIsJudgedAgainstItsCard) {
  struct Case {
    std::string message;
    std::pair<std::string, std::string> card;
    float stake;  // after the guess; 0 is a loss
  };
  // From a stake of 10 a right colour makes 20 and a right suit 40. The suit words are pik for
  // spades, herc for hearts, karon for diamonds and tref for clubs. The last two rows have the
  // right colour but the wrong suit, and still lose.
  const Case cases[] = {
      {"red", {"9", "Diamond"}, 20},   {"red", {"9", "Club"}, 0},      {"black", {"Q", "Spade"}, 20},
      {"black", {"A", "Heart"}, 0},    {"pik", {"K", "Spade"}, 40},    {"herc", {"3", "Heart"}, 40},
      {"karon", {"J", "Diamond"}, 40}, {"tref", {"10", "Club"}, 40},   {"karon", {"J", "Heart"}, 0},
      {"tref", {"5", "Spade"}, 0},
  };
  for (const Case& c : cases) {
    Enter(10);
    StackDeck({c.card});
    Press(c.message);
    EXPECT_FLOAT_EQ(game->coins, c.stake) << c.message << " on " << c.card.second << " " << c.card.first;
    EXPECT_EQ(game->lose, c.stake == 0) << c.message;
    EXPECT_EQ(game->LastCardName(), c.card.second + " " + c.card.first);
  }
}

TEST_F(GambleTable, ALossShowsTheDealerAndReturnsNothingAfterTwoSeconds) {
  Enter(40);
  StackDeck({{"4", "Club"}});
  Press("red");
  EXPECT_TRUE(game->lose);
  EXPECT_FLOAT_EQ(game->coins, 0);
  EXPECT_TRUE(game->WinDealerText->gameObject().activeSelf());
  EXPECT_FALSE(game->WinCoinsText->gameObject().activeSelf());
  EXPECT_FALSE(game->PlayerWins->activeSelf());
  EXPECT_FALSE(game->gameObject().GetComponent<AudioSource>()->isPlaying()) << "the background stops";
  EXPECT_TRUE(game->DealerWins->GetComponent<AudioSource>()->isPlaying()) << "the losing sound";
  // FramesFor(2) is 120, so 118 steps stop just short of the return and 3 more pass it. The margin
  // keeps the test from depending on the exact frame.
  for (int i = 0; i < FramesFor(2) - 2; ++i) engine->Step();
  EXPECT_EQ(slotLoads, 0) << "still at the table just before 2 s";
  for (int i = 0; i < 3; ++i) engine->Step();
  EXPECT_EQ(slotLoads, 1);
  EXPECT_FLOAT_EQ(handedBack, 0);
}

TEST_F(GambleTable, AfterALossEveryButtonCollectsAtOnce) {
  for (const char* message : {"red", "herc", "collect", "black"}) {
    Enter(40);
    // The counter is cleared for each round, so the 1 expected below belongs to this message
    // alone.
    slotLoads = 0;
    StackDeck({{"4", "Club"}});
    Press("red");
    const size_t dealt = game->m_dealer.size();
    Press(message);
    EXPECT_EQ(game->m_dealer.size(), dealt) << message << " deals nothing after a loss";
    // One step is far less than the two seconds of the timed return, so a load here comes from the
    // button.
    engine->Step();
    EXPECT_EQ(slotLoads, 1) << message;
    EXPECT_FLOAT_EQ(handedBack, 0);
  }
}

TEST_F(GambleTable, TheFirstGuessShufflesAndLaterGuessesDrawFromThatPile) {
  Enter(10);
  // The deck is not stacked here, so this guess has to start the game and shuffle by itself.
  Press("red");
  ASSERT_EQ(game->m_dealer.size(), 1u);
  EXPECT_EQ(game->m_state, CardGame::GameState::Started);
  EXPECT_EQ(deck->m_cards.size(), 51u);
  EXPECT_NE(game->LastCardName(), "Club K") << "shuffled (the unshuffled top is the king of clubs)";
  // After a loss the next button collects and deals nothing, so there would be no second card to
  // compare.
  if (game->lose) GTEST_SKIP() << "this seed loses the first guess";
  // The top card is noted before the guess; a reshuffle would almost surely deal another one.
  // Whether "black" is right does not matter here.
  const auto next = NextCard();
  Press("black");
  EXPECT_EQ(game->LastCardName(), next->Symbol + " " + next->Text) << "no reshuffle";
  EXPECT_EQ(deck->m_cards.size(), 50u);
}

TEST_F(GambleTable, DealtCardsFlyFromTheDeckPlaneToTheDealerRow) {
  Enter(10);
  // All three cards are black, so each "black" is right and the round stays open for the next
  // deal.
  StackDeck({{"2", "Club"}, {"3", "Spade"}, {"4", "Club"}});
  for (int n = 0; n < 3; ++n) {
    Press("black");
    Card& card = *game->m_dealer.back();
    EXPECT_EQ(card.gameObject().name(), "Card");
    EXPECT_EQ(card.gameObject().parent(), &deck->gameObject());
    EXPECT_TRUE(card.m_built);
    EXPECT_TRUE(card.m_flying);
    EXPECT_GT(card.vertexCount(), 0);
    EXPECT_EQ(card.m_flySource, game->deckPlane->position());
    EXPECT_EQ(card.gameObject().transform.localScale, (Vec3{0.8f, 0.8f, 1}));
    // Each card lies 0.4 to the right of the last and 0.01 nearer the viewer: x is -2, -1.6 and
    // -1.2. The vectors are compared exactly, so regrouping this float arithmetic could break the
    // match through rounding.
    const Vec3 expected{0.8f * static_cast<float>(n) * 0.5f - 2, 2.5f, static_cast<float>(n) * -0.01f};
    EXPECT_EQ(card.m_flyTarget, expected);
    EXPECT_FLOAT_EQ(card.m_flyDuration, 0.5f);
    GameObject* frame = card.gameObject().FindChild("Okvir");
    ASSERT_NE(frame, nullptr);
    // Half of the 0.01 between cards: the frame lies in front of its own card and behind the next
    // one.
    EXPECT_EQ(frame->transform.localPosition, (Vec3{0, 0, -0.005f}));
    EXPECT_EQ(frame->GetComponent<SpriteRenderer>()->sprite.name, "card_frame");
  }
  // The flight of 0.5 s takes 30 frames, so 31 steps bring the last card to its target.
  for (int i = 0; i < 31; ++i) engine->Step();
  EXPECT_FALSE(game->m_dealer.back()->m_flying);
  EXPECT_EQ(game->m_dealer.back()->gameObject().position(), game->m_dealer.back()->m_flyTarget);
}

TEST_F(GambleTable, ALongRunOfRightGuessesKeepsTheDealerRowShortOfTheDeck) {
  // The deck plane stands at x = 2 with scale 0.8: places 0.4 apart from x = -2, the last one at
  // 1.6 (one step short of the deck's centre). Cards past it land there, each nearer the viewer.
  Enter(1);
  StackDeck({});
  // Fourteen cards go past the ten places: cards 10 to 13 share x = 1.6 with card 9, and only z
  // still changes.
  for (int n = 0; n < 14; ++n) {
    Press(ColourOf(*NextCard()));
    ASSERT_FALSE(game->lose) << n;
    const Vec3 target = game->m_dealer.back()->m_flyTarget;
    EXPECT_FLOAT_EQ(target.x, std::min(n, 9) * 0.4f - 2) << n;
    EXPECT_FLOAT_EQ(target.z, n * -0.01f) << n;
  }
}

TEST_F(GambleTable, AnEmptyDeckDealsNothingAndTheLastCardIsJudgedAgain) {
  Enter(1);
  StackDeck({});
  // 52 right guesses, each read off the top of the pile before the guess.
  for (int i = 0; i < 52; ++i) {
    const auto next = NextCard();
    ASSERT_TRUE(next);
    Press(ColourOf(*next));
    ASSERT_FALSE(game->lose) << i;
  }
  // Doubling a stake of 1 gives powers of two, which a float holds exactly, so no rounding builds
  // up over 52 guesses.
  EXPECT_FLOAT_EQ(game->coins, std::ldexp(1.0f, 52));
  EXPECT_TRUE(deck->m_cards.empty());
  const std::string last = game->LastCardName();
  EXPECT_EQ(last, "Heart A") << "the unshuffled pile ends with the ace of hearts";
  Press("red");  // no card: judged against the ace of hearts again
  // Nothing was dealt, yet the guess still counts: the stake doubles once more below, and a wrong
  // colour can still lose it.
  EXPECT_EQ(game->m_dealer.size(), 52u);
  EXPECT_EQ(game->LastCardName(), last);
  EXPECT_FLOAT_EQ(game->coins, std::ldexp(1.0f, 53));
  Press("black");
  EXPECT_TRUE(game->lose);
}

TEST_F(GambleTable, UnknownMessagesAndLoseDoNothing) {
  Enter(30);
  // This call empties the log of what entering the table wrote, so the next one returns just the
  // four lines below.
  Logged();
  for (const char* message : {"lose", "hit", "", "RED"}) game->OnButton(message);
  EXPECT_EQ(Logged(), (std::vector<std::string>{"OnButton = lose", "OnButton = hit", "OnButton = ", "OnButton = RED"}));
  EXPECT_TRUE(game->m_dealer.empty());
  EXPECT_FLOAT_EQ(game->coins, 30);
  engine->Step();
  EXPECT_EQ(slotLoads, 0);
}

TEST_F(GambleTable, AStakeOfNothingPlaysNothing) {
  // NaN compares false with everything, so a plain test for a stake of zero or less would let it
  // through. A negative stake must come back as 0, not as a debt.
  for (float stake : {0.0f, -25.0f, std::nanf("")}) {
    Enter(stake);
    slotLoads = 0;
    Press("red");
    EXPECT_TRUE(game->m_dealer.empty()) << stake;
    engine->Step();
    EXPECT_EQ(slotLoads, 1) << stake;
    EXPECT_FLOAT_EQ(handedBack, 0) << stake;
  }
}

TEST_F(GambleTable, HitPlayerDealsToThePlayerRowWithoutAFrame) {
  Enter(10);
  StackDeck({{"5", "Heart"}, {"6", "Heart"}});
  // HitPlayer is called directly because the message "hit" does nothing.
  game->HitPlayer();
  game->HitPlayer();
  ASSERT_EQ(game->m_player.size(), 2u);
  Card& second = *game->m_player[1];
  EXPECT_EQ(second.m_flyTarget, (Vec3{1.5f - 3, -0.15f - 3, -0.1f}));
  EXPECT_EQ(second.gameObject().FindChild("Okvir"), nullptr);
  EXPECT_EQ(second.gameObject().transform.localScale, (Vec3{1, 1, 1}));
  EXPECT_EQ(game->GetPlayerScore(), 11);
}

TEST_F(GambleTable, BlackjackTotals) {
  Enter(10);
  struct Case {
    std::vector<std::pair<std::string, std::string>> cards;  // dealt in this order
    int32_t total;
  };
  // An ace counts 11 until that would pass 21, then 1. So A A 9 is 11 + 1 + 9 = 21, and A 9 5 is 1
  // + 9 + 5 = 15 rather than 25. Totals over 21 are returned as they are, such as 1 + 6 + 9 + 9 =
  // 25.
  const Case cases[] = {
      {{{"A", "Heart"}, {"A", "Spade"}, {"9", "Club"}}, 21},
      {{{"A", "Heart"}, {"9", "Spade"}, {"5", "Club"}}, 15},
      {{{"K", "Heart"}, {"Q", "Spade"}}, 20},
      {{{"A", "Heart"}, {"K", "Spade"}}, 21},
      {{{"9", "Heart"}, {"8", "Spade"}, {"7", "Club"}}, 24},
      {{{"A", "Heart"}, {"6", "Spade"}, {"9", "Club"}, {"9", "Diamond"}}, 25},
  };
  for (const Case& c : cases) {
    // Reversed because the pile is listed from the bottom, while the cases list cards in dealing
    // order.
    std::vector<std::pair<std::string, std::string>> stacked(c.cards.rbegin(), c.cards.rend());
    StackDeck(stacked);
    // The table is entered once for all cases, so the previous hand has to be cleared or it would
    // add to this total.
    game->m_player.clear();
    for (size_t i = 0; i < c.cards.size(); ++i) game->HitPlayer();
    EXPECT_EQ(game->GetPlayerScore(), c.total);
  }
  EXPECT_EQ(CardGame::Value(nullptr), 0);
  EXPECT_EQ(CardGame::GetScore({}), 0);
}

}  // namespace
}  // namespace sv::test
