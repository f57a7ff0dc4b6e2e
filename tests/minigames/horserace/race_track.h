/*
 * The constructor builds the whole scene, wires it into one Game and runs a frame, so a test
 * begins with a race that is ready but not started. The test then calls one of the game's button
 * methods, moves runners with Cross, and lets Frames run the engine so that the game notices them.
 * Results are read back through horse, Line and Shown. A runner's index means the same throughout:
 * its position in kColours and in the game's HorsesInfo.
 */
#pragma once
// A race built in code: start line at x 0, finish line at x 10, a track of two 6-unit segments
// (width 12) under which six runners stand at x -1 under "Horses", the race camera, the result
// panel with its seven lines and the collect button.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "minigames/horserace/camera_follow_horse.h"
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_rules.h"
#include "minigames/horserace/track_manager.h"
#include "platform/engine.h"
#include "profile/bonus_holders.h"
#include "support/engine_world.h"

namespace sv::test {

// The order matters: tests name runners by index, and crossings in one frame are placed by it.
// Each name is also part of an object name, such as "HorseBlue", which horse looks up.
inline const std::array<const char*, 6> kColours = {"Blue", "Cyan", "Green", "Pink", "Red", "Yellow"};

class RaceTrack {
 public:
  // With lines off, neither the start nor the finish object is created. horsesScale applies to the
  // parent of the runners, not to each runner.
  struct Options {
    bool lines = true;
    float finishX = 10;
    float horsesScale = 1;
  };
  RaceTrack() : RaceTrack(Options{}) {}
  explicit RaceTrack(Options options) {
    GameObject& gameObject = engine_.CreateObject("Game");
    game_ = &gameObject.AddComponent<Game>();
    if (options.lines) {
      Line("StartLine", 0);
      Line("FinishLine", options.finishX);
    }
    GameObject& track = engine_.CreateObject("Track");
    track_ = &track.AddComponent<TrackManager>();
    for (int i = 0; i < 2; ++i) {
      GameObject& segment = engine_.CreateObject("Segment" + std::to_string(i));
      segment.SetParent(&track);
      segment.transform.localPosition = {static_cast<float>(40 * i), 0, 0};
      segment.AddComponent<SpriteRenderer>().sprite.size = {6, 2};
    }
    GameObject& horses = engine_.CreateObject("Horses");
    horses.transform.localScale = {options.horsesScale, options.horsesScale, 1};
    for (size_t i = 0; i < kColours.size(); ++i) {
      GameObject& o = engine_.CreateObject(std::string("Horse") + kColours[i]);
      o.SetParent(&horses);
      // All start one unit behind the start line, each in its own row, y 0 to 5.
      o.SetPosition({-1, static_cast<float>(i), 0});
      auto& horse = o.AddComponent<Horse>();
      horse.Name = kColours[i];
      horse.game = game_->RefTo(game_);
      horse.trackManager = track_->RefTo(track_);
      // Filled in kColours order, which keeps horse(i) and the game's entry i the same runner.
      game_->HorsesInfo.push_back({horse.RefTo(&horse)});
    }
    game_->Horse = horses.ref();
    GameObject& camera = engine_.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition({3, 2, -10});
    camera.AddComponent<Camera>();
    auto& follower = camera.AddComponent<CameraFollowHorse>();
    game_->CameraFollowerScript = follower.RefTo(&follower);
    // The game gets references to the hidden objects here, so it can show them later without a
    // search by name.
    game_->TextOn = Hidden("TextOn").ref();
    GameObject& panel = Hidden("youWinText");
    game_->youWinText = panel.ref();
    game_->buttoncollect = Hidden("buttoncollect").ref();
    for (size_t k = 0; k < Game::kResultLines; ++k) {
      GameObject& line = engine_.CreateObject("FinishText" + std::to_string(k));
      // The lines hang under the hidden panel, yet Line can read their text at once, because it
      // goes through the references stored in the game.
      line.SetParent(&panel);
      auto& text = line.AddComponent<TextMesh>();
      game_->FinishText.push_back(text.RefTo(&text));
    }
    GameObject& buttons = engine_.CreateObject("Buttons");
    game_->ButtonHorseOff = buttons.ref();
    // Runs only after everything is wired, so code that works in the first frame meets a complete
    // scene.
    engine_.Step();
  }

  Engine& engine() { return engine_; }
  Game& game() { return *game_; }
  TrackManager& track() { return *track_; }
  // Looks the runner up by name on each call, and finds it even while it is hidden.
  Horse& horse(size_t i) { return *engine_.FindIncludingHidden(std::string("Horse") + kColours[i])->GetComponent<Horse>(); }
  // Puts runner i just past the finish line; it is placed in the next frame.
  void Cross(size_t i, float x = 10.5f) { horse(i).newPos.x = x; }
  // Tests count 60 of these frames as one second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step();
  }
  std::string Line(size_t k) { return game_->FinishText[k]->text; }
  // Find passes over hidden objects, so null means hidden or never created; a misspelt name reads
  // as not shown.
  bool Shown(const std::string& name) { return engine_.Find(name) != nullptr; }

 private:
  // Uses one string as both name and tag, and hands the game no reference to the line.
  void Line(const std::string& tag, float x) {
    GameObject& line = engine_.CreateObject(tag);
    line.SetTag(tag);
    line.SetPosition({x, 0, 0});
  }
  GameObject& Hidden(const std::string& name) {
    GameObject& o = engine_.CreateObject(name);
    o.SetActive(false);
    return o;
  }
  // Must stay above engine_, which is initialised from it; the constructor body then uses both.
  EngineWorld world_{EngineWorld::Setup{.gameData = false}};
  Engine& engine_ = world_.engine();
  Game* game_ = nullptr;
  TrackManager* track_ = nullptr;
};

}  // namespace sv::test
