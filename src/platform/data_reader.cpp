/*
 * Turns JSON text into a value tree and reads typed fields from it, collecting problems instead of
 * stopping. ReadJsonFile loads a file through ParseJsonText and gives an empty object on failure,
 * so reading can go on with fallbacks. A DataReader wraps one node, and its typed getters look a
 * key up through Find, check the value's type and range, and return the fallback after reporting a
 * mismatch. Child and Children pass the file name, the grown path and the same error list down.
 * ReportUnknownKeys belongs after the reads, since it reports whatever they did not ask for.
 */
#include "platform/data_reader.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/field_text.h"
#include "platform/log.h"

namespace sv {

// A problem with the whole file names no key: "FILE: MESSAGE".
std::string DataError::ToString() const {
  if (key.empty() && value.empty()) return file + ": " + message;
  // With file "a.json", key "items[2].size", value "true" and message "expected an integer" this
  // gives "a.json: items[2].size = true: expected an integer".
  std::string out = file + ": " + key;
  if (!value.empty()) out += " = " + value;
  return out + ": " + message;
}

void DataErrors::Add(DataError error) {
  // Logging comes first because the next line moves the error's texts away.
  if (log_) log_->Error("data error: " + error.ToString());
  errors_.push_back(std::move(error));
}

// Keeps the address of `node`, not a copy, so the JSON tree must outlive this reader and the
// readers made from it. With null `errors` problems go unreported, but the fallbacks still apply.
DataReader::DataReader(const nlohmann::json& node, std::string file, std::string path, DataErrors* errors)
    : node_(&node), file_(std::move(file)), path_(std::move(path)), errors_(errors) {}

std::string DataReader::KeyPath(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

// Marks the key as used even when it is absent or turns out to have the wrong type, so a mistyped
// value is not reported again as an unknown key. A JSON null counts as found, and the getters then
// report a type error.
const nlohmann::json* DataReader::Find(const std::string& key) const {
  used_.insert(key);
  if (!node_->is_object()) return nullptr;
  auto it = node_->find(key);
  return it == node_->end() ? nullptr : &*it;
}

// Does not mark the key as used: one that is only tested here or by Require still shows up in
// ReportUnknownKeys.
bool DataReader::Has(const std::string& key) const {
  return node_->is_object() && node_->contains(key);
}

bool DataReader::Require(const std::string& key) const {
  if (Has(key)) return true;
  if (errors_) errors_->Add({file_, KeyPath(key), "", "missing key"});
  return false;
}

void DataReader::Error(const std::string& key, const std::string& message) const {
  if (!errors_) return;
  std::string value;
  // The const operator[] needs an existing key, hence the test before it. For an absent key
  // `value` stays empty and ToString leaves out the " = " part.
  if (node_->is_object() && node_->contains(key)) value = (*node_)[key].dump();
  errors_->Add({file_, KeyPath(key), value, message});
}

void DataReader::TypeError(const std::string& key, const nlohmann::json& value, const char* expected) const {
  if (errors_) errors_->Add({file_, KeyPath(key), value.dump(), std::string("expected ") + expected});
}

int32_t DataReader::Int(const std::string& key, int32_t fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (IsInt32(*v)) return v->get<int32_t>();
  // 3000000000 is an integer but does not fit, so its message names the range; 1.5 or a text gets
  // the plain wording.
  TypeError(key, *v, v->is_number_integer() ? "an integer from -2147483648 to 2147483647" : "an integer");
  return fallback;
}

float DataReader::Float(const std::string& key, float fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (IsFloatNumber(*v)) return v->get<float>();
  TypeError(key, *v, v->is_number() ? "a number from -3.4e38 to 3.4e38" : "a number");
  return fallback;
}

bool DataReader::Bool(const std::string& key, bool fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  TypeError(key, *v, "true or false");
  return fallback;
}

std::string DataReader::String(const std::string& key, const std::string& fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (v->is_string()) return v->get<std::string>();
  TypeError(key, *v, "a text");
  return fallback;
}

bool IsInt32(const nlohmann::json& v) {
  // Compared while still unsigned: 18446744073709551615 read as int64_t would turn into -1 and
  // pass the range test below.
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
  if (!v.is_number_integer()) return false;
  const int64_t x = v.get<int64_t>();
  return x >= INT32_MIN && x <= INT32_MAX;
}

// The check is made after narrowing: 1e39 is finite as a double but infinite as a float, so it is
// refused.
bool IsFloatNumber(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<float>()); }

bool IsFloatArray(const nlohmann::json& v, size_t least, size_t most) {
  if (!v.is_array() || v.size() < least || v.size() > most) return false;
  for (const auto& x : v)
    if (!IsFloatNumber(x)) return false;
  return true;
}

Vec2 DataReader::Vector2(const std::string& key, Vec2 fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (IsFloatArray(*v, 2, 2)) return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  TypeError(key, *v, "[x, y]");
  return fallback;
}

Vec3 DataReader::Vector3(const std::string& key, Vec3 fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  // Two numbers are enough: [1, 2] gives (1, 2, 0), with z from the constant and not from
  // `fallback`.
  if (IsFloatArray(*v, 2, 3))
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() > 2 ? (*v)[2].get<float>() : 0.0f};
  TypeError(key, *v, "[x, y, z]");
  return fallback;
}

