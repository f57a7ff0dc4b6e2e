#pragma once
// Paytable: the pays of the slot machine on "SlotCamera", scaled to the bet per line. Its 18 rows
// are the text objects "Line1" to "Line18" on the paytable panel; the two rules that pay 5 share
// one row. The panel opens when the machine starts, on the PAYS button, and closes when tapped,
// when the reels start or when the player chooses lines (they must be seen).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/rendering.h"

namespace sv {

class RidodEzora;

class Paytable : public Component {
  SV_COMPONENT(Paytable)
 public:
  // Pays per coin of line bet, row by row.
  static constexpr std::array<int32_t, 18> kPays{3000, 2000, 1500, 1000, 50, 40, 30, 25, 20,
                                                 20,   16,   12,   10,   8,  5,  4,  3,  2};

  float totalBet = 0;                        // the bet per line the rows show
  Ref<RidodEzora> ridodEzora;                // found on "SlotCamera" at creation
  Ref<GameObject> paytableBack;              // the panel (scene)
  std::vector<int32_t> win = std::vector<int32_t>(kPays.size());  // zeros until first activation

  void OnCreate() override;
  Task OnFirstActivation() override;
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

  // Rescales the rows to the current bet, then opens the panel.
  virtual void Show();
  virtual void Hide();
  // Row i shows win[i - 1] x the bet per line.
  virtual void SetScore();

  bool Showing() const { return paytableBack && paytableBack->activeSelf(); }
  // The PAYS button and a tap on the panel: open or close it, never while the reels run or a
  // bonus game runs.
  void Toggle();

 private:
  bool SlotBusy() const;
  // The text of row `row` (1-based); remembered, so rows are reached while the panel is hidden.
  TextMesh* RowText(int32_t row);

  std::vector<Ref<TextMesh>> rows_;
  int32_t seenLineCount_ = -1;
};

}  // namespace sv
