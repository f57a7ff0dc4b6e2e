#include "app/qa_script.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/game_app.h"
#include "app/screenshot.h"
#include "platform/ad_networks.h"
#include "platform/collider3d.h"
#include "platform/field_access.h"
#include "platform/scene_builder.h"
#include "platform/rendering.h"
#include "platform/scripted_web_client.h"
#include "profile/bonus_holders.h"
#include "slot/forced_face.h"

namespace sv {

namespace {

std::string Trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// Splits "WORD REST" at the first space.
std::pair<std::string, std::string> SplitFirst(const std::string& s) {
  const auto space = s.find(' ');
  if (space == std::string::npos) return {s, ""};
  return {s.substr(0, space), Trim(s.substr(space + 1))};
}

// Longest a `frames`/`seconds` command runs and farthest a `clock` command moves: ten days of game
// time, thirty years of wall clock. Past them the frame counter or the clock would overflow.
constexpr double kMaxScriptSeconds = 10 * 86400.0;
constexpr double kMaxClockSeconds = 30 * 365 * 86400.0;

bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// The list field `name` of a component: finds its element count among the declared fields.
class ListSizeFinder final : public FieldVisitor {
 public:
  explicit ListSizeFinder(std::string name) : name_(std::move(name)) {}
  void Leaf(const char*, LeafRef, const FieldOptions&) override {}
  void Link(const char*, LinkField&, const FieldOptions&) override {}
  void Record(const char*, RecordField&, const FieldOptions&) override {}
  void List(const char* name, ListField& list, const FieldOptions&) override {
    if (!size && name_ == name) size = list.size();
  }
  std::optional<size_t> size;

 private:
  std::string name_;
};

// The symbols of the main slot machine in the scene (its "iconInfo"); 0 when there is none.
size_t MachineSymbolCount(Engine& engine) {
  for (GameObject* o : engine.Objects()) {
    if (Component* machine = o->GetComponentByType("RidodEzora")) {
      ListSizeFinder finder("iconInfo");
      machine->Inspect(finder);
      return finder.size.value_or(0);
    }
  }
  return 0;
}

// The process-wide holder fields, printed and set by their class names.
float* HolderFloat(Engine& engine, const std::string& path) {
  BonusHolderCoins& h = HolderCoins(engine);
  if (path == "WheelScore.coins") return &h.wheelCoins;
  if (path == "MemoryScore.coins") return &h.memoryCoins;
  if (path == "BetScore.coins") return &h.betCoins;
  if (path == "Score.coins") return &h.scoreCoins;
  return nullptr;
}

// "Object/Component.field" or "Component.field": the component, or nullptr.
Component* ResolveComponent(Engine& engine, const std::string& path, std::string& field, std::string& error) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) {
    error = "expected Component.field: " + path;
    return nullptr;
  }
  field = path.substr(dot + 1);
  std::string type = path.substr(0, dot);
  std::string objectName;
  if (const auto slash = type.find('/'); slash != std::string::npos) {
    objectName = type.substr(0, slash);
    type = type.substr(slash + 1);
  }
  if (!objectName.empty()) {
    GameObject* o = engine.Find(objectName);
    if (!o) {
      error = "no active object " + objectName;
      return nullptr;
    }
    Component* c = o->GetComponentByType(type);
    if (!c) error = "object " + objectName + " has no " + type;
    return c;
  }
  // First in the scene, then among persistent objects.
  for (int persistentPass = 0; persistentPass < 2; ++persistentPass)
    for (GameObject* o : engine.Objects())
      if (o->persistent() == (persistentPass == 1) && o->ActiveInHierarchy())
        if (Component* c = o->GetComponentByType(type)) return c;
  error = "no active " + type;
  return nullptr;
}

}  // namespace

std::vector<QaCommand> ParseQaScript(const std::string& text) {
  std::vector<QaCommand> commands;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    auto [verb, rest] = SplitFirst(trimmed);
    commands.push_back({number, verb, rest});
  }
  return commands;
}

