/*
 * Builds a small memory game without scene files and plays it the way a user would. The
 * constructor creates the objects, hands the pictures, values and card template to Shuffle, and
 * runs one frame so that the cards are on the table before a test touches them. Presses turn a
 * card's world position into a screen point and go through the input queue, so the camera, ray and
 * click handling take part in each test. All time passes by stepping the engine, and a press
 * itself takes two frames. Reading the log consumes it, so a test must check all the lines it
 * needs from a single read.
 */
#pragma once
// A memory table built in code: "Main Camera" looking straight down at the table with Shuffle,
// Logic and ClickController, a card template with its slab, collider, turn clips and sound, and
// "UI Root" with the start prompt and the end panel. Pictures and values are the test's own.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/memory/card_slab.h"
#include "minigames/memory/click_controller.h"
#include "minigames/memory/logic.h"
#include "minigames/memory/memory_card.h"
#include "minigames/memory/memory_score_info.h"
#include "minigames/memory/shuffle.h"
#include "platform/collider3d.h"
#include "platform/engine.h"
#include "support/engine_world.h"

namespace sv::test {

// Both keys carry a rotation, but only the second sets a time. That time equals the clip length,
// so the card reaches its final angle exactly when the clip ends. The reveal test relies on the
// 0.4 s when it counts overlapping turns.
inline AnimationClip TurnClip(const char* name, float from, float to) {
  AnimationClip clip;
  clip.name = name;
  clip.length = 0.4f;
  AnimationClip::Key a, b;
  a.rotationZ = from;
  b.time = 0.4f;
  b.rotationZ = to;
  clip.keys = {a, b};
  return clip;
}

class MemoryTable {
 public:
  // The number of values decides the size of the table: three values make three pictures and nine
  // cards. The seed goes to the engine's world, so a test can repeat one deal or try several.
  explicit MemoryTable(std::vector<int32_t> values, uint64_t seed = 1)
      : world_(EngineWorld::Setup{.gameData = false, .seed = seed}), engine_(world_.engine()) {
    GameObject& camera = engine_.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({0, 10, 0});
    camera.SetRotation(Quat::Euler(90, 0, 0));
    camera.AddComponent<Camera>().orthographicSize = 5.5f;
    camera.AddComponent<Logic>();
    camera.AddComponent<ClickController>();
    auto& shuffle = camera.AddComponent<Shuffle>();
    // Picture i is worth values[i]; a test that wins with picture 1 of {10, 20, 50} expects 20.
    for (size_t i = 0; i < values.size(); ++i) shuffle.cards.push_back({"pic" + std::to_string(i), {256, 256}});
    // The values are moved away only after the loop above has read their count.
    shuffle.value = std::move(values);
    // The template is a recipe that builds a complete card from the engine it is given. It
    // captures nothing, so it does not depend on this constructor's locals.
    shuffle.memorycard = ObjectTemplate{"memorycard", [](Engine& e) -> GameObject& {
                                          GameObject& card = e.CreateObject("memorycard");
                                          auto& renderer = card.AddComponent<MeshRenderer>();
                                          renderer.materials = {MakeMaterial({}, "card_back"), MakeMaterial()};
                                          card.AddComponent<CardSlab>();
                                          card.AddComponent<BoxCollider>().size = {1, 0.04f, 1};
                                          auto& animation = card.AddComponent<Animation>();
                                          // The two clips continue in the same direction, 0 to 180
                                          // and 180 to 360, so showing and then hiding a card
                                          // brings it back to its starting position after one full
                                          // turn.
                                          animation.clips["Flip_show"] = TurnClip("Flip_show", 0, 180);
                                          animation.clips["Flip_hide"] = TurnClip("Flip_hide", 180, 360);
                                          card.AddComponent<AudioSource>().clip = {"card_turn", 0.2f};
                                          card.AddComponent<MemoryCard>();
                                          return card;
                                        }};
    GameObject& ui = engine_.CreateObject("UI Root");
    GameObject& prompt = engine_.CreateObject("StartText");
    prompt.SetParent(&ui);
    GameObject& panel = engine_.CreateObject("endtexton");
    panel.SetParent(&ui);
    GameObject& text = engine_.CreateObject("youWinText");
    text.SetParent(&panel);
    auto& label = text.AddComponent<TextMesh>();
    // From here on the panel and its text are hidden, which is why ResultText searches hidden
    // objects too.
    panel.SetActive(false);
    auto& info = ui.AddComponent<MemoryScoreInfo>();
    info.StartText = prompt.ref();
    info.endtexton = panel.ref();
    info.youWinText = label.RefTo(&label);
    engine_.Step();  // deals
  }

  Engine& engine() { return engine_; }
  Logic& logic() { return *engine_.Find("Main Camera")->GetComponent<Logic>(); }
  Shuffle& shuffle() { return *engine_.Find("Main Camera")->GetComponent<Shuffle>(); }
  // Cards that have left the table give a null reference and are skipped, so the size of the
  // result is the number of cards still there.
  std::vector<MemoryCard*> cards() {
    std::vector<MemoryCard*> out;
    for (const auto& ref : shuffle().allMemoryCard)
      if (MemoryCard* card = ref.get()) out.push_back(card);
    return out;
  }
  // The dealt cards showing picture `number`, in deal order.
  std::vector<MemoryCard*> CardsOf(int32_t number) {
    // Built anew on every call. Once a card has left the table, the later cards of its picture
    // move up one index.
    std::vector<MemoryCard*> out;
    for (MemoryCard* c : cards())
      if (c->cardnumber == number) out.push_back(c);
    return out;
  }
  // A pointer press over the card through the main camera, released a frame later.
  void Press(MemoryCard& card) { PressAt(card.gameObject().position()); }
  // Press and release are handled in separate frames, so each call moves game time on by two
  // frames, even when it hits nothing.
  void PressAt(Vec3 world) {
    const Vec3 at = engine_.MainCamera()->WorldToScreenPoint(world);
    engine_.input().QueuePointerDown({at.x, at.y});
    engine_.Step();
    engine_.input().QueuePointerUp({at.x, at.y});
    engine_.Step();
  }
  void Seconds(double s) {
    // Time is counted in whole frames at 60 a second: 0.95 s gives 57. Rounding keeps a product
    // that falls a hair short from losing a frame.
    for (int i = 0, n = static_cast<int>(std::lround(s * 60)); i < n; ++i) engine_.Step();
  }
  std::vector<std::string> Log() { return engine_.log().TakeRecent(); }
  // This takes the log as well, so a second call does not find lines that were there for the
  // first.
  bool Logged(const std::string& line) {
    const auto lines = Log();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  std::string ResultText() {
    return engine_.FindIncludingHidden("youWinText")->GetComponent<TextMesh>()->text;
  }

 private:
  // Must stay declared before engine_, which is bound to the engine inside it while the members
  // are initialised.
  EngineWorld world_;
  Engine& engine_;
};

}  // namespace sv::test
