#pragma once
// The QA script language of headless runs: one command per line, '#' starts a comment.
//   frames N | seconds S | scene NAME | press NAME | tap X Y | gui TEXT | type TEXT | key back
//   pause | resume | quit | clock +S | web-reply PREFIX TEXT | web-fail PREFIX ERROR
//   force-face a,...,i [blank x,y,z] | force-grid a,...,o | set Component.field VALUE
//   print Component.field | print text NAME | print gui | print log | print pref KEY
//   print scene | print objects | print notifications | shot FILE.png
// Input commands run the frames they need: press, tap and gui two (down, then up); key one.
#include <ostream>
#include <string>
#include <vector>

namespace sv {

class GameApp;

struct QaCommand {
  int line = 0;
  std::string verb;
  std::string rest;  // everything after the verb, trimmed
};

// Splits a script into commands (comments and blank lines dropped).
std::vector<QaCommand> ParseQaScript(const std::string& text);

// Runs commands against a started game. Prints to `out`. A bad command stops the run with
// "error: line N: ..." on `out` and returns 2; `quit` ends it early with 0.
class QaRunner {
 public:
  QaRunner(GameApp& app, std::ostream& out) : app_(app), out_(out) {}
  int Run(const std::vector<QaCommand>& commands);

 private:
  // Runs one command; returns "" or the error text. Sets quit_ for `quit`.
  std::string Execute(const QaCommand& command);
  std::string Print(const std::string& what);
  std::string PrintField(const std::string& path);
  std::string SetField(const std::string& path, const std::string& value);
  std::string PressObject(const std::string& name);
  std::string Tap(const std::string& rest);
  std::string PressGui(const std::string& text);
  std::string ForceFace(const std::string& rest);
  void Frames(long count);

  GameApp& app_;
  std::ostream& out_;
  bool quit_ = false;
};

}  // namespace sv
