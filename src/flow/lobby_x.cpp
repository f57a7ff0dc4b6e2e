/*
 * Advances a percentage by frame time, mirrors it in the bar's x scale and asks for the next scene
 * once it is full. Counting waits until the first activation sets `loading`.
 */
#include "flow/lobby_x.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"

namespace sv {

void LobbyX::OnCreate() {
  const bool byName = engine().Find("UserData(Clone)") != nullptr;
  const bool byTag = engine().FindWithTag("Player") != nullptr;
  engine().log().Info(std::string("Loading bar: profile by name ") + (byName ? "found" : "missing") + ", by tag " +
                      (byTag ? "found" : "missing"));
  // Read before the first ShowFill, which overwrites this same scale.
  if (LoadingBar) fullScale_ = LoadingBar->transform.localScale.x;
  ShowFill();
}

Task LobbyX::OnFirstActivation() {
  loading = true;
  co_return;
}

void LobbyX::OnFrame() {
  // The loading screen is the app's first screen: the back key leaves the app.
  if (engine().input().BackPressedThisFrame()) {
    engine().Quit();
    return;
  }
  if (!loading) return;
  // From 0 at 40 per second this takes about 2.5 seconds. The scene is asked for on the frame
  // after 100 is reached, so ShowFill has set the full bar by then.
  if (currentAmount < 100)
    currentAmount += speed * engine().deltaTime();
  else
    LodingScreen();
  ShowFill();
}

void LobbyX::ShowFill() {
  if (!LoadingBar) return;
  // The last step can pass 100; the clamp stops the bar at its full width.
  LoadingBar->transform.localScale.x = fullScale_ * std::clamp(currentAmount / 100, 0.0f, 1.0f);
}

void LobbyX::LodingScreen() { engine().LoadScene("Reelhaven"); }

void LobbyX::Inspect(FieldVisitor& v) {
  v.Field("currentAmount", currentAmount);
  v.Field("LoadingBar", LoadingBar);
  v.Field("loading", loading, kState);
  v.Field("speed", speed);
}

}  // namespace sv