Color DataReader::Colour(const std::string& key, Color fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  Color parsed;
  // A text that is no hex colour falls through to the array test, fails there too and ends in the
  // type error.
  if (v->is_string() && ParseHexColour(v->get<std::string>(), parsed)) {
    return parsed;
  } else if (IsFloatArray(*v, 3, 4)) {
    // Three numbers mean an opaque colour: alpha becomes 1.
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
            v->size() > 3 ? (*v)[3].get<float>() : 1.0f};
  }
  TypeError(key, *v, "a colour [r, g, b, a] or \"#rrggbb\"");
  return fallback;
}

std::vector<std::string> DataReader::Strings(const std::string& key) const {
  const auto* v = Find(key);
  if (!v) return {};
  bool ok = v->is_array();
  // One entry that is not a text rejects the whole list; an empty list passes.
  if (ok)
    for (const auto& x : *v) ok = ok && x.is_string();
  if (ok) return v->get<std::vector<std::string>>();
  TypeError(key, *v, "a list of texts");
  return {};
}

DataReader DataReader::Child(const std::string& key) const {
  // Static because the readers returned below keep a pointer to it after this call ends.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto* v = Find(key);
  // An absent child is no error by itself: getters on it give their fallbacks, and Require on it
  // reports the full path.
  if (!v) return DataReader(kEmpty, file_, KeyPath(key), errors_);
  if (!v->is_object()) {
    TypeError(key, *v, "an object");
    return DataReader(kEmpty, file_, KeyPath(key), errors_);
  }
  return DataReader(*v, file_, KeyPath(key), errors_);
}

std::vector<DataReader> DataReader::Children(const std::string& key) const {
  std::vector<DataReader> out;
  const auto* v = Find(key);
  if (!v) return out;
  if (!v->is_array()) {
    TypeError(key, *v, "a list of objects");
    return out;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    // The index is the position in the file's list. Entries skipped below make the result shorter,
    // so its own indices may differ from those in the paths.
    const std::string path = KeyPath(key) + "[" + std::to_string(i) + "]";
    if (!(*v)[i].is_object()) {
      if (errors_) errors_->Add({file_, path, (*v)[i].dump(), "expected an object"});
      continue;
    }
    out.emplace_back((*v)[i], file_, path, errors_);
  }
  return out;
}

std::vector<std::string> DataReader::Keys() const {
  std::vector<std::string> out;
  if (node_->is_object())
    for (auto it = node_->begin(); it != node_->end(); ++it) out.push_back(it.key());
  return out;
}

// Covers this node's own keys only. A reader from Child or Children keeps its own record of used
// keys and needs its own call.
void DataReader::ReportUnknownKeys() const {
  if (!errors_ || !node_->is_object()) return;
  for (auto it = node_->begin(); it != node_->end(); ++it)
    if (!used_.count(it.key())) errors_->Add({file_, KeyPath(it.key()), it.value().dump(), "unknown key"});
}

