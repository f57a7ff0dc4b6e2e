// CardGame: start-up, the button table, guesses, the loss, the way back and the messages.
#include "minigames/gamble/card_game.h"

#include <cmath>

#include "cards/def_data.h"
#include "platform/engine.h"
#include "profile/coin_format.h"

namespace sv {
namespace {

// A missing child gives an empty Ref, which Show and the other users skip, so a table without that
// object still runs.
Ref<GameObject> Child(GameObject& parent, const char* name) {
  GameObject* child = parent.FindChild(name);
  return child ? child->ref() : Ref<GameObject>{};
}

void Show(const Ref<GameObject>& o, bool shown) {
  if (GameObject* object = o.get()) object->SetActive(shown);
}

// For a component reference the whole object is switched, not just the component. Ref<GameObject>
// arguments take the plain overload above.
template <typename T>
void Show(const Ref<T>& c, bool shown) {
  if (T* component = c.get()) component->gameObject().SetActive(shown);
}

}  // namespace

Task CardGame::OnFirstActivation() {
  m_state = GameState::Invalid;
  if (CardDeck* deck = Deck.get()) deck->Initialize();
  GameObject& self = gameObject();
  PlayerWins = Child(self, "MessagePlayerWins");
  DealerWins = Child(self, "MessageDealerWins");
  NobodyWins = Child(self, "MessageTie");
  DefOkvir = Child(self, "DefOkvir");
  deckPlane = Child(self, "Deck-Plane");
  const char* buttonNames[3] = {"Button1", "Button2", "Button3"};
  for (size_t i = 0; i < Buttons.size(); ++i) Buttons[i] = Child(self, buttonNames[i]);
  Show(PlayerWins, false);
  Show(DealerWins, false);
  Show(WinDealerText, false);
  Show(NobodyWins, false);
  // Muted because ShowMessage("Player") below plays this sound during start-up; Guess unmutes it
  // on the first right guess.
  if (AudioSource* sound = winSound.get()) sound->SetMute(true);
  // A working copy: guesses change this member, and Back writes it to BetScore.
  coins = BetScore::coins(engine());
  // A damaged or cheated stake plays for nothing.
  if (!std::isfinite(coins) || coins < 0) coins = 0;
  betScore.tempCoins = coins;
  // Must run before UpdateText, which overwrites the caption with winsText plus the stake.
  if (GameObject* caption = PlayerWins.get())
    if (const auto* text = caption->GetComponent<TextMesh>()) winsText = text->text;
  ShowMessage("Player");
  UpdateText();
  if (AudioSource* sound = tableSound()) sound->Play();
  // The type is written sv::Camera because the member named Camera hides it inside this class.
  if (GameObject* camera = Camera.get())
    if (auto* c = camera->GetComponent<sv::Camera>()) c->aspect = CameraAspect;
  co_return;
}

AudioSource* CardGame::tableSound() const { return gameObject().GetComponent<AudioSource>(); }

void CardGame::OnButton(std::string msg) {
  engine().log().Info("OnButton = " + msg);
  // After a loss any message collects, so a press during the wait returns at once with the zero
  // stake instead of dealing again.
  if (lose) msg = "collect";
  if (msg == "collect") return Back();
  if (msg == "red") return RedButton();
  if (msg == "black") return BlackButton();
  if (msg == "pik") return PikButton();
  if (msg == "herc") return HercButton();
  if (msg == "karon") return KaroButton();
  if (msg == "tref") return TrefButton();
  // "lose" and anything else: nothing.
}

void CardGame::RedButton() {
  selectedColor = "red";
  CheckColor();
}
void CardGame::BlackButton() {
  selectedColor = "black";
  CheckColor();
}
void CardGame::PikButton() {
  // CheckSymbol compares this string exactly with GetCardSymbol's result, so the spelling has to
  // match in all four suit handlers.
  selectedSymbol = "Spade";
  CheckSymbol();
}
void CardGame::HercButton() {
  selectedSymbol = "Heart";
  CheckSymbol();
}
void CardGame::KaroButton() {
  selectedSymbol = "Diamond";
  CheckSymbol();
}
void CardGame::TrefButton() {
  selectedSymbol = "Club";
  CheckSymbol();
}

// The guess is stored before the card is dealt, then compared with it. If lastCard is empty after
// the deal, the guess is dropped: no win, no loss, stake unchanged.
void CardGame::CheckColor() {
  if (!stakeUsable()) return ReturnNothing();
  OnHitMe();
  if (!lastCard) return;
  Guess(selectedColor == GetCardColor(lastCard.get()), 2);
}

void CardGame::CheckSymbol() {
  if (!stakeUsable()) return ReturnNothing();
  OnHitMe();
  if (!lastCard) return;
  Guess(selectedSymbol == GetCardSymbol(lastCard.get()), 4);
}

// Settles a guess by multiplying the whole stake: 500 becomes 1000 after a right colour (factor
// 2), then 4000 after a right suit (factor 4).
void CardGame::Guess(bool right, float factor) {
  if (!right) return Lose();
  ShowMessage("Player");
  // The win caption shows the new stake (it stays hidden until the first right guess).
  Show(PlayerWins, true);
  // ShowMessage has already called Play, but on the first win the source was still muted, so it is
  // unmuted and started again.
  if (AudioSource* sound = winSound.get()) {
    sound->SetMute(false);
    sound->Play();
  }
  coins *= factor;
  UpdateText();
  if (GuessMoments* shown = moments.get()) shown->OnWin();
}

void CardGame::Lose() {
  ShowMessage("Dealer");
  lose = true;
  if (AudioSource* sound = tableSound()) sound->Stop();
  // Cleared before the timed return starts, so that Back hands over 0 whether the timer or a
  // button press calls it.
  coins = 0;
  UpdateText();
  if (GameObject* dealer = DealerWins.get())
    if (auto* sound = dealer->GetComponent<AudioSource>()) sound->Play();
  if (GuessMoments* shown = moments.get()) shown->OnLoss();
  StartSequence(ReturnAfterLoss());
}

// Goes through Back, whose returning_ check makes this a no-op when a button has already left the
// table.
Task CardGame::ReturnAfterLoss() {
  co_await Seconds(LossReturnSeconds);
  Back();
}

// stakeUsable is false for zero, negative and NaN alike; setting 0 keeps such a value from being
// written back to BetScore.
void CardGame::ReturnNothing() {
  coins = 0;
  Back();
}

void CardGame::Back() {
  if (returning_) return;  // a button pressed during the timed return goes back only once
  returning_ = true;
  // Stored before the scene load is requested, so the stake is in place for the next scene.
  BetScore::coins(engine()) = coins;
  engine().LoadScene(DefData::mainScene);
}

// "Player" leaves the PlayerWins caption as it is, because start-up sends this message too; Guess
// shows the caption itself. Unknown messages hide all three captions.
void CardGame::ShowMessage(const std::string& msg) {
  if (msg == "Dealer") {
    Show(PlayerWins, false);
    Show(WinDealerText, true);
    Show(WinCoinsText, false);
    Show(NobodyWins, false);
  } else if (msg == "Player") {
    if (AudioSource* sound = winSound.get()) sound->Play();
    Show(DealerWins, false);
    Show(NobodyWins, false);
  } else if (msg == "Nobody") {
    Show(PlayerWins, false);
    Show(DealerWins, false);
    Show(NobodyWins, true);
  } else {
    Show(PlayerWins, false);
    Show(DealerWins, false);
    Show(NobodyWins, false);
  }
}

// The caption is rebuilt from winsText each time, never from its current text, so old amounts
// don't pile up in it.
void CardGame::UpdateText() {
  if (GameObject* caption = PlayerWins.get())
    if (auto* text = caption->GetComponent<TextMesh>()) text->text = winsText + FormatWhole(coins);
  if (TextMesh* text = WinCoinsText.get()) text->text = FormatWhole(coins);
}

// Also "none" for a card without a Definition, so Inspect can call this at any time.
std::string CardGame::LastCardName() const {
  const Card* card = lastCard.get();
  if (!card || !card->Definition) return "none";
  return card->Definition->Symbol + " " + card->Definition->Text;
}

void CardGame::Inspect(FieldVisitor& v) {
  v.Field("Deck", Deck);
  v.Field("Camera", Camera);
  v.Field("WinCoinsText", WinCoinsText);
  v.Field("WinDealerText", WinDealerText);
  v.Field("winSound", winSound);
  v.Field("dealSound", dealSound);
  v.Field("moments", moments);
  v.Field("coins", coins, kState);
  v.Field("lose", lose, kState);
  v.Field("m_state", m_state, kState);
  // This and dealtCards below are computed into locals for display, hence read-only: an edit would
  // not reach the table.
  std::string last = LastCardName();
  v.Field("lastCard", last, kReadOnly);
  v.Field("selectedColor", selectedColor, kState);
  v.Field("selectedSymbol", selectedSymbol, kState);
  v.Field("winsText", winsText, kState);
  int32_t dealt = static_cast<int32_t>(m_dealer.size());
  v.Field("dealtCards", dealt, kReadOnly);
}

}  // namespace sv
