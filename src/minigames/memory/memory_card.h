#pragma once
// One card of the memory table. Its renderer's second material shows the picture; its animation
// turns it face up ("Flip_show") or down ("Flip_hide"), and its audio source plays the turn.
#include <cstdint>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/game_object.h"

namespace sv {

class Logic;

class MemoryCard final : public Component {
  SV_COMPONENT(MemoryCard)
 public:
  static constexpr float kAspect = 0.5859375f;  // the table camera's width over height

  int32_t cardnumber = 0;  // the picture's index
  Ref<Logic> logic;        // the rules on "Main Camera"
  bool selected = false;   // face up
  bool winner = false;     // one of the winning three
  int32_t cardValue = 0;
  Ref<GameObject> Cameraa;  // "Main Camera"

  Task OnFirstActivation() override;

  // Shows `t` on the face and takes the picture's number and value.
  void SetMemorycard(const Texture& t, int32_t number, int32_t value);
  // Turns the card face up for good and hands it to the rules; a face-up card ignores it.
  void Show();
  void Hide();
  // Turns the card down and destroys it half a second later.
  void RemoveCard();
  Task Remove();
  // Plays the face-up turn without selecting the card (the reveal at the end).
  void PlayShowClip();
  // Tints the face material (the reveal greys the losers).
  void SetFaceColor(Color color);
  Color FaceColor() const;

  void Inspect(FieldVisitor& v) override;

 private:
  Logic* FindLogic();
  void PlayClip(const char* name);
};

}  // namespace sv
