/*
 * Runs one card's turns and its hand-over to the rules. Show marks the card before calling Logic,
 * and that mark blocks a second turn until Hide clears it; RemoveCard leaves the mark as it is.
 * The rules are looked up on the camera object and kept in `logic`, and clips are skipped when the
 * card has no animation.
 */
#include "minigames/memory/memory_card.h"

#include "minigames/memory/logic.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

namespace {
constexpr size_t kFaceMaterial = 1;
constexpr float kRemoveDelay = 0.5f;
}  // namespace

Task MemoryCard::OnFirstActivation() {
  FindLogic();
  if (GameObject* camera = engine().Find("Main Camera")) {
    Cameraa = camera->ref();
    // Each card writes the same constant to the shared camera, so their activation order does not
    // matter.
    if (auto* c = camera->GetComponent<Camera>()) c->aspect = kAspect;
  }
  co_return;
}

Logic* MemoryCard::FindLogic() {
  // The lookup repeats while the reference is empty, so Show can find the rules even if the first
  // activation did not.
  if (!logic)
    if (GameObject* camera = engine().Find("Main Camera")) logic = camera->GetRef<Logic>();
  return logic.get();
}

void MemoryCard::SetMemorycard(const Texture& t, int32_t number, int32_t value) {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  // The face is material 1, so a renderer needs at least two materials; the material takes the
  // texture's name, not the Texture itself.
  if (renderer && renderer->materials.size() > kFaceMaterial) renderer->materials[kFaceMaterial]->texture = t.name;
  else engine().log().Warn("Memory card " + gameObject().name() + " has no face material for its picture");
  // Only the side that is up is drawn: a dimmed face is see-through and must not show the back.
  if (renderer)
    for (auto& material : renderer->materials) material->cullBackFaces = true;
  cardValue = value;
  cardnumber = number;
}

void MemoryCard::Show() {
  if (selected) return;
  // Set before CheckCards runs, so a Show on this card from within the rules returns at once.
  selected = true;
  PlayClip("Flip_show");
  if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->Play();
  if (Logic* rules = FindLogic()) rules->CheckCards(*this);
  else engine().log().Warn("Memory card " + gameObject().name() + ": no Logic on \"Main Camera\"");
}

void MemoryCard::Hide() {
  PlayClip("Flip_hide");
  selected = false;
}

void MemoryCard::RemoveCard() {
  PlayClip("Flip_hide");
  // Remove waits 0.5 s before destroying the object, which leaves time for the turn started above
  // to be seen.
  StartSequence(Remove());
}

Task MemoryCard::Remove() {
  co_await Seconds(kRemoveDelay);
  engine().Destroy(gameObject());
}

void MemoryCard::PlayShowClip() { PlayClip("Flip_show"); }

void MemoryCard::SetFaceColor(Color color) {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (renderer && renderer->materials.size() > kFaceMaterial) renderer->materials[kFaceMaterial]->color = color;
}

Color MemoryCard::FaceColor() const {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (renderer && renderer->materials.size() > kFaceMaterial) return renderer->materials[kFaceMaterial]->color;
  // Without a face material the caller gets a default Color, with nothing to mark it as a
  // fallback.
  return {};
}

void MemoryCard::PlayClip(const char* name) {
  if (auto* animation = gameObject().GetComponent<Animation>()) animation->Play(name);
}

void MemoryCard::Inspect(FieldVisitor& v) {
  v.Field("cardnumber", cardnumber, kState);
  v.Field("logic", logic, kState);
  v.Field("selected", selected, kState);
  v.Field("winner", winner, kState);
  v.Field("cardValue", cardValue, kState);
  v.Field("Cameraa", Cameraa, kState);
}

}  // namespace sv
