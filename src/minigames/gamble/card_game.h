#pragma once
// CardGame: the red/black card gamble of the scene "Blackjack". The win of the last spin is the
// stake; before each card the player guesses its colour (a right guess doubles the stake) or its
// suit (quadruples it). A wrong guess loses everything and returns to the slot after 2 seconds;
// "collect" returns with the stake at any time. The table keeps the names of the blackjack table
// it grew from (dealer and player rows, the three messages), and their hand totals.
#include <array>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_deck.h"
#include "minigames/gamble/guess_moments.h"
#include "platform/component.h"
#include "platform/rendering.h"
#include "profile/bonus_holders.h"

namespace sv {

class CardGame final : public Component {
  SV_COMPONENT(CardGame)
 public:
  enum class GameState : int32_t { Invalid = 0, Started = 1, PlayerBusted = 2, Resolving = 3, DealerWins = 4,
                                   PlayerWins = 5, NobodyWins = 6 };
  static constexpr float FlyTime = 0.5f;
  static constexpr float DealTime = 0.35f;
  static constexpr float DealFlight = 0.5f;       // seconds a dealt card flies
  static constexpr float LossReturnSeconds = 2;   // a lost gamble goes back to the slot after this
  static constexpr float CameraAspect = 0.5859375f;

  Ref<CardDeck> Deck;             // dealt cards become children of its object
  std::vector<Ref<Card>> m_dealer;  // every gamble card is dealt to this row
  std::vector<Ref<Card>> m_player;
  Ref<GameObject> PlayerWins;     // "MessagePlayerWins", holds the win caption
  Ref<GameObject> Camera;         // "Main Camera"
  Ref<GameObject> DealerWins;     // "MessageDealerWins", carries the losing sound
  Ref<GameObject> NobodyWins;     // "MessageTie"
  Ref<GameObject> DefOkvir;       // its sprite frames every dealt card
  Ref<Card> lastCard;             // the card dealt last
  std::string selectedColor;      // "red" or "black"
  std::string selectedSymbol;     // "Spade", "Heart", "Diamond" or "Club"
  Ref<TextMesh> WinCoinsText;     // shows the stake
  Ref<TextMesh> WinDealerText;    // shown once the player has lost
  Ref<AudioSource> winSound;      // played on a right guess
  Ref<AudioSource> dealSound;     // played as a card leaves the deck
  Ref<GuessMoments> moments;      // the win's and the loss's moments on the table; may be unset
  GameState m_state = GameState::Invalid;
  std::array<Ref<GameObject>, 3> Buttons;  // "Button1", "Button2", "Button3"
  bool lose = false;              // lost: every button now collects
  BetScore betScore;              // its tempCoins receives the stake at start
  float coins = 0;                // the current stake
  std::string winsText;           // the win caption as authored, read at start
  Ref<GameObject> deckPlane;      // "Deck-Plane": cards start from its position with its scale

  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;

  // The entry of every table button; messages outside the table are ignored.
  void OnButton(std::string msg);
  void RedButton();
  void BlackButton();
  void PikButton();
  void HercButton();
  void KaroButton();
  void TrefButton();
  // Hands the stake back through BetScore and loads the slot scene.
  void Back();
  // Deals the next card; the first deal of a visit clears the table and shuffles a fresh deck.
  void OnHitMe();
  void HitDealer();
  void HitPlayer();

  // Blackjack values: 0 for no card, 10 for court cards, 11 for an ace, else the pip count.
  static int32_t Value(const Card* card);
  // A hand's total, aces counted 11 while the total stays below 22.
  static int32_t GetScore(const std::vector<Ref<Card>>& cards);
  int32_t GetDealerScore() const { return GetScore(m_dealer); }
  int32_t GetPlayerScore() const { return GetScore(m_player); }
  static std::string GetCardColor(const Card* card);
  static std::string GetCardSymbol(const Card* card);

  void ShowMessage(const std::string& msg);
  void UpdateText();
  // "SYMBOL TEXT" of the last dealt card ("Heart 10"), or "none".
  std::string LastCardName() const;

 private:
  void CheckColor();
  void CheckSymbol();
  void Guess(bool right, float factor);
  void Lose();
  // No stake to play with (zero, negative or not a number): back with nothing.
  void ReturnNothing();
  Task ReturnAfterLoss();
  // A new card object under the deck, built at once at the deck plane; nullptr when the deck is dry.
  Card* DealCard(std::vector<Ref<Card>>& row, bool deckScale);
  void ClearTable();
  AudioSource* tableSound() const;
  bool stakeUsable() const { return coins > 0; }
  bool returning_ = false;
};
SV_ENUM_NAMES(CardGame::GameState, "Invalid", "Started", "PlayerBusted", "Resolving", "DealerWins", "PlayerWins",
              "NobodyWins")

}  // namespace sv
