#pragma once
// The one declaration of a component's fields. A component (or a plain record) lists its fields
// once in `Inspect(FieldVisitor&)`; that list drives the scene-data reader, QA `print`/`set`,
// the developer overlay and `--check-data`:
//
//   void Inspect(FieldVisitor& v) override {
//     v.Field("iconsPerReel", iconsPerReel, Range(1, 200));
//     v.Field("payoutOrder", payoutOrder);        // an enumeration, by name
//     v.Field("coinShower", coinShower);          // Ref<ParticleEmitter>: an object's component, by name
//     v.Field("buttonInfo", buttonInfo);          // std::vector<ButtonInfo>: a list of records
//     v.Field("spinning", spinning, kState);      // run-time state: printed and set, never scene data
//   }
//
// Field kinds: int32_t, float, bool, std::string, Vec2, Vec3, Color, Sprite, Texture, AudioClip
// (pictures and sounds by name), enumerations with SV_ENUM_NAMES, Ref<GameObject> and Ref<T> of a
// component (by object name, resolved once the scene is built), records (any type with its own
// `Inspect(FieldVisitor&)`, also held through std::shared_ptr) and std::vector of any of these.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/assets.h"
#include "platform/geometry.h"
#include "platform/ref.h"

namespace sv {

class GameObject;
class FieldVisitor;

// How a field may be used, and its declared limits.
struct FieldOptions {
  bool readOnly = false;       // printed only: never set, never read from data
  bool state = false;          // run-time state: printed and set by QA, not read from scene data
  bool required = false;       // scene data must give it ("missing key" otherwise)
  std::optional<double> min;   // least allowed value of a number (each element of a list)
  std::optional<double> max;   // greatest allowed value
};
inline constexpr FieldOptions kReadOnly{.readOnly = true};
inline constexpr FieldOptions kState{.state = true};
inline constexpr FieldOptions kRequired{.required = true};
constexpr FieldOptions Range(double min, double max) { return {.min = min, .max = max}; }
constexpr FieldOptions AtLeast(double min) { return {.min = min}; }

// The names of an enumeration, declared once next to it, in value order from 0:
//   enum class PayoutOrder : int32_t { fromLeft = 0, fromRight = 1 };
//   SV_ENUM_NAMES(PayoutOrder, "fromLeft", "fromRight")
#define SV_ENUM_NAMES(Enum_, ...)                                   \
  inline std::span<const char* const> EnumNames(Enum_) {            \
    static constexpr const char* kNames[] = {__VA_ARGS__};          \
    return kNames;                                                  \
  }

// An enumeration's value seen as its index into its names.
struct EnumRef {
  int32_t* value;
  std::span<const char* const> names;
};

// One value of a leaf kind.
using LeafRef = std::variant<int32_t*, float*, bool*, std::string*, Vec2*, Vec3*, Color*, Sprite*,
                             Texture*, AudioClip*, EnumRef>;

// A link to a scene object, or to a component of it, held by name in data and text.
class LinkField {
 public:
  virtual ~LinkField() = default;
  virtual GameObject* target() const = 0;
  // The component type the object must have; nullptr for a link to the object itself.
  virtual const char* componentType() const = 0;
  // Points the link at `object` (nullptr clears it); false when the object lacks the component.
  virtual bool Bind(GameObject* object) = 0;
  // The same binding as a step that outlives this adapter (run once the scene is built).
  virtual std::function<bool(GameObject*)> BindLater() = 0;
};

// A nested record.
class RecordField {
 public:
  virtual ~RecordField() = default;
  virtual void Visit(FieldVisitor& v) = 0;
};

// A list; each element is visited as a field named "".
class ListField {
 public:
  virtual ~ListField() = default;
  virtual size_t size() const = 0;
  virtual void Resize(size_t count) = 0;
  virtual void Element(size_t index, FieldVisitor& v, const FieldOptions& options) = 0;
  // A step that puts the list back as it is now (a failed `set` leaves it unchanged).
  virtual std::function<void()> Backup() = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Leaf(const char* name, LeafRef value, const FieldOptions& options) = 0;
  virtual void Link(const char* name, LinkField& link, const FieldOptions& options) = 0;
  virtual void Record(const char* name, RecordField& record, const FieldOptions& options) = 0;
  virtual void List(const char* name, ListField& list, const FieldOptions& options) = 0;

  // Declares one field of any kind listed at the top of this file.
  template <typename T>
  void Field(const char* name, T& value, const FieldOptions& options = {});
};

// --- Adapters from C++ types to the field kinds ------------------------------------------------

template <typename T>
concept Inspectable = requires(T& t, FieldVisitor& v) { t.Inspect(v); };

template <typename T>
concept LeafType = std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                   std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                   std::is_same_v<T, Color> || std::is_same_v<T, Sprite> || std::is_same_v<T, Texture> ||
                   std::is_same_v<T, AudioClip>;

template <typename T>
class RefLink final : public LinkField {
 public:
  explicit RefLink(Ref<T>& ref) : ref_(ref) {}
  // LinkTarget and BindLink are found next to GameObject (game_object.h).
  GameObject* target() const override { return LinkTarget(ref_); }
  const char* componentType() const override {
    if constexpr (std::is_same_v<T, GameObject>) return nullptr;
    else return T::kTypeName;
  }
  bool Bind(GameObject* object) override { return BindLink(ref_, object); }
  std::function<bool(GameObject*)> BindLater() override {
    return [&ref = ref_](GameObject* object) { return BindLink(ref, object); };
  }

 private:
  Ref<T>& ref_;
};

template <typename T>
class RecordView final : public RecordField {
 public:
  explicit RecordView(T& record) : record_(record) {}
  void Visit(FieldVisitor& v) override { record_.Inspect(v); }

 private:
  T& record_;
};

template <typename T>
class ListView final : public ListField {
 public:
  explicit ListView(std::vector<T>& list) : list_(list) {}
  size_t size() const override { return list_.size(); }
  void Resize(size_t count) override { list_.resize(count); }
  void Element(size_t index, FieldVisitor& v, const FieldOptions& options) override {
    v.Field("", list_[index], options);
  }
  std::function<void()> Backup() override {
    return [&list = list_, copy = list_]() { list = copy; };
  }

 private:
  std::vector<T>& list_;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

template <typename T>
void FieldVisitor::Field(const char* name, T& value, const FieldOptions& options) {
  if constexpr (LeafType<T>) {
    Leaf(name, &value, options);
  } else if constexpr (std::is_enum_v<T>) {
    int32_t index = static_cast<int32_t>(value);
    Leaf(name, EnumRef{&index, EnumNames(value)}, options);
    value = static_cast<T>(index);
  } else if constexpr (IsRef<T>::value) {
    RefLink link(value);
    Link(name, link, options);
  } else if constexpr (IsShared<T>::value) {
    if (!value) value = std::make_shared<typename T::element_type>();
    Field(name, *value, options);
  } else if constexpr (IsVector<T>::value) {
    ListView list(value);
    List(name, list, options);
  } else {
    static_assert(Inspectable<T>, "a field is a leaf, an enumeration, a Ref, a std::vector or a record");
    RecordView record(value);
    Record(name, record, options);
  }
}

}  // namespace sv
