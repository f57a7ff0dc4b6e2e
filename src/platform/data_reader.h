#pragma once
// Reading game data (JSON) with checks: a value of the wrong type, a missing required key or a
// key nobody reads is reported with its file, key and value, and the default is used instead.
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

namespace sv {

class Log;

struct DataError {
  std::string file, key, value, message;
  std::string ToString() const;  // "FILE: KEY = VALUE: MESSAGE"
};

// Collects data errors; each one is also logged when a log is attached.
class DataErrors {
 public:
  void AttachLog(Log* log) { log_ = log; }
  void Add(DataError error);
  const std::vector<DataError>& all() const { return errors_; }
  bool empty() const { return errors_.empty(); }
  void Clear() { errors_.clear(); }

 private:
  Log* log_ = nullptr;
  std::vector<DataError> errors_;
};

// A view of one JSON object in a data file. Reads record which keys were used, so that
// ReportUnknownKeys can name the ones nobody asked for (usually typing mistakes).
class DataReader {
 public:
  DataReader(const nlohmann::json& node, std::string file, std::string path, DataErrors* errors);

  bool Has(const std::string& key) const;
  // Reports a missing key ("missing key") and returns false when `key` is absent.
  bool Require(const std::string& key) const;
  int32_t Int(const std::string& key, int32_t fallback = 0) const;
  float Float(const std::string& key, float fallback = 0) const;
  bool Bool(const std::string& key, bool fallback = false) const;
  std::string String(const std::string& key, const std::string& fallback = "") const;
  Vec2 Vector2(const std::string& key, Vec2 fallback = {}) const;
  Vec3 Vector3(const std::string& key, Vec3 fallback = {}) const;
  Color Colour(const std::string& key, Color fallback = {}) const;
  std::vector<std::string> Strings(const std::string& key) const;
  // A named value of an enumeration; an unknown name is an error and gives `fallback`.
  template <typename E>
  E Enum(const std::string& key, E fallback, std::initializer_list<std::pair<const char*, E>> names) const;

  // A nested object (an empty reader when absent or not an object; the latter is an error).
  DataReader Child(const std::string& key) const;
  // The objects of an array (errors for elements that are not objects).
  std::vector<DataReader> Children(const std::string& key) const;
  // The raw value under `key` (marked as read), or nullptr when absent.
  const nlohmann::json* Raw(const std::string& key) const { return Find(key); }
  // The keys present in this object, in file order is not kept: sorted.
  std::vector<std::string> Keys() const;

  // Reports every key of this object that no read has asked for.
  void ReportUnknownKeys() const;
  // Reports a problem with `key` of this object.
  void Error(const std::string& key, const std::string& message) const;

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const nlohmann::json& json() const { return *node_; }
  DataErrors* errors() const { return errors_; }

 private:
  const nlohmann::json* Find(const std::string& key) const;
  std::string KeyPath(const std::string& key) const;
  void TypeError(const std::string& key, const nlohmann::json& value, const char* expected) const;

  const nlohmann::json* node_;
  std::string file_, path_;
  DataErrors* errors_;
  mutable std::set<std::string> used_;
};

template <typename E>
E DataReader::Enum(const std::string& key, E fallback,
                   std::initializer_list<std::pair<const char*, E>> names) const {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (v->is_string()) {
    for (const auto& [name, value] : names)
      if (v->get<std::string>() == name) return value;
  }
  std::string expected = "one of";
  for (const auto& [name, value] : names) expected += std::string(" ") + name;
  TypeError(key, *v, expected.c_str());
  return fallback;
}

// A JSON integer that an int32_t holds, a JSON number that a float holds (finite once converted),
// and a list of `least` to `most` such numbers. Wider values are data errors, not wrapped or
// infinite values.
bool IsInt32(const nlohmann::json& v);
bool IsFloatNumber(const nlohmann::json& v);
bool IsFloatArray(const nlohmann::json& v, size_t least, size_t most);

// How deep arrays and objects may nest in a data file (the game's own files stay under 20).
inline constexpr int kMaxJsonDepth = 64;

// Parses JSON text: nullopt when it is not valid JSON, nests deeper than kMaxJsonDepth or holds a
// number too large for a double (1e400), with the problem and its line and column
// ("line 3, column 14: ...") in `problem`.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* problem);

// Reads a JSON file; a missing or malformed file is reported (naming `shownName`, or the path when
// it is empty) and gives an empty object.
nlohmann::json ReadJsonFile(const std::string& path, DataErrors* errors, const std::string& shownName = "");

}  // namespace sv