int QaRunner::Run(const std::vector<QaCommand>& commands) {
  for (const QaCommand& c : commands) {
    const std::string error = Execute(c);
    if (!error.empty()) {
      out_ << "error: line " << c.line << ": " << error << "\n";
      out_.flush();
      return 2;
    }
    // What a command printed is out before the next one runs, so a watcher sees it at once.
    out_.flush();
    if (quit_) break;
  }
  return 0;
}

void QaRunner::Frames(long count) {
  for (long i = 0; i < count && !app_.engine().quitRequested(); ++i) app_.Step();
}

std::string QaRunner::Execute(const QaCommand& c) {
  Engine& engine = app_.engine();
  const std::string& v = c.verb;
  if (v == "frames" || v == "seconds") {
    double n = 0;
    if (!ParseNumber(c.rest, n) || n < 0) return v + " needs a number, got '" + c.rest + "'";
    const double seconds = v == "frames" ? n * engine.deltaTime() : n;
    if (seconds > kMaxScriptSeconds) return v + " " + c.rest + " runs longer than ten days of game time";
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
    quit_ = true;
    return "";
  }
  if (v == "clock") {
    double s = 0;
    std::string text = c.rest;
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (!ParseNumber(text, s)) return "clock needs +SECONDS";
    if (std::abs(s) > kMaxClockSeconds) return "clock " + c.rest + " moves the clock more than thirty years";
    if (!app_.manualClock()) return "the clock can only be moved headless";
    app_.manualClock()->Advance(s);
    return "";
  }
  if (v == "web-reply" || v == "web-fail") {
    auto [prefix, answer] = SplitFirst(c.rest);
    if (prefix.empty()) return v + " needs PREFIX TEXT";
    if (!app_.scriptedWeb()) return "web answers can only be scripted headless";
    if (v == "web-reply") app_.scriptedWeb()->Reply(prefix, answer);
    else app_.scriptedWeb()->Fail(prefix, answer);
    return "";
  }
  if (v == "force-face") return ForceFace(c.rest);
  if (v == "force-grid") return "not available in this scene";
  if (v == "set") {
    auto [path, value] = SplitFirst(c.rest);
    return SetField(path, value);
  }
  if (v == "print") return Print(c.rest);
  if (v == "shot") {
    if (c.rest.empty()) return "shot needs a file name";
    const ArtSource art{app_.options().dataDir / "art", app_.spriteFiles()};
    if (!SaveScreenshot(engine, &app_.gui(), art, c.rest, &engine.log())) return "could not write " + c.rest;
    return "";
  }
  return "unknown command " + v;
}

std::string QaRunner::ForceFace(const std::string& rest) {
  Engine& engine = app_.engine();
  bool slotHere = false;
  for (GameObject* o : engine.Objects()) slotHere |= o->GetComponentByType("RidodEzora") != nullptr;
  if (!slotHere) return "not available in this scene";
  const size_t symbols = MachineSymbolCount(engine);
  auto [cellsText, blankPart] = SplitFirst(rest);
  ForcedFace face;
  std::istringstream cells(cellsText);
  std::string item;
  size_t count = 0;
  while (std::getline(cells, item, ',')) {
    double id = 0;
    if (count >= 9 || !ParseNumber(item, id) || id < 0 || id != std::floor(id)) return "force-face needs nine symbol IDs a,...,i";
    if (id >= static_cast<double>(symbols))
      return "force-face: no symbol " + item + " (the machine has " + std::to_string(symbols) + ")";
    face.cells[count++] = static_cast<int32_t>(id);
  }
  if (count != 9) return "force-face needs nine symbol IDs a,...,i";
  if (!blankPart.empty()) {
    auto [word, values] = SplitFirst(blankPart);
    std::istringstream blanks(values);
    size_t reels = 0;
    while (word == "blank" && std::getline(blanks, item, ',')) {
      double b = 0;
      if (reels >= 3 || !ParseNumber(item, b)) return "blank needs x,y,z";
      // 1 (or 0.5) marks a blank-stopped reel.
      face.blanks[reels++] = b != 0 ? 0.5f : 0.0f;
    }
    if (word != "blank" || reels != 3) return "expected blank x,y,z after the face";
    face.hasBlanks = true;
  }
  face.pending = true;
  engine.process().Get<ForcedFace>() = face;
  return "";
}

