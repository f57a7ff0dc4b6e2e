// Creation and the symbols: the columns' first IDs, the opening drop, the face, and each symbol's
// 2D body dropped from above its column.
#include "cascade/drop_verer.h"

#include "platform/physics2d.h"
#include "slot/strip_draw.h"

namespace sv {

namespace {
constexpr float kGravityScale = 15;
constexpr float kSymbolDepth = 0;
constexpr int32_t kNewSymbolsSound = 3;
}  // namespace

// Order matters here: drawSource is seeded and symbols_ filled before the first GenerateNewID,
// which reads both, and each slot has its ID before the drop that spawns from it is started.
void DropVerer::OnCreate() {
  linePositions.assign(kGridCells, Vec3{});
  native_width = 480;
  native_height = 800;
  generatingSymbols = true;
  if (!engine().FindWithTag("Player") && profileTemplate) {
    // The profile's displays are laid out around the slot camera.
    const Camera* camera = engine().MainCamera();
    engine().Instantiate(profileTemplate, camera ? camera->gameObject().position() : gameObject().position());
  }
  // Looked up again so that a Player brought in by the template is found as well as one already
  // there; with neither, userData is left alone.
  if (GameObject* player = engine().FindWithTag("Player")) userData = player->GetRef<UserData>();
  drawSource.Seed(engine().random().Next());
  symbols_ = Symbols();
  faceIcons.assign(kGridCells, 0);
  reelInfo.assign(kGridColumns, ReelInfo{});
  for (ReelInfo& column : reelInfo) {
    column.slotOrder.assign(kColumnSlots, SlotInfo{});
    for (SlotInfo& slot : column.slotOrder) slot.ID = GenerateNewID();
  }
  PlaySound(kNewSymbolsSound);
  if (scatterObject) scatterObject->SetActive(false);
  if (coinShower) coinShower->emitting = false;
  StartSequence(GenerateNewColumns());
  GenerateLineInfo();
  lineCount = lineTotal();
  PopulateFaceIcons(false);
  UpdateText();
}

GridSymbols DropVerer::Symbols() const { return RulesOf(*this).symbols; }

int32_t DropVerer::GenerateNewID() { return DrawAnySymbol(drawSource, symbols_.frequencies); }

// With false the IDs already in reelInfo are only copied to the face, so it agrees with the
// symbols being dropped; true first draws a new ID for every slot.
void DropVerer::PopulateFaceIcons(bool Repopulate) {
  for (int32_t c = 0; c < kGridColumns; ++c)
    for (int32_t s = 0; s < kColumnSlots; ++s) {
      SlotInfo& slot = reelInfo[c].slotOrder[s];
      if (Repopulate) slot.ID = GenerateNewID();
      faceIcons[GridCell(c, SlotRow(s))] = slot.ID;
    }
}

// The flag beside each ID tells whether the slot's sprite reference holds an object.
GridColumn DropVerer::ColumnRecord(int32_t column) const {
  GridColumn record;
  for (int32_t s = 0; s < kColumnSlots; ++s) {
    const SlotInfo& slot = reelInfo[column].slotOrder[s];
    record[s] = {slot.ID, static_cast<bool>(slot.sprite)};
  }
  return record;
}

// The wait follows each symbol, the last included, so three slots in each of the five columns
// would take about 15 x 0.05 = 0.75 s before generatingSymbols clears and spinning is set.
Task DropVerer::GenerateNewColumns() {
  if (currentSymbolBundle) engine().Destroy(*currentSymbolBundle);
  GameObject& bundle = engine().CreateObject("Symbols");
  bundle.SetParent(&gameObject(), false);
  currentSymbolBundle = bundle.ref();
  for (int32_t c = 0; c < kGridColumns; ++c)
    for (int32_t s = 0; s < kColumnSlots; ++s) {
      SpawnSymbol(c, s);
      co_await Seconds(0.05f);
    }
  generatingSymbols = false;
  spinning = true;
  settleFrames = 0;
}

// Here r is the column and s the slot. An ID outside iconInfo still gets an object with a body,
// but no picture, size, start position or collider.
void DropVerer::SpawnSymbol(int32_t r, int32_t s) {
  SlotInfo& slot = reelInfo[r].slotOrder[s];
  const bool known = slot.ID >= 0 && slot.ID < static_cast<int32_t>(iconInfo.size());
  GameObject& object = engine().CreateObject(known ? iconInfo[slot.ID].Name : "Symbol");
  if (currentSymbolBundle) object.SetParent(currentSymbolBundle.get(), false);
  auto& audio = object.AddComponent<AudioSource>();
  audio.rolloff = Rolloff::Linear;
  object.AddComponent<SpriteRenderer>();
  slot.sprite = object.ref();
  object.transform.localScale = {iconSize, iconSize, 1};
  auto& body = object.AddComponent<Rigidbody2D>();
  body.gravityScale = kGravityScale;
  body.fixedRotation = true;
  slot.collided = false;
  if (known) {
    const Sprite& picture = iconInfo[slot.ID].sprite;
    object.GetComponent<SpriteRenderer>()->sprite = picture;
    slot.size = picture.size * iconSize;
    const float w = slot.size.x, h = slot.size.y, e = 0.5f * slot.size.y;
    // The door's height is relative to the machine and negated below, so a door under it raises
    // the start. With w = h = 2 and a door at -4, column 0 starts at x = -5.65 and column 1 at
    // -3.55; slot 0 starts at y = 0.5 + 4.2 = 4.7 and slot 1 at 7.2, so higher slots fall from
    // further up.
    const float doorHeight = !trapDoors.empty() && trapDoors[0] ? trapDoors[0]->gameObject().position().y - gameObject().position().y : 0;
    // Spawn places are measured from the symbols' parent, which stands where the machine does.
    object.transform.localPosition = {1.05f * r * w - 2.5f * w - 0.65f, 0.5f * e + -1.05f * doorHeight + 1.25f * s * h,
                                      kSymbolDepth};
    // The box takes the unscaled picture size because iconSize is already in the object's scale;
    // slot.size has it multiplied in.
    object.AddComponent<BoxCollider2D>().size = picture.size;
  }
}

void DropVerer::PlaySound(size_t position) {
  if (position >= audioInfo.size() || !audioInfo[position].audioClip.valid()) return;
  if (auto* source = gameObject().GetComponent<AudioSource>())
    source->PlayOneShot(audioInfo[position].audioClip, audioInfo[position].audioVolume);
}

float DropVerer::betPerLine() const {
  // A bet index outside betAmounts counts as a bet of 0 rather than reading past the list.
  if (currentBet < 0 || currentBet >= static_cast<int32_t>(betAmounts.size())) return 0;
  return betAmounts[static_cast<size_t>(currentBet)];
}

}  // namespace sv
