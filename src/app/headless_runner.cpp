#include "app/headless_runner.h"

#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "app/qa_script.h"

namespace sv {

int RunHeadless(const AppOptions& options, const std::string& scriptPath, std::ostream& out) {
  std::ifstream in(scriptPath);
  if (!in) {
    out << "error: cannot read script " << scriptPath << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const auto commands = ParseQaScript(text.str());

  AppOptions headless = options;
  headless.headless = true;
  GameApp app(headless);
  app.Start();
  QaRunner runner(app, out);
  return runner.Run(commands);
}

}  // namespace sv
