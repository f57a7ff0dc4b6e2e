/*
 * Executes a parsed QA script against a running game, one command after another. Run hands the
 * whole list to RunBlock, which expands repeat blocks by calling itself and passes ordinary
 * commands to Execute. Execute selects on the verb and answers with an empty string for success or
 * an error text, and the first error text ends the script. Game time passes only through Frames,
 * and field access for set and print goes through FieldAt. quit_ also ends the loop and is not
 * reset between runs.
 */
#include "app/qa_script.h"

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/game_app.h"
#include "app/qa_object_names.h"
#include "app/screenshot.h"
#include "platform/ad_networks.h"
#include "platform/collider3d.h"
#include "platform/field_access.h"
#include "platform/scene_builder.h"
#include "platform/rendering.h"
#include "platform/scripted_web_client.h"

namespace sv {

namespace {

std::string Triple(Vec3 v) { return FormatNumber(v.x) + "," + FormatNumber(v.y) + "," + FormatNumber(v.z); }

// Euler angles to 1/10000 of a degree, in [0, 360): the float noise of the conversion is dropped.
Vec3 RoundedDegrees(Vec3 euler) {
  auto round = [](float degrees) {
    const double r = std::round(static_cast<double>(degrees) * 1e4) / 1e4;
    // Rounding can reach the upper bound: 359.99997 becomes 360.0000, which wraps to 0 to stay
    // inside the half-open range.
    return static_cast<float>(r >= 360 ? r - 360 : r);
  };
  return {round(euler.x), round(euler.y), round(euler.z)};
}

}  // namespace

int QaRunner::Run(const std::vector<QaCommand>& commands) {
  std::string error;
  int line = 0;
  RunBlock(commands, 0, commands.size(), error, line);
  // The script's own output goes out first, so the error line follows it even when both streams
  // end at the same place.
  out_.flush();
  if (!error.empty()) err_ << "error: line " << line << ": " << error << "\n";
  return error.empty() ? 0 : 2;
}

// Both `error` and `line` are shared by the nested calls. Since every level stops as soon as
// `error` is set, `line` still holds the failing command's line when Run reports it.
void QaRunner::RunBlock(const std::vector<QaCommand>& commands, size_t begin, size_t end, std::string& error,
                        int& line) {
  for (size_t i = begin; i < end && error.empty() && !quit_; ++i) {
    const QaCommand& c = commands[i];
    line = c.line;
    // A matched end is skipped by the repeat branch and lies outside the range given to the nested
    // call, so one met here has no repeat.
    if (c.verb == "end") {
      error = "end without repeat";
    } else if (c.verb == "repeat") {
      const std::optional<long> times = ParseQaRepeatCount(c.rest);
      const size_t close = QaBlockEnd(commands, i);
      if (!times) error = "repeat needs a count N";
      else if (close >= end) error = "repeat without end";
      // The empty-error test comes first because `times` holds no value after a bad count and must
      // not be read then. A count of 0 skips the body.
      for (long k = 0; error.empty() && k < *times && !quit_; ++k)
        RunBlock(commands, i + 1, close, error, line);
      // Continue after the matching end. With repeat at index 0, one command at 1 and end at 2,
      // the body is [1, 2) and the loop resumes at 3.
      i = close;
    } else {
      error = Execute(c);
      // What a command printed is out before the next one runs, so a watcher sees it at once.
      out_.flush();
    }
  }
}

// Stops early once the engine has been asked to quit, so a long wait cannot step a game that is
// ending.
void QaRunner::Frames(long count) {
  for (long i = 0; i < count && !app_.engine().quitRequested(); ++i) app_.Step();
}

std::string QaRunner::Execute(const QaCommand& c) {
  Engine& engine = app_.engine();
  const std::string& v = c.verb;
  if (v == "frames" || v == "seconds") {
    const std::optional<double> number = ParseQaNumber(c.rest);
    if (!number || *number < 0) return v + " needs a number, got '" + c.rest + "'";
    const double n = *number;
    // Both verbs are measured in game seconds so that one limit covers them: 600 frames at a step
    // of 1/60 count as 10 seconds. The check precedes the conversions to whole frames, which keeps
    // huge numbers out of them.
    const double seconds = v == "frames" ? n * engine.deltaTime() : n;
    if (seconds > kMaxScriptSeconds) return v + " " + c.rest + " runs longer than ten days of game time";
    // A fractional frame count is rounded to the nearest whole one, halves upwards: 2.5 runs 3
    // frames.
    Frames(v == "frames" ? std::lround(n) : static_cast<long>(FramesForSeconds(static_cast<float>(n), engine.deltaTime())));
    return "";
  }
  if (v == "scene") {
    if (!engine.HasScene(c.rest)) return "unknown scene " + c.rest;
    engine.LoadScene(c.rest);
    Frames(1);
    return "";
  }
  if (v == "press") return PressObject(c.rest);
  if (v == "tap") return Tap(c.rest);
  if (v == "gui") return PressGui(c.rest);
  if (v == "type") {
    if (!app_.gui().TypeText(c.rest)) return "no text field is drawn";
    Frames(1);
    return "";
  }
  if (v == "key") {
    if (c.rest != "back") return "unknown key " + c.rest;
    engine.input().QueueBack();
    Frames(1);
    return "";
  }
  if (v == "pause" || v == "resume") {
    engine.Pause(v == "pause");
    return "";
  }
  if (v == "quit") {
    engine.Quit();
    // engine.Quit() addresses the game, while this flag stops the script. A quit requested by the
    // game itself does not set it, so later commands are still executed, though Frames steps
    // nothing while the request stands.
    quit_ = true;
    return "";
  }
  if (v == "clock") {
    std::string error;
    const std::optional<double> seconds = ParseQaClockSeconds(c.rest, error);
    if (!seconds) return error;
    // The argument is parsed before this test, so a malformed time is reported as such even in a
    // windowed run.
    if (!app_.manualClock()) return "the clock can only be moved headless";
    app_.manualClock()->Advance(*seconds);
    return "";
  }
  if (v == "web-reply" || v == "web-fail") {
    auto [prefix, answer] = SplitQaWord(c.rest);
    if (prefix.empty()) return v + " needs PREFIX TEXT";
    if (!app_.scriptedWeb()) return "web answers can only be scripted headless";
    if (v == "web-reply") app_.scriptedWeb()->Reply(prefix, answer);
    else app_.scriptedWeb()->Fail(prefix, answer);
    return "";
  }
  if (v == "set") {
    auto [path, value] = SplitQaWord(c.rest);
    return SetField(path, value);
  }
  if (v == "print") return Print(c.rest);
  if (v == "shot") {
    if (c.rest.empty()) return "shot needs a file name";
    const ArtSource art = app_.artSource();
    if (!SaveScreenshot(engine, &app_.gui(), art, c.rest, &engine.log())) return "could not write " + c.rest;
    return "";
  }
  if (v == "shot-window") return WindowShot(c.rest);
  if (v == "gui-choose") return ChooseGui(c.rest);
  // Looked up last, so a built-in verb takes precedence over a game command registered under the
  // same name. The context lends the command Frames, with its stop on quit.
  if (const QaHooks::Command* command = app_.qaHooks().FindCommand(v)) {
    QaContext context{engine, out_, [this](long n) { Frames(n); }};
    return (*command)(context, c.rest);
  }
  return "unknown command " + v;
}

// shot-window W H FILE: the frame as a window of W x H pixels shows it, letterbox bars and all.
std::string QaRunner::WindowShot(const std::string& rest) {
  std::istringstream words(rest);
  float width = 0, height = 0;
  std::string file;
  // The file name is read as a single word, so it cannot contain spaces, unlike that of shot,
  // which takes the rest of the line.
  if (!(words >> width >> height >> file) || width <= 0 || height <= 0) return "shot-window needs W H FILE";
  Engine& engine = app_.engine();
  if (!SaveWindowScreenshot(engine, &app_.gui(), app_.artSource(), {width, height}, file, &engine.log()))
    return "could not write " + file + " (the window must letterbox to the game's screen size)";
  return "";
}

// Presses through the main camera at the object's projected position. The point is computed once,
// so the release lands where the press did even if the object moves in the frame between.
std::string QaRunner::PressObject(const std::string& name) {
  Engine& engine = app_.engine();
  GameObject* object = FindQaObject(engine, name);
  if (!object) return "no active object " + name;
  Camera* camera = engine.MainCamera();
  if (!camera) return "no camera to press through";
  Vec3 target = object->position();
  // A collider may sit away from its object's origin; its local centre, taken to world space, is
  // the point that a press has to hit.
  if (auto* collider = object->GetComponent<Collider3D>()) target = object->TransformPoint(collider->center);
  const Vec3 screen = camera->WorldToScreenPoint(target);
  engine.input().QueuePointerDown({screen.x, screen.y});
  Frames(1);
  engine.input().QueuePointerUp({screen.x, screen.y});
  Frames(1);
  return "";
}

std::string QaRunner::Tap(const std::string& rest) {
  const auto point = ParseQaTapPoint(rest);
  if (!point) return "tap needs X Y";
  // A tap on a full-screen house ad's close button closes it, as a press does in the window.
  // Taps elsewhere still reach the game, so a script need not close every ad it brings up.
  const Vec2 design{static_cast<float>(point->first), static_cast<float>(point->second)};
  HouseAdScreen& ads = AdNetworksOf(app_.engine()).screen;
  // The close button is tested in design coordinates, before any scaling. Whatever TryClose does,
  // the tap ends here and is not passed on to the game.
  if (ads.fullScreen() && HouseAdScreen::kCloseButton.Contains(design)) {
    ads.TryClose(app_.engine().time());
    Frames(1);
    return "";
  }
  const Vec2 screen = app_.engine().screenSize();
  // Script coordinates refer to a 480 x 800 screen. On a 960 x 1600 target, tap 240 400 presses at
  // (480, 800).
  const Vec2 p{design.x * screen.x / 480.0f, design.y * screen.y / 800.0f};
  app_.engine().input().QueuePointerDown(p);
  Frames(1);
  app_.engine().input().QueuePointerUp(p);
  Frames(1);
  return "";
}

std::string QaRunner::PressGui(const std::string& text) {
  if (!app_.gui().PressButton(text)) return "no GUI button \"" + text + "\" is drawn";
  // The press is taken up by later GUI passes, so step until it is no longer pending. The cap of
  // four frames keeps the script from hanging, and the command reports success even when the cap
  // is reached.
  for (int i = 0; i < 4 && app_.gui().PressPending(); ++i) Frames(1);
  return "";
}

std::string QaRunner::ChooseGui(const std::string& rest) {
  std::string label, item;
  if (!SplitQaChoice(rest, label, item)) return "gui-choose needs LABEL ITEM";
  if (!app_.gui().ChooseItem(label, item)) return "no GUI combo \"" + label + "\" with the item \"" + item + "\" is drawn";
  // Waits like PressGui, with the same cap.
  for (int i = 0; i < 4 && app_.gui().PressPending(); ++i) Frames(1);
  return "";
}

std::string QaRunner::PrintTransform(const std::string& name) {
  GameObject* o = FindQaObject(app_.engine(), name);
  if (!o) return "no active object " + name;
  // The scale is the object's localScale, without its parents' share.
  out_ << "transform " << name << " position=" << Triple(o->position()) << " rotation="
       << Triple(RoundedDegrees(o->rotation().EulerAngles())) << " scale=" << Triple(o->transform.localScale) << "\n";
  return "";
}

std::string QaRunner::PrintField(const std::string& path) {
  std::string error;
  // An empty optional tells FieldAt that the path did not resolve. The wording of the error
  // matters too: FieldAt compares it to add the component's type name.
  const std::optional<std::string> value = FieldAt(path, [&](RecordField& fields, const std::string& field) {
    const auto printed = PrintPath(fields, field);
    if (!printed) error = "no field " + field;
    return printed;
  }, error);
  if (!value) return error;
  out_ << path << "=" << *value << "\n";
  return "";
}

std::string QaRunner::SetField(const std::string& path, const std::string& value) {
  Engine& engine = app_.engine();
  // Values that refer to objects are resolved by FindQaObject, so they follow the same naming
  // rules as the other commands, NAME#K included.
  const SetContext context{EngineAssets(engine), [&engine](const std::string& name) { return FindQaObject(engine, name); }};
  std::string error;
  // The returned optional is engaged even when SetPath fails, because its error text is already
  // final. If FieldAt finds no target, the callback does not run and `error` carries the reason
  // instead.
  FieldAt(path, [&](RecordField& fields, const std::string& field) -> std::optional<std::string> {
    error = SetPath(fields, field, value, context);
    return "";
  }, error);
  return error;
}

std::optional<std::string> QaRunner::FieldAt(
    const std::string& path, const std::function<std::optional<std::string>(RecordField&, const std::string&)>& use,
    std::string& error) {
  Engine& engine = app_.engine();
  QaFieldPath parts;
  if (!SplitQaFieldPath(path, parts)) {
    error = "expected Component.field: " + path;
    return std::nullopt;
  }
  // Only a path without an object can mean a record, and a registered record hides a component
  // type of the same name.
  if (parts.object.empty())
    if (const QaHooks::RecordFields* record = app_.qaHooks().FindRecord(parts.type)) {
      // The field views here and below are locals, so `use` must finish with them before it
      // returns.
      ProcessRecord fields(*record, engine);
      return use(fields, parts.field);
    }
  Component* c = FindQaComponent(engine, parts, error);
  if (!c) return std::nullopt;
  RecordView<Component> fields(*c);
  auto result = use(fields, parts.field);
  // Only the plain message from PrintField is replaced; other error texts pass through unchanged.
  if (!result && error == "no field " + parts.field) error = std::string(c->TypeName()) + " has no field " + parts.field;
  return result;
}

std::string QaRunner::Print(const std::string& what) {
  Engine& engine = app_.engine();
  // The kinds are matched on the first word alone. Component.field matches none of them and falls
  // through to the test for a dot, which looks at the whole text.
  auto [kind, arg] = SplitQaWord(what);
  if (kind == "scene") {
    out_ << "scene=" << engine.sceneName() << "\n";
  } else if (kind == "transform") {
    return PrintTransform(arg);
  } else if (kind == "text") {
    GameObject* o = FindQaObject(engine, arg);
    // A hidden caption still holds its text (a lost gamble hides the stake display).
    if (!o) o = engine.FindIncludingHidden(arg);
    if (!o) return "no active object " + arg;
    auto* text = o->GetComponent<TextMesh>();
    if (!text) return "object " + arg + " shows no text";
    out_ << "text " << arg << "=" << text->text << "\n";
  } else if (kind == "pref") {
    if (arg.empty()) return "print pref needs a key";
    out_ << "pref " << arg << "=" << engine.prefs().Describe(arg) << "\n";
  } else if (kind == "log") {
    for (const std::string& line : engine.log().TakeRecent()) out_ << "log " << line << "\n";
  } else if (kind == "gui") {
    for (const GuiItem& item : app_.gui().LastPassItems()) {
      // An item without text is identified by its texture name.
      out_ << "gui " << item.kind << " \"" << (item.text.empty() ? item.texture : item.text) << "\" "
           << FormatNumber(item.rect.x) << " " << FormatNumber(item.rect.y) << " " << FormatNumber(item.rect.w)
           << " " << FormatNumber(item.rect.h);
      if (item.kind == "combo") out_ << " item=\"" << item.chosen << "\"";
      out_ << "\n";
    }
  } else if (kind == "ads") {
    for (const AdCall& call : AdNetworksOf(engine).calls.TakeNew()) out_ << call.ToString() << "\n";
  } else if (kind == "objects") {
    for (GameObject* o : engine.Objects())
      if (o->ActiveInHierarchy()) out_ << "object " << o->name() << " tag=" << o->tag() << "\n";
  } else if (kind == "notifications") {
    for (const Notification& n : engine.notifications().Scheduled()) {
      // The casts make the stream print colour components as numbers, where a byte type would come
      // out as characters.
      out_ << "notification id=" << n.id << " first=" << n.firstDelaySeconds << " repeat=" << n.repeatSeconds
           << " title=\"" << n.title << "\" message=\"" << n.message << "\" color=" << int(n.color[0]) << ","
           << int(n.color[1]) << "," << int(n.color[2]) << "," << int(n.color[3]) << " sound=" << n.sound
           << " vibrate=" << n.vibrate << " lights=" << n.lights << " icon=" << n.largeIcon << "\n";
    }
  } else if (what.find('.') != std::string::npos) {
    return PrintField(what);
  } else {
    return "cannot print " + what;
  }
  return "";
}

}  // namespace sv
