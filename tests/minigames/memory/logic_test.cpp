// The memory game played through pointer presses on a table built in code: the first picture
// with three face-up cards wins its value, the tries are counted, the log lines and the result
// text are written, and input stops at the end.
#include "memory_table.h"
#include "profile/bonus_holders.h"

namespace sv::test {
namespace {

// Presses alternate between two pictures, so picture 0 stands at two open cards when picture 1
// opens its third. That is the fifth press, hence 5 tries and values[1] = 20.
TEST(MemoryLogic, TheFirstPictureToReachThreeWinsItsValue) {
  MemoryTable table({10, 20, 50});
  const auto zeros = table.CardsOf(0), ones = table.CardsOf(1);
  table.Press(*zeros[0]);
  table.Press(*ones[0]);
  table.Press(*zeros[1]);
  table.Press(*ones[1]);
  // Taking the log here drops the lines written so far, so the comparison at the end sees just
  // what the winning press wrote.
  table.Log();
  table.Press(*ones[2]);
  EXPECT_EQ(table.logic().winScore, 20);
  EXPECT_EQ(table.logic().nroftries, 5);
  EXPECT_EQ(table.logic().numMatchedCards, 3);
  EXPECT_FLOAT_EQ(MemoryScore::coins(table.engine()), 20);
  EXPECT_EQ(table.ResultText(), "20 coins");
  const auto log = table.Log();
  // The whole list is compared, so an additional line or a changed order fails as well as a
  // changed text.
  EXPECT_EQ(log, (std::vector<std::string>{"Broj karata koje se poklapaju: 3", "Game has ended, number of tries: 5",
                                           "dobili ste: 20"}));
  // The two open cards of picture 0 must not count as winners, although they are face up too.
  for (MemoryCard* c : table.cards()) EXPECT_EQ(c->winner, c->cardnumber == 1) << "card of picture " << c->cardnumber;
}

// Every press hits the same picture, so this is the shortest possible game. The table is built
// with the end panel hidden and the prompt showing, and the end has to swap the two.
TEST(MemoryLogic, ThreeOfAKindFirstEndsOnTheThirdTry) {
  MemoryTable table({10, 20, 50});
  for (MemoryCard* c : table.CardsOf(2)) table.Press(*c);
  EXPECT_EQ(table.logic().nroftries, 3);
  EXPECT_EQ(table.logic().winScore, 50);
  EXPECT_TRUE(table.engine().Find("endtexton"));
  EXPECT_FALSE(table.engine().Find("StartText"));
}

// Six cards can be open without a three only as two of each picture, so the seventh must complete
// one. Seeds 1 to 12 give seed % 3 each value four times, so each picture gets to be the one that
// wins; seed 4, for example, completes picture 1 and pays 20.
TEST(MemoryLogic, ThreePicturesEndByTheSeventhCardWhateverTheOrder) {
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    MemoryTable table({10, 20, 50}, seed);
    // The worst order: two of each picture first, then any card completes a three.
    for (int32_t pass = 0; pass < 2; ++pass)
      for (int32_t number = 0; number < 3; ++number) {
        // The pass number picks the card within its picture: the first cards of all three pictures
        // are turned, then the second ones.
        table.Press(*table.CardsOf(number)[static_cast<size_t>(pass)]);
      }
    EXPECT_EQ(table.logic().winScore, 0) << "no three yet after six cards";
    // Index 2 is the one card of the picture that both passes left face down, so this press does
    // turn a card.
    table.Press(*table.CardsOf(static_cast<int32_t>(seed % 3))[2]);
    EXPECT_EQ(table.logic().nroftries, 7);
    const int32_t values[] = {10, 20, 50};
    EXPECT_EQ(table.logic().winScore, values[seed % 3]);
    EXPECT_TRUE(table.Logged("Game has ended, number of tries: 7"));
  }
}

// Each part makes a press that must leave the count or the card unchanged: a card already open, an
// empty spot, a card out of reach, and a card pressed after the end.
TEST(MemoryLogic, PressesThatTurnNothing) {
  MemoryTable table({10, 20, 50});
  MemoryCard& card = *table.CardsOf(0)[0];
  table.Press(card);
  table.Press(card);
  EXPECT_EQ(table.logic().nroftries, 1) << "a face-up card is not turned again";
  table.PressAt({40, 0, 40});
  EXPECT_EQ(table.logic().nroftries, 1) << "a press on nothing";
  GameObject& far = table.engine().CreateObject("FarCard");
  // The camera stands at height 10 and looks straight down, so this card lies 210 units away,
  // though its collider is right under the pointer.
  far.SetPosition({40, -200, 40});
  far.AddComponent<BoxCollider>().size = {1, 1, 1};
  far.AddComponent<MemoryCard>();
  table.engine().Step();
  table.PressAt({40, -200, 40});
  EXPECT_FALSE(far.GetComponent<MemoryCard>()->selected) << "beyond the ray's 100 units";
  // The first of these cards is already open and its press is ignored; the other two complete the
  // three and end the game.
  for (MemoryCard* c : table.CardsOf(0)) table.Press(*c);
  const int32_t tries = table.logic().nroftries;
  table.Press(*table.CardsOf(1)[0]);
  EXPECT_EQ(table.logic().nroftries, tries) << "presses after the end";
  EXPECT_FALSE(table.CardsOf(1)[0]->selected);
}

// The reveal runs on a clock from the winning press, so the checks sit just before and just after
// the first second and then follow the turns to their end.
TEST(MemoryLogic, TheRevealGreysTheLosersAndTurnsTheRestOneByOne) {
  MemoryTable table({10, 20, 50});
  for (MemoryCard* c : table.CardsOf(1)) table.Press(*c);
  // Counts the cards whose turn clip is playing at this moment, not the cards turned so far.
  auto turning = [&] {
    int n = 0;
    for (MemoryCard* c : table.cards()) n += c->gameObject().GetComponent<Animation>()->IsPlaying("Flip_show") ? 1 : 0;
    return n;
  };
  const Color white{1, 1, 1, 1};
  // The last press already ran its release frame, so these 57 frames stop just short of one second
  // and the next 6 carry the game past it.
  table.Seconds(0.95);
  for (MemoryCard* c : table.cards()) EXPECT_EQ(c->FaceColor().a, white.a) << "nothing changes during the first second";
  table.Seconds(0.1);
  for (MemoryCard* c : table.cards()) {
    const Color expected = c->winner ? white : Color{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(c->FaceColor().r, expected.r);
    EXPECT_EQ(c->FaceColor().a, expected.a);
  }
  EXPECT_EQ(turning(), 1) << "the first face-down card turns at 1 s";
  // Six face-down cards, 0.3 s apart; each turn lasts 0.4 s.
  int started = 0;
  // The sixth card starts 5 x 0.3 = 1.5 s after the first and needs 0.4 s, so 180 frames see every
  // turn finish.
  for (int frame = 0; frame < 60 * 3; ++frame) {
    table.engine().Step();
    started = std::max(started, turning());
  }
  // The second turn starts at 0.3 s, before the first ends at 0.4 s, but the third starts only at
  // 0.6 s.
  EXPECT_EQ(started, 2) << "at most two overlap: 0.3 s apart, 0.4 s long";
  for (MemoryCard* c : table.cards()) {
    // A finished turn rests at 180 degrees; the bound of 179 leaves room for rounding in the
    // rotation.
    EXPECT_EQ(c->gameObject().transform.localRotation.EulerAngles().z > 179, true) << "every card ends face up";
    EXPECT_EQ(c->selected, c->cardnumber == 1) << "revealed cards are not selected";
    // A dimmed face is see-through: the back behind it must not be drawn through it.
    for (const auto& material : c->gameObject().GetComponent<MeshRenderer>()->materials)
      EXPECT_TRUE(material->cullBackFaces) << "only the side that is up is drawn";
  }
}

// Calls the pair operations directly on two open cards of different pictures, since ordinary
// presses end a game by threes.
TEST(MemoryLogic, PairOperationsKeptForBindings) {
  MemoryTable table({10, 20, 50});
  table.Press(*table.CardsOf(0)[0]);
  table.Press(*table.CardsOf(1)[0]);
  table.logic().CardsNotMatching();
  EXPECT_FALSE(table.CardsOf(0)[0]->selected);
  EXPECT_FALSE(table.CardsOf(1)[0]->selected);
  // With the count set to 2, the first CardsMatching leaves one set and the second uses up the
  // last one, which ends the game.
  table.logic().SetSetsOfCards(2);
  table.logic().CardsMatching();
  EXPECT_EQ(table.logic().setsofcards, 1);
  table.Seconds(0.6);
  // Nine cards were dealt and cards() skips those that are gone, so 9 - 2 = 7. Of the six cards of
  // pictures 0 and 1, four are left.
  EXPECT_EQ(table.cards().size(), 7u);
  EXPECT_EQ(table.CardsOf(0).size() + table.CardsOf(1).size(), 4u) << "the two cards left the table";
  table.logic().CardsMatching();
  EXPECT_TRUE(table.Logged("Game has ended, number of tries: 2")) << "the last set ends the game";
}

}  // namespace
}  // namespace sv::test
