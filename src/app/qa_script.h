#pragma once
// The QA script language of headless runs: one command per line, '#' starts a comment.
//   frames N | seconds S | scene NAME | press NAME | tap X Y | gui TEXT | type TEXT | key back
//   pause | resume | quit | clock +S | web-reply PREFIX TEXT | web-fail PREFIX ERROR
//   set Component.field VALUE
//   print Component.field | print text NAME | print gui | print log | print pref KEY
//   print scene | print objects | print notifications | print transform NAME | shot FILE.png
//   shot-window W H FILE.png
//   gui-choose LABEL ITEM | repeat N ... end | the commands game folders register (force-face, ...)
// An object name NAME#K is the K-th active object called NAME (0-based, creation order).
// Input commands run the frames they need: press, tap and gui two (down, then up); key one.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/qa_script_syntax.h"

namespace sv {

class GameApp;
class RecordField;

// Runs commands against a started game. Prints to `out`. A bad command stops the run with
// "error: line N: ..." on `err` (`out` when none is given) and returns 2; `quit` ends it early
// with 0.
class QaRunner {
 public:
  QaRunner(GameApp& app, std::ostream& out) : app_(app), out_(out), err_(out) {}
  QaRunner(GameApp& app, std::ostream& out, std::ostream& err) : app_(app), out_(out), err_(err) {}
  int Run(const std::vector<QaCommand>& commands);

 private:
  // Runs one command; returns "" or the error text. Sets quit_ for `quit`.
  std::string Execute(const QaCommand& command);
  std::string Print(const std::string& what);
  std::string PrintField(const std::string& path);
  std::string SetField(const std::string& path, const std::string& value);
  std::string WindowShot(const std::string& rest);
  std::string PressObject(const std::string& name);
  std::string Tap(const std::string& rest);
  std::string PressGui(const std::string& text);
  std::string ChooseGui(const std::string& rest);
  std::string PrintTransform(const std::string& name);
  // Runs `use` on the fields of the record or component a field path names; `error` says why not.
  std::optional<std::string> FieldAt(
      const std::string& path,
      const std::function<std::optional<std::string>(RecordField&, const std::string&)>& use, std::string& error);
  // Runs commands [begin, end), expanding `repeat N ... end` blocks; stops at the first error.
  void RunBlock(const std::vector<QaCommand>& commands, size_t begin, size_t end, std::string& error, int& line);
  void Frames(long count);

  GameApp& app_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};

}  // namespace sv
