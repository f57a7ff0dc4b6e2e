/*
 * Resolves the names a script uses into live objects and components. SplitQaFieldPath cuts a path
 * into its parts, and FindQaComponent takes those parts, using FindQaObject when an object is
 * named.
 */
#include "app/qa_object_names.h"

#include <charconv>

#include "platform/engine.h"

namespace sv {

GameObject* FindQaObject(Engine& engine, const std::string& name) {
  const auto hash = name.rfind('#');
  size_t index = 0;
  if (hash == std::string::npos || hash + 1 == name.size()) return engine.Find(name);
  const char* first = name.data() + hash + 1;
  const char* last = name.data() + name.size();
  // The whole suffix must be a number. Coin#-1 or Coin#2b fails here and is looked up as a literal
  // name.
  auto [ptr, ec] = std::from_chars(first, last, index);
  if (ec != std::errc() || ptr != last) return engine.Find(name);  // a '#' that is part of the name
  const std::string base = name.substr(0, hash);
  for (GameObject* o : engine.Objects()) {
    if (o->name() != base || !o->ActiveInHierarchy()) continue;
    // Only active objects with the base name count down: Coin#2 passes two of them and returns the
    // third.
    if (index-- == 0) return o;
  }
  return nullptr;
}

bool SplitQaFieldPath(const std::string& path, QaFieldPath& out) {
  std::string rest = path;
  out = {};
  if (const auto slash = rest.find('/'); slash != std::string::npos) {
    out.object = rest.substr(0, slash);
    rest = rest.substr(slash + 1);
  }
  // The object is cut off first, so its name may contain dots. Shop/Timer.slots[2].kind gives
  // Shop, Timer and slots[2].kind.
  const auto dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) return false;
  out.type = rest.substr(0, dot);
  out.field = rest.substr(dot + 1);
  return true;
}

Component* FindQaComponent(Engine& engine, const QaFieldPath& path, std::string& error) {
  if (!path.object.empty()) {
    GameObject* o = FindQaObject(engine, path.object);
    if (!o) {
      error = "no active object " + path.object;
      return nullptr;
    }
    Component* c = o->GetComponentByType(path.type);
    if (!c) error = "object " + path.object + " has no " + path.type;
    return c;
  }
  for (int persistentPass = 0; persistentPass < 2; ++persistentPass)
    for (GameObject* o : engine.Objects())
      if (o->persistent() == (persistentPass == 1) && o->ActiveInHierarchy())
        if (Component* c = o->GetComponentByType(path.type)) return c;
  error = "no active " + path.type;
  return nullptr;
}

}  // namespace sv
