// CardGame's dealing: a fresh shuffled deck on the first guess of a visit, then one card per
// guess from the same pile, each flying from the deck plane to its row and turning face up.
#include <algorithm>

#include "cards/card.h"
#include "minigames/gamble/card_game.h"
#include "platform/engine.h"

namespace sv {
namespace {

constexpr Vec3 kFrameOffset{0, 0, -0.005f};  // the frame sits just in front of its card
constexpr float kDealerRowStart = -2;

// The dealer row's cards lie half a card scale apart from x = -2, each a little in front of the
// one before. The row has room up to one step short of the deck's centre; the later cards of a
// long run of right guesses land on its last place, on top, so that none leaves the table.
int DealerRowLastPlace(float step, float deckX) {
  return std::max(0, static_cast<int>((deckX - kDealerRowStart) / step + 1e-4f) - 1);
}

Vec3 DealerRowPlace(int n, float step, int lastPlace) {
  return {step * static_cast<float>(std::min(n, lastPlace)) + kDealerRowStart, 2.5f, static_cast<float>(n) * -0.01f};
}

}  // namespace

void CardGame::OnHitMe() {
  if (m_state == GameState::Started) return HitDealer();
  ClearTable();
  HitDealer();
  m_state = GameState::Started;
}

void CardGame::ClearTable() {
  ShowMessage("");
  for (auto* row : {&m_dealer, &m_player})
    for (const Ref<Card>& card : *row)
      if (Card* c = card.get()) engine().Destroy(c->gameObject());
  m_dealer.clear();
  m_player.clear();
  if (CardDeck* deck = Deck.get()) {
    deck->Reset();
    deck->Shuffle();
  }
}

Card* CardGame::DealCard(std::vector<Ref<Card>>& row, bool deckScale) {
  CardDeck* deck = Deck.get();
  auto definition = deck ? deck->Pop() : nullptr;
  if (!definition) return nullptr;
  GameObject& object = engine().CreateObject("Card");
  object.SetParent(&deck->gameObject(), false);
  Card& card = object.AddComponent<Card>();
  card.Definition = std::move(definition);
  card.TryBuild();
  if (GameObject* plane = deckPlane.get()) {
    object.SetPosition(plane->position());
    if (deckScale) object.transform.localScale = plane->transform.localScale;
  }
  // Dealt face down: the flight turns it up.
  object.SetRotation(Quat::AxisAngle({0, 1, 0}, -180));
  if (AudioSource* sound = dealSound.get()) sound->Play();
  row.push_back(card.RefTo(&card));
  return &card;
}

void CardGame::HitDealer() {
  const auto n = static_cast<int>(m_dealer.size());
  Card* card = DealCard(m_dealer, true);
  if (!card) return;  // the deck is dry: the last card stays the one judged
  GameObject& object = card->gameObject();
  const float step = object.transform.localScale.x * 0.5f;
  const int lastPlace = deckPlane && step > 0 ? DealerRowLastPlace(step, deckPlane->position().x) : n;
  card->SetFlyTarget(object.position(), DealerRowPlace(n, step, lastPlace), DealFlight);
  lastCard = card->RefTo(card);
  GameObject& frame = engine().CreateObject("Okvir");
  frame.SetParent(&object, false);
  frame.transform.localPosition = kFrameOffset;
  frame.transform.localScale = {1, 1, 1};
  auto& sprite = frame.AddComponent<SpriteRenderer>();
  if (GameObject* okvir = DefOkvir.get())
    if (const auto* source = okvir->GetComponent<SpriteRenderer>()) {
      sprite.sprite = source->sprite;
      sprite.sortingOrder = source->sortingOrder;
    }
}

void CardGame::HitPlayer() {
  const auto n = static_cast<float>(m_player.size());
  Card* card = DealCard(m_player, false);
  if (!card) return;
  card->SetFlyTarget(card->gameObject().position(), {n * 1.5f - 3, n * -0.15f - 3, n * -0.1f}, DealFlight);
  lastCard = card->RefTo(card);
}

}  // namespace sv
