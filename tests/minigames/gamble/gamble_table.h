/*
 * Each test gets a fresh engine world in which SetUp only registers two scenes; no object exists
 * until Enter loads the table scene, whose builder runs Build and fills game and deck. A test then
 * fixes the pile with StackDeck, guesses through Press, steps the engine if time has to pass, and
 * reads the game's state, slotLoads and handedBack. The stake goes in and comes back through the
 * same holder, BetScore::coins on the engine.
 */
#pragma once
// A card table built in code: a CardGame with its named children, a standard deck on one atlas
// texture, a stand-in "Reelhaven" scene that records the stake handed back.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/card_atlas.h"
#include "cards/card_stock.h"
#include "cards/deck_standard.h"
#include "minigames/gamble/card_game.h"
#include "minigames/gamble/game_button.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "platform/scene_registry.h"
#include "profile/bonus_holders.h"
#include "support/engine_world.h"

namespace sv::test {

struct GambleTable : ::testing::Test {
  EngineWorld world{EngineWorld::Setup{.gameData = false, .seed = 11}};
  // Must stay below world: members are initialised in declaration order, and this one binds to the
  // registry inside it.
  SceneRegistry& scenes = world.scenes;
  Engine* engine = nullptr;
  CardGame* game = nullptr;
  DeckStandard* deck = nullptr;
  int slotLoads = 0;
  // Starts at -1 so that a lost stake handed back as 0 can be told from a scene that never loaded.
  float handedBack = -1;

  void SetUp() override {
    // Builds no objects. It samples the holder at the moment of the load, so handedBack keeps the
    // stake of the latest load while slotLoads counts them all.
    scenes.Add({"Reelhaven", "", [this](Engine& e, const nlohmann::json&) {
                  ++slotLoads;
                  handedBack = BetScore::coins(e);
                }});
    scenes.Add({"Blackjack", "", [this](Engine& e, const nlohmann::json&) { Build(e); }});
    engine = &world.engine();
  }

  // Enters the table with `stake` in the holder, as the slot's win button does.
  void Enter(float stake) {
    // Set before the load, so that whatever reads the stake while the table is built or in its
    // first frame finds it.
    BetScore::coins(*engine) = stake;
    // ASSERT_TRUE returns from Enter alone: after a failed load the step is skipped but the
    // calling test goes on, with game and deck still null on a first entry.
    ASSERT_TRUE(engine->LoadSceneNow("Blackjack"));
    engine->Step();
  }

  // Runs on each load of the table scene and overwrites game and deck, so a pointer copied before
  // a reload no longer names the current table.
  void Build(Engine& e) {
    Engine::BuildScope scope(e);
    auto* atlas = &e.CreateObject("Atlas").AddComponent<CardAtlas>();
    // Nineteen ids share one texture: two card sides, four suits and thirteen values. "Paper" and
    // "Back" must match the names given to the stock below.
    for (const char* id : {"Paper", "Back", "Heart", "Spade", "Diamond", "Club", "A", "2", "3", "4", "5", "6", "7",
                           "8", "9", "10", "J", "Q", "K"})
      atlas->ShapeList.push_back({id, "atlas"});
    auto* stock = &e.CreateObject("Stock").AddComponent<CardStock>();
    stock->Paper = "Paper";
    stock->Back = "Back";
    stock->Size = {2.5f, 3.5f};
    stock->CornerSize = 0.3f;
    stock->Border = {0.4f, 0.4f};
    stock->DefaultMaterial = MakeMaterial();
    GameObject& table = e.CreateObject("Table");
    game = &table.AddComponent<CardGame>();
    table.AddComponent<AudioSource>().clip = {"table_ambience", 8};
    GameObject& deckObject = e.CreateObject("Deck");
    deck = &deckObject.AddComponent<DeckStandard>();
    deck->Atlas = atlas->RefTo(atlas);
    deck->Stock = stock->RefTo(stock);
    game->Deck = deck->RefTo(deck);
    // Hangs the object under Table. Press depends on this, since it looks for its button among
    // that object's children.
    auto child = [&](const char* name) -> GameObject& {
      GameObject& o = e.CreateObject(name);
      o.SetParent(&table, false);
      return o;
    };
    child("MessagePlayerWins").AddComponent<TextMesh>().text = "YOU WIN ";
    child("MessageDealerWins").AddComponent<AudioSource>().clip = {"gamble_lose", 1};
    child("MessageTie");
    child("DefOkvir").AddComponent<SpriteRenderer>().sprite.name = "card_frame";
    GameObject& plane = child("Deck-Plane");
    plane.transform.localPosition = {2, -1, 0};
    plane.transform.localScale = {0.8f, 0.8f, 1};
    auto& stakeText = child("WinCoinsText").AddComponent<TextMesh>();
    game->WinCoinsText = stakeText.RefTo(&stakeText);
    auto& lostText = child("WinDealerText").AddComponent<TextMesh>();
    game->WinDealerText = lostText.RefTo(&lostText);
    auto& win = child("WinSound").AddComponent<AudioSource>();
    win.clip = {"gamble_win", 1};
    game->winSound = win.RefTo(&win);
    // The two arrays pair by index, so index 3 makes ButtonPik send "pik". ButtonFor holds the
    // same pairs the other way round and must change with them.
    const char* names[] = {"Button1", "Button2", "Button3", "ButtonPik", "ButtonHerc", "ButtonKaro", "ButtonTref"};
    const char* messages[] = {"red", "black", "collect", "pik", "herc", "karon", "tref"};
    for (int i = 0; i < 7; ++i) child(names[i]).AddComponent<GameButton>().Message = messages[i];
  }

