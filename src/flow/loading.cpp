#include "flow/loading.h"

#include "flow/gdpr_keys.h"
#include "platform/engine.h"

namespace sv {

Task loading::OnFirstActivation() {
  // A scene already asked for (a QA script's or a test's first scene) goes first.
  if (engine().SceneLoadPending()) co_return;
  const bool answered = engine().prefs().GetInt(kResultGdpr, 0) != 0;
  engine().LoadScene(answered ? "AppodealDemo" : "GDPR");
  co_return;
}

}  // namespace sv
