#include "app/headless_runner.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "app/qa_script.h"

namespace sv {

namespace {

// A script is a text file of at most a few thousand lines; a device, a pipe or a folder is none.
constexpr std::uintmax_t kMaxScriptBytes = 4 << 20;

// The script's text, or why it cannot be read.
std::string ReadScript(const std::string& path, std::string& text) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return "no such file";
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  const auto size = std::filesystem::file_size(path, error);
  if (error) return error.message();
  if (size > kMaxScriptBytes) return "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  if (!in || !(content << in.rdbuf())) {
    if (size != 0) return "it cannot be read";
  }
  text = content.str();
  return "";
}

}  // namespace

int RunHeadless(const AppOptions& options, const std::string& scriptPath, std::ostream& out) {
  return RunHeadless(options, scriptPath, out, out);
}

int RunHeadless(const AppOptions& options, const std::string& scriptPath, std::ostream& out, std::ostream& err) {
  std::string text;
  if (const std::string problem = ReadScript(scriptPath, text); !problem.empty()) {
    err << "error: cannot read script " << scriptPath << ": " << problem << "\n";
    return 1;
  }
  const auto commands = ParseQaScript(text);

  AppOptions headless = options;
  headless.headless = true;
  // A script that begins by loading a scene starts there; one that loads none first runs the
  // start-up path like a player's first launch.
  if (headless.startScene.empty() && !commands.empty() && commands.front().verb == "scene")
    headless.startScene = commands.front().rest;
  GameApp app(headless);
  app.Start();
  QaRunner runner(app, out, err);
  return runner.Run(commands);
}

}  // namespace sv