namespace {

// "line L, column C" of byte `offset` of `text` (both from 1).
std::string Position(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Calls `visit(offset)` for the characters of `text` outside strings, in order, until it returns
// true, and returns that offset (npos when it never does). `visit` may move the offset on to the
// last character of a token it has read.
template <typename Visit>
size_t FindOutsideStrings(std::string_view text, Visit visit) {
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (visit(i)) {
      return i;
    }
  }
  return std::string_view::npos;
}

// The offset of the first bracket that opens a level past kMaxJsonDepth, or npos. Keeps hostile
// files from the recursion of printing and copying values.
size_t TooDeep(std::string_view text) {
  int depth = 0;
  return FindOutsideStrings(text, [&](size_t& i) {
    // Exactly kMaxJsonDepth open levels still pass; the next opening bracket stops the scan.
    if (text[i] == '[' || text[i] == '{') return ++depth > kMaxJsonDepth;
    if (text[i] == ']' || text[i] == '}') --depth;
    return false;
  });
}

bool InNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The offset of the first number too large for a double (1e400), or npos: the parser refuses such
// a number without saying where it stands.
size_t OverflowingNumber(std::string_view text) {
  return FindOutsideStrings(text, [&](size_t& i) {
    if (text[i] != '-' && !(text[i] >= '0' && text[i] <= '9')) return false;
    size_t end = i + 1;
    while (end < text.size() && InNumber(text[end])) ++end;
    // strtod answers an infinity on overflow, of either sign. It needs terminated text, which a
    // string_view does not promise, hence the copy.
    if (std::isinf(std::strtod(std::string(text.substr(i, end - i)).c_str(), nullptr))) return true;
    // Moves to the token's last character, so the scan goes on behind the number and does not test
    // its remaining digits as numbers of their own.
    i = end - 1;
    return false;
  });
}

// The parser's own words without its prefix ("[json.exception...] parse error at line 1, column 2: ").
std::string ParseProblem(const std::string& what) {
  // Searching for ": " only from "column " on skips earlier parts of the prefix. Text without that
  // pattern is returned whole.
  const size_t column = what.find("column ");
  const size_t colon = column == std::string::npos ? column : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// An empty file gives "", which the parser then refuses as invalid JSON.
std::string ReadWholeFile(std::ifstream& in) {
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string* problem) {
  // Has to run before the parse, so that no tree deeper than the limit is ever built.
  if (const size_t deep = TooDeep(text); deep != std::string_view::npos) {
    if (problem)
      *problem = Position(text, deep) + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts bytes from 1 and Position from 0. The test keeps a byte of 0 from wrapping
    // round to a huge offset.
    if (problem) *problem = Position(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + ParseProblem(e.what());
    return std::nullopt;
  } catch (const nlohmann::json::out_of_range&) {
    // A number past the range of a double: the only range the parser itself refuses.
    const size_t at = OverflowingNumber(text);
    if (problem) *problem = Position(text, at == std::string_view::npos ? 0 : at) + ": number too large";
    return std::nullopt;
  }
}

// The result alone does not tell a failed read from a file holding {}; only `errors` does. The
// root may also be a list or a plain value, on which a DataReader finds no keys.
nlohmann::json ReadJsonFile(const std::string& path, DataErrors* errors, const std::string& shownName) {
  const std::string name = shownName.empty() ? path : shownName;
  std::ifstream in(path, std::ios::binary);
  // Opening a directory as a stream can succeed on some platforms, so it is tested separately.
  if (!in || std::filesystem::is_directory(path)) {
    if (errors) errors->Add({name, "", "", "file missing or unreadable"});
    return nlohmann::json::object();
  }
  std::string problem;
  std::optional<nlohmann::json> data = ParseJsonText(ReadWholeFile(in), &problem);
  if (!data) {
    if (errors) errors->Add({name, "", "", "not valid JSON: " + problem});
    return nlohmann::json::object();
  }
  // Moved out of the optional, since returning *data plainly would copy the whole tree.
  return std::move(*data);
}

}  // namespace sv
