// Evaluation and the cascade on the machine's records: the grid is evaluated by EvaluateGrid, the
// winning cells are marked and explode after a second, and the refill visits every slot with
// RefillSlot (the same functions the math tools play), moving the surviving objects down and
// dropping new ones, before the grid is evaluated again.
#include "cascade/drop_verer.h"

namespace sv {

namespace {
constexpr int32_t kExplosionSound = 4;
// The refill waits 1.1 seconds against 1 second for the explosions, so ExplodeSymbol has emptied
// its slots before Refill reads which ones are still filled. Keep the refill delay the longer of
// the two.
constexpr float kExplosionDelay = 1;
constexpr float kRefillDelay = 1.1f;
constexpr float kReevaluationDelay = 1;

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

// The lines are cleared before the playable test, so a machine that cannot be played shows no win
// left from an earlier grid.
void DropVerer::CalculatePayout() {
  for (LineInfo& line : linesInfo.lineInfo) {
    SetShown(line.lineParent, false);
    line.winningValue = 0;
    line.winner = false;
  }
  if (!playable) return;
  std::vector<GridLineRows> rows;
  rows.reserve(linesInfo.lineInfo.size());
  for (const LineInfo& line : linesInfo.lineInfo) {
    GridLineRows r{};
    // The line numbers are cell indices counted column by column, while the grid functions want a
    // row: cell 7 in column 2 gives 7 - 3 * 2 = row 1.
    for (int32_t c = 0; c < kGridColumns && c < static_cast<int32_t>(line.lineNumbers.size()); ++c)
      r[c] = line.lineNumbers[c] - kGridRows * c;
    rows.push_back(r);
  }
  GridInput input;
  for (int32_t cell = 0; cell < kGridCells; ++cell) input.faceIcons[cell] = faceIcons[cell];
  input.lines = rows;
  input.lineCount = lineCount;
  input.betPerLine = betPerLine();
  input.fromRight = payoutOrder == PayoutOrder::fromRight;
  GridResult result;
  EvaluateGrid(symbols_, input, result);
  // The pending award builds up over the drops of one spin; EndSpin turns it into free spins and
  // sets it back to 0.
  tempScatter = TempScatterAfter(tempScatter, result.scatterCount);
  for (int32_t a = 0; a < result.lineTotal; ++a) {
    LineInfo& line = linesInfo.lineInfo[a];
    const GridLineResult& r = result.lines[a];
    line.winningValue = r.winningValue;
    line.winner = r.winner;
    line.winningIconIDs.assign(r.winningIconIDs.begin(), r.winningIconIDs.begin() + r.winningCount);
  }
}

// Uses up the winning rows that CalculatePayout stored: each list is emptied once marked, so a
// second call marks nothing until the next evaluation. Setting displayWinningEffects makes OnFrame
// start the blink.
void DropVerer::MarkWinningSymbols(GridMarks& marks) {
  const bool fromRight = payoutOrder == PayoutOrder::fromRight;
  for (LineInfo& line : linesInfo.lineInfo) {
    if (!line.winner) continue;
    displayWinningEffects = true;
    for (int32_t k = 0; k < static_cast<int32_t>(line.winningIconIDs.size()) && k < kGridColumns; ++k) {
      // k counts from the side on which the line is read, so it must be turned into a real column
      // before it can index the reels.
      const int32_t column = ReadingColumn(k, fromRight), row = line.winningIconIDs[k];
      if (row < 0 || row >= kGridRows) continue;
      reelInfo[column].slotOrder[SlotRow(row)].canAnimate = true;
      marks[GridCell(column, row)] = true;
    }
    line.winningIconIDs.clear();
  }
}

// Settles one drop: pays it, starts the explosions, then lets Refill build the next grid. A drop
// without a win ends the spin here, yet still passes through Refill, which clears the animation
// flags.
Task DropVerer::CheckForWinningSymbols() {
  GridMarks marks{};
  float total = 0;
  for (const LineInfo& line : linesInfo.lineInfo)
    if (line.winningValue > 0) total += line.winningValue;
  MarkWinningSymbols(marks);
  const bool destroyed = total > 0;
  if (destroyed) AddCoins(total, true);
  UpdateText();
  for (int32_t l = 0; l < kGridColumns; ++l)
    for (int32_t n = 0; n < kGridRows; ++n)
      if (marks[GridCell(l, n)]) StartSequence(ExplodeSymbol(l, n));
  if (!destroyed) EndSpin();
  // DetectLandings runs only while this flag is up, so lowering it keeps the same drop from being
  // settled and paid again on the next frame.
  spinning = false;
  // The win animations start once the drop is over, so that their frames take their time.
  for (int32_t c = 0; c < kGridColumns; ++c)
    for (int32_t s = kColumnSlots - 1; s >= 0; --s) StartSequence(CheckForAnimatedIcons(c, s));
  if (destroyed) {
    co_await Seconds(kRefillDelay);
    DisableAllVisuals();
  }
  co_await Refill(destroyed);
}

// Walks each column from the bottom slot, with RefillSlot choosing the next slot to visit. After a
// paying drop the walk ends in a new evaluation and raises spinning again, which hands control
// back to DetectLandings and closes the cascade's loop.
Task DropVerer::Refill(bool destroyed) {
  for (int32_t l = 0; l < kGridColumns; ++l) {
    for (int32_t s = 0; s < kColumnSlots;) {
      SlotInfo& visited = reelInfo[l].slotOrder[s];
      visited.canAnimate = false;
      visited.animating = false;
      // Three IDs are drawn on every visit, whatever the step needs. Separate variables fix their
      // order; as function arguments the calls could run in any order and change which ID is
      // which.
      const int32_t x = GenerateNewID(), y = GenerateNewID(), z = GenerateNewID();
      GridColumn record = ColumnRecord(l);
      const RefillStep step = RefillSlot(record, s, x, y, z);
      // The record is a copy, so its IDs are written back to the slots here; the objects follow in
      // ApplyRefillStep.
      for (int32_t k = 0; k < kColumnSlots; ++k) reelInfo[l].slotOrder[k].ID = record[k].ID;
      ApplyRefillStep(l, step);
      if (s == kColumnSlots - 1 && l == kGridColumns - 1 && destroyed) {
        co_await Seconds(kReevaluationDelay);
        // Cleared so that the win display shows the next drop's win alone; the coins already paid
        // are not touched.
        totalPayout = 0;
        PopulateFaceIcons(false);
        CalculatePayout();
        spinning = true;
        settleFrames = 0;
        co_await NextFrame();
        co_return;
      }
      if (step.waitsFrame) co_await NextFrame();
      s = step.next;
    }
  }
}

// The move comes before the spawns: a slot that was just vacated may receive a new symbol, and
// clearing its sprite afterwards would lose that symbol. A negative movedFrom means nothing moved.
// The spawned value holds one bit per slot, so 6 fills slots 1 and 2.
void DropVerer::ApplyRefillStep(int32_t column, const RefillStep& step) {
  std::vector<SlotInfo>& slots = reelInfo[column].slotOrder;
  if (step.movedFrom >= 0) {
    SlotInfo& to = slots[step.movedTo];
    SlotInfo& from = slots[step.movedFrom];
    to.sprite = from.sprite;
    to.size = from.size;
    to.collided = from.collided;
    from.sprite = {};
  }
  for (int32_t s = 0; s < kColumnSlots; ++s)
    if (step.spawned & (1u << s)) SpawnSymbol(column, s);
}

Task DropVerer::ExplodeSymbol(int32_t r, int32_t n) {
  co_await Seconds(kExplosionDelay);
  PlaySound(kExplosionSound);
  SlotInfo& slot = reelInfo[r].slotOrder[SlotRow(n)];
  // The slot is looked up after the wait, so a symbol that has gone in the meantime only costs the
  // sound.
  if (!slot.sprite) co_return;
  // Symbols are drawn about their centre, which is where the burst goes.
  const Vec3 at = slot.sprite->position();
  if (explosionParticle) engine().Instantiate(explosionParticle, at, Quat::Euler(0, 180, 0));
  engine().Destroy(*slot.sprite);
  slot.sprite = {};
}

Task DropVerer::CheckForAnimatedIcons(int32_t r, int32_t s) {
  // This reference is held across the waits below, so slotOrder must not be resized while an
  // animation runs.
  SlotInfo& slot = reelInfo[r].slotOrder[s];
  if (!slot.canAnimate || slot.ID < 0 || slot.ID >= static_cast<int32_t>(iconInfo.size())) co_return;
  const size_t frames = iconInfo[slot.ID].spriteAnimation.size();
  if (frames == 0) co_return;
  slot.animating = true;
  for (size_t i = 0; i < frames; ++i) {
    // The ID and the sprite are tested again for every picture, because a refill can change both
    // during the wait.
    if (slot.sprite && slot.ID >= 0 && slot.ID < static_cast<int32_t>(iconInfo.size())) {
      const auto& animation = iconInfo[slot.ID].spriteAnimation;
      if (i < animation.size())
        if (auto* renderer = slot.sprite->GetComponent<SpriteRenderer>()) renderer->sprite = animation[i];
    }
    // Once the next drop is falling, the remaining pictures are run through without waiting, so
    // the sequence ends at once.
    if (spinning) continue;
    // The value is used as the seconds each picture stays, whatever its name says: 0.1 holds a
    // picture for a tenth of a second.
    co_await Seconds(iconInfo[slot.ID].animatedFramesPerSecond);
    if (!spinning && i + 1 == frames) {
      if (slot.sprite && !iconInfo[slot.ID].spriteAnimation.empty())
        if (auto* renderer = slot.sprite->GetComponent<SpriteRenderer>())
          renderer->sprite = iconInfo[slot.ID].spriteAnimation[0];
      slot.canAnimate = false;
    }
  }
  slot.animating = false;
}

}  // namespace sv
