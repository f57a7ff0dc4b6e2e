// The paytable's rows follow the bet per line; the panel gets out of the way of the reels.
#include "slot/paytable.h"

#include <string>

#include "platform/engine.h"
#include "slot/ridod_ezora.h"
#include "profile/coin_format.h"

namespace sv {

void Paytable::OnCreate() {
  if (GameObject* slot = engine().Find("SlotCamera")) ridodEzora = slot->GetRef<RidodEzora>();
}

Task Paytable::OnFirstActivation() {
  if (paytableBack) paytableBack->SetActive(true);
  // The pays must be in place before SetScore, which would otherwise scale the initial zeros.
  win.assign(kPays.begin(), kPays.end());
  SetScore();
  // Starting from the current count keeps the first OnFrame from taking the initial -1 for a
  // change of lines and closing the panel.
  if (ridodEzora) seenLineCount_ = ridodEzora->lineCount;
  return {};
}

// With a bet of 2, row 5 shows 50 x 2 = 100; with no machine found, every row shows zero.
void Paytable::SetScore() {
  totalBet = ridodEzora ? ridodEzora->GetTotalBet() : 0;
  for (int32_t i = 1; i <= static_cast<int32_t>(win.size()); ++i)
    if (TextMesh* text = RowText(i)) text->text = FormatWhole(static_cast<float>(win[i - 1]) * totalBet);
}

void Paytable::Show() {
  SetScore();
  if (paytableBack) paytableBack->SetActive(true);
}

void Paytable::Hide() {
  if (paytableBack) paytableBack->SetActive(false);
}

// Hiding is tested first, so an open panel can be closed even while the machine is busy; only
// opening is refused.
void Paytable::Toggle() {
  if (Showing()) Hide();
  else if (!SlotBusy()) Show();
}

// The reels starting, a bonus game or a change of lines closes the panel.
void Paytable::OnFrame() {
  if (!ridodEzora) return;
  const bool linesChanged = ridodEzora->lineCount != seenLineCount_;
  // Updated while the panel is hidden too, so an earlier change cannot close it after it opens.
  seenLineCount_ = ridodEzora->lineCount;
  if (Showing() && (SlotBusy() || linesChanged)) Hide();
}

bool Paytable::SlotBusy() const {
  if (!ridodEzora) return false;
  const UserData* user = ridodEzora->userData.get();
  return ridodEzora->spinning || (user && user->inBonusGame);
}

TextMesh* Paytable::RowText(int32_t row) {
  if (rows_.size() < win.size()) rows_.resize(win.size());
  Ref<TextMesh>& text = rows_[row - 1];
  // A row whose object was not found stays empty and is looked up again on the next call.
  if (!text)
    if (GameObject* object = engine().Find("Line" + std::to_string(row))) text = object->GetRef<TextMesh>();
  return text.get();
}

void Paytable::Inspect(FieldVisitor& v) {
  v.Field("paytableBack", paytableBack);
  v.Field("totalBet", totalBet, kState);
  v.Field("win", win, kState);
  bool shown = Showing();
  v.Field("shown", shown, kReadOnly);
}

}  // namespace sv
