#include "app/window_main.h"

#include <iostream>

namespace sv {

int RunWindowGame(AppOptions options) {
  // The window front end plugs in here; until then the game runs its start scene headless.
  options.headless = false;
  GameApp app(options);
  app.Start();
  std::cerr << "The window front end is not built yet; use --headless --script FILE.\n";
  return 1;
}

}  // namespace sv