std::string QaRunner::PressObject(const std::string& name) {
  Engine& engine = app_.engine();
  GameObject* object = engine.Find(name);
  if (!object) return "no active object " + name;
  Camera* camera = engine.MainCamera();
  if (!camera) return "no camera to press through";
  Vec3 target = object->position();
  if (auto* collider = object->GetComponent<Collider3D>()) target = object->TransformPoint(collider->center);
  const Vec3 screen = camera->WorldToScreenPoint(target);
  engine.input().QueuePointerDown({screen.x, screen.y});
  Frames(1);
  engine.input().QueuePointerUp({screen.x, screen.y});
  Frames(1);
  return "";
}

std::string QaRunner::Tap(const std::string& rest) {
  std::istringstream in(rest);
  double x = 0, y = 0;
  if (!(in >> x >> y)) return "tap needs X Y";
  const Vec2 screen = app_.engine().screenSize();
  const Vec2 p{static_cast<float>(x) * screen.x / 480.0f, static_cast<float>(y) * screen.y / 800.0f};
  app_.engine().input().QueuePointerDown(p);
  Frames(1);
  app_.engine().input().QueuePointerUp(p);
  Frames(1);
  return "";
}

std::string QaRunner::PressGui(const std::string& text) {
  if (!app_.gui().PressButton(text)) return "no GUI button \"" + text + "\" is drawn";
  for (int i = 0; i < 4 && app_.gui().PressPending(); ++i) Frames(1);
  return "";
}

std::string QaRunner::PrintField(const std::string& path) {
  Engine& engine = app_.engine();
  if (float* f = HolderFloat(engine, path)) {
    out_ << path << "=" << FormatNumber(*f) << "\n";
    return "";
  }
  if (path == "BetScore.isBetGame") {
    out_ << path << "=" << (BetScore::isBetGame(engine) ? "true" : "false") << "\n";
    return "";
  }
  std::string field, error;
  Component* c = ResolveComponent(engine, path, field, error);
  if (!c) return error;
  const auto value = sv::PrintField(*c, field);
  if (!value) return std::string(c->TypeName()) + " has no field " + field;
  out_ << path << "=" << *value << "\n";
  return "";
}

std::string QaRunner::SetField(const std::string& path, const std::string& value) {
  Engine& engine = app_.engine();
  if (float* f = HolderFloat(engine, path)) {
    double n = 0;
    if (!ParseNumber(value, n)) return "not a number: " + value;
    *f = static_cast<float>(n);
    return "";
  }
  if (path == "BetScore.isBetGame") {
    if (value != "true" && value != "false") return "not a boolean: " + value;
    BetScore::isBetGame(engine) = value == "true";
    return "";
  }
  std::string field, error;
  Component* c = ResolveComponent(engine, path, field, error);
  if (!c) return error;
  const SetContext context{EngineAssets(engine), [&engine](const std::string& name) { return engine.Find(name); }};
  return sv::SetField(*c, field, value, context);
}

std::string QaRunner::Print(const std::string& what) {
  Engine& engine = app_.engine();
  auto [kind, arg] = SplitFirst(what);
  if (kind == "scene") {
    out_ << "scene=" << engine.sceneName() << "\n";
  } else if (kind == "text") {
    GameObject* o = engine.Find(arg);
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
      out_ << "gui " << item.kind << " \"" << (item.text.empty() ? item.texture : item.text) << "\" "
           << FormatNumber(item.rect.x) << " " << FormatNumber(item.rect.y) << " " << FormatNumber(item.rect.w)
           << " " << FormatNumber(item.rect.h) << "\n";
    }
  } else if (kind == "ads") {
    for (const AdCall& call : AdNetworksOf(engine).calls.TakeNew()) out_ << call.ToString() << "\n";
  } else if (kind == "objects") {
    for (GameObject* o : engine.Objects())
      if (o->ActiveInHierarchy()) out_ << "object " << o->name() << " tag=" << o->tag() << "\n";
  } else if (kind == "notifications") {
    for (const Notification& n : engine.notifications().Scheduled()) {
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
