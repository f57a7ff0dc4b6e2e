#pragma once
// How QA scripts name scene objects and fields:
//   NAME      the active object called NAME (the first found)
//   NAME#K    the K-th active object called NAME, 0-based, in creation order
//   Component.field / NAME/Component.field / Record.field   a declared field (the field may be
//             a path: `buttonInfo[2].functionType`)
#include <string>

namespace sv {

class Component;
class Engine;
class GameObject;

// The object `name` names, or nullptr.
GameObject* FindQaObject(Engine& engine, const std::string& name);

// A parsed field path: the object (may be empty), the type or record name, and the field path.
struct QaFieldPath {
  std::string object, type, field;
};
// Splits "NAME/Type.field.path" or "Type.field.path"; false when there is no field.
bool SplitQaFieldPath(const std::string& path, QaFieldPath& out);

// The component a field path names (the first active one of the type in the scene, then among the
// persistent objects, unless an object is named), or nullptr with `error` set.
Component* FindQaComponent(Engine& engine, const QaFieldPath& path, std::string& error);

}  // namespace sv
