// Decks: the pile built from the items, pops, the shuffle, and the standard 52 cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_deck.h"
#include "cards/deck_standard.h"
#include "card_world.h"
#include "platform/random.h"

namespace sv::test {
namespace {

using Decks = CardWorld;

// Gives text and suit, such as "K Club", so a failed check prints a readable card instead of a
// pointer. A null card reads "none".
std::string Name(const std::shared_ptr<const CardDef>& def) { return def ? def->Text + " " + def->Symbol : "none"; }

// Atlas and stock must be set before Initialize, because the cards it creates refer to both.
DeckStandard& MakeStandard(CardWorld& w) {
  auto& deck = w.engine->CreateObject("Deck").AddComponent<DeckStandard>();
  deck.Atlas = w.atlas->RefTo(w.atlas);
  deck.Stock = w.stock->RefTo(w.stock);
  deck.Initialize();
  return deck;
}

TEST_F(Decks, StandardDeckHoldsFiftyTwoCardsInSuitOrder) {
  DeckStandard& deck = MakeStandard(*this);
  EXPECT_EQ(Logged(), std::vector<std::string>{"Atlas = Atlas"});
  ASSERT_EQ(deck.m_itemList.size(), 52u);
  const char* suits[] = {"Heart", "Spade", "Diamond", "Club"};
  const char* prefixes[] = {"H-", "S-", "D-", "C-"};
  const char* texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  const char* courts[] = {"Jack", "Queen", "King"};
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r) {
      // Items lie suit by suit, 13 to a suit: the queen of spades has s = 1 and r = 11, so she is
      // item 24.
      const CardDeck::DeckItem& item = deck.m_itemList[13 * s + r];
      ASSERT_TRUE(item.Card);
      EXPECT_EQ(item.Count, 1);
      EXPECT_EQ(item.Card->Symbol, suits[s]);
      EXPECT_EQ(item.Card->Text, texts[r]);
      // Ace to ten carry a pip pattern of 1 to 10 and no picture. Courts have pattern 0 and a
      // prefixed picture name, so r = 12 in Heart gives "H-King".
      EXPECT_EQ(item.Card->Pattern, r < 10 ? r + 1 : 0);
      EXPECT_EQ(item.Card->Image, r < 10 ? "" : std::string(prefixes[s]) + courts[r - 10]);
      EXPECT_FALSE(item.Card->FullImage);
      EXPECT_EQ(item.Card->Atlas.get(), atlas);
      EXPECT_EQ(item.Card->Stock.get(), stock);
    }
  EXPECT_TRUE(deck.m_cards.empty()) << "Initialize does not fill the pile";
}

TEST_F(Decks, UnshuffledPilePopsFromTheLastItem) {
  DeckStandard& deck = MakeStandard(*this);
  // Initialize fills the item list, while the pile stays empty until Reset; popping an empty pile
  // gives null rather than failing.
  EXPECT_EQ(deck.Pop(), nullptr) << "never reset: nothing to pop";
  deck.Reset();
  ASSERT_EQ(deck.m_cards.size(), 52u);
  EXPECT_EQ(Name(deck.Pop()), "K Club");
  EXPECT_EQ(Name(deck.Pop()), "Q Club");
  std::shared_ptr<const CardDef> last;
  // Two cards are already gone, so these 50 pops take the rest and the last one is item 0, the ace
  // of hearts.
  for (int i = 0; i < 50; ++i) last = deck.Pop();
  EXPECT_EQ(Name(last), "A Heart");
  EXPECT_EQ(deck.Pop(), nullptr);
  EXPECT_EQ(deck.Pop(), nullptr);
  EXPECT_TRUE(deck.m_cards.empty());
}

TEST_F(Decks, ResetRepeatsItemsByTheirCount) {
  CardDeck& deck = engine->CreateObject("Deck").AddComponent<CardDeck>();
  auto a = std::make_shared<const CardDef>(Ref<CardAtlas>{}, Ref<CardStock>{}, "A", "Heart", 1);
  auto b = std::make_shared<const CardDef>(Ref<CardAtlas>{}, Ref<CardStock>{}, "2", "Club", 2);
  // A count of 3 puts the same shared definition into the pile three times, and a count of 0 adds
  // nothing, which leaves 3 + 1 + 0 = 4 cards.
  deck.m_itemList = {{3, a}, {1, b}, {0, a}};
  deck.Reset();
  EXPECT_EQ(deck.m_cards, (std::vector<std::shared_ptr<const CardDef>>{a, a, a, b}));
  deck.Reset();
  EXPECT_EQ(deck.m_cards.size(), 4u) << "a reset starts from an empty pile";
}

TEST_F(Decks, ShuffleSwapsEachPositionWithADrawnOne) {
  DeckStandard& deck = MakeStandard(*this);
  deck.Reset();
  std::vector<std::shared_ptr<const CardDef>> expected = deck.m_cards;
  Random reference(77), random(77);
  // Two generators with the same seed give the same numbers, so the expected pile can be built
  // here step by step. The test fixes the exact sequence: one draw per position, in rising order,
  // over the whole pile of 52. Changing the range, order or number of draws in Shuffle breaks it.
  for (int32_t i = 0; i < 52; ++i) std::swap(expected[i], expected[reference.Range(0, 52)]);
  deck.Shuffle(random);
  EXPECT_EQ(deck.m_cards, expected);
  std::vector<std::string> names;
  for (const auto& c : deck.m_cards) names.push_back(Name(c));
  std::sort(names.begin(), names.end());
  // After sorting, equal names would be neighbours, so unique returns the end just when no card
  // was doubled or lost.
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "still 52 different cards";
}

TEST_F(Decks, ShufflingZeroOrOneCardChangesNothing) {
  CardDeck& deck = engine->CreateObject("Deck").AddComponent<CardDeck>();
  Random random(5);
  // The pile was never filled, so the shuffle has to cope with a size of zero.
  deck.Shuffle(random);
  EXPECT_TRUE(deck.m_cards.empty());
  auto only = std::make_shared<const CardDef>(Ref<CardAtlas>{}, Ref<CardStock>{}, "A", "Heart", 1);
  deck.m_itemList = {{1, only}};
  deck.Reset();
  // Without an argument the deck uses a generator not passed in by the test; with one card the
  // result is the same whatever it draws.
  deck.Shuffle();
  EXPECT_EQ(deck.m_cards, (std::vector<std::shared_ptr<const CardDef>>{only}));
}

}  // namespace
}  // namespace sv::test
