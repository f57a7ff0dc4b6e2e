#pragma once
// QA `print`/`set` and the developer overlay over declared fields. A field path names a field,
// a field of a record (`bonusInfo.winningAmounts`) or an element of a list
// (`buttonInfo[2].functionType`, `faceIcons[4]`). Records print as `{name=value,...}`, lists as
// `[a,b,c]`, links as the object's name (`none` when empty).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/field_text.h"
#include "platform/inspect.h"

namespace sv {

// What `set` needs beyond text: the catalogues and how to find an object by name.
struct SetContext {
  AssetLookup assets;
  std::function<GameObject*(const std::string&)> findObject;
};

// The printed form of the field at `path`, or nullopt when there is none.
std::optional<std::string> PrintPath(RecordField& fields, const std::string& path);
// Sets the field at `path` from text; returns an error text, or "" on success.
std::string SetPath(RecordField& fields, const std::string& path, const std::string& text,
                    const SetContext& context = {});
// Every top-level field as (name, printed value), in declaration order.
std::vector<std::pair<std::string, std::string>> ListFields(RecordField& fields);

template <Inspectable T>
std::optional<std::string> PrintField(T& inspectable, const std::string& path) {
  RecordView<T> fields(inspectable);
  return PrintPath(fields, path);
}

template <Inspectable T>
std::string SetField(T& inspectable, const std::string& path, const std::string& text,
                     const SetContext& context = {}) {
  RecordView<T> fields(inspectable);
  return SetPath(fields, path, text, context);
}

}  // namespace sv