  // The card the next deal will show (the top of the pile).
  std::shared_ptr<const CardDef> NextCard() const { return deck->m_cards.empty() ? nullptr : deck->m_cards.back(); }
  // Presses the button whose message guesses `top` right (or wrong).
  void Press(const std::string& message) {
    // Calls the button's handler directly, with no pointer input and no frame step, so the guess
    // is already settled when this returns. Enter must have loaded the table first.
    engine->Find("Table")->FindChild(ButtonFor(message))->GetComponent<GameButton>()->OnPointerPress();
  }
  // A message not listed here falls through to ButtonTref, so a misspelt one presses that button
  // instead of failing.
  static std::string ButtonFor(const std::string& message) {
    if (message == "red") return "Button1";
    if (message == "black") return "Button2";
    if (message == "collect") return "Button3";
    if (message == "pik") return "ButtonPik";
    if (message == "herc") return "ButtonHerc";
    if (message == "karon") return "ButtonKaro";
    return "ButtonTref";
  }
  // Returns the same words that Button1 and Button2 send, so the result can go straight to Press:
  // a Diamond gives "red" and presses Button1.
  static std::string ColourOf(const CardDef& d) { return d.Symbol == "Heart" || d.Symbol == "Diamond" ? "red" : "black"; }
  static std::string SuitMessage(const std::string& symbol) {
    if (symbol == "Spade") return "pik";
    if (symbol == "Heart") return "herc";
    if (symbol == "Diamond") return "karon";
    return "tref";
  }
  // Skips the first guess's shuffle: the pile is the unshuffled deck with `top` (text, suit pairs)
  // moved onto it, the last one on top.
  void StackDeck(const std::vector<std::pair<std::string, std::string>>& top) {
    deck->Reset();
    // NextCard reads the back of the vector, so for {A, Spade}, {K, Heart} the king is dealt first
    // and the ace after it.
    for (const auto& [text, symbol] : top) {
      // The pair must name a card in the pile, since the iterator found is used directly.
      auto it = std::find_if(deck->m_cards.begin(), deck->m_cards.end(),
                             [&](const auto& d) { return d->Text == text && d->Symbol == symbol; });
      // The pointer is copied before the erase, which invalidates the iterator and drops the
      // pile's own hold on the card.
      auto card = *it;
      deck->m_cards.erase(it);
      deck->m_cards.push_back(card);
    }
    // Moving the state on is what keeps the first guess from shuffling away the order made above.
    game->m_state = CardGame::GameState::Started;
  }
  std::vector<std::string> Logged() { return engine->log().TakeRecent(); }
};

}  // namespace sv::test
