/*
 * Converts component fields to text and back through visitors that are offered fields by name.
 * PrintVisitor keeps the text of a field that matches, SetVisitor parses its own text into the
 * first match, and ListVisitor collects the fields it is shown. Printing and listing share the
 * same formatters, so a value reads the same in both. A failed parse sets error_ and leaves the
 * field as it was.
 */
#include "platform/inspect.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sv {
namespace {

// Without a precision, to_chars writes the shortest text that reads back to the same value.
// Keeping F as float matters: 0.1f gives "0.1", while widened to double it would give a long tail
// of digits.
template <typename F>
std::string Shortest(F value) {
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";  // also folds -0
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

template <typename T>
std::string JoinList(const std::vector<T>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ",";
    if constexpr (std::is_floating_point_v<T>) out += FormatNumber(values[i]);
    else out += std::to_string(values[i]);
  }
  return out + "]";
}

std::string PrintVec(const Vec3& v) {
  return "[" + FormatNumber(v.x) + "," + FormatNumber(v.y) + "," + FormatNumber(v.z) + "]";
}

// Both checks are needed: the first refuses text with no number at all, the second refuses
// leftovers such as "1.5x".
bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') return false;
  out = v;
  return true;
}

// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail, as does a value
// outside 32 bits.
bool ParseInt(const std::string& text, int32_t& out) {
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;  // only a whole parse changes the field
  return true;
}

// Splits "[a,b,c]" or "a,b,c" into items.
std::vector<std::string> SplitList(std::string text) {
  // Each bracket is optional on its own. "[]" gives no items, which sets a list to empty; "1,,2"
  // gives an empty middle item, which the number parsers refuse; a trailing comma adds no item.
  if (!text.empty() && text.front() == '[') text.erase(0, 1);
  if (!text.empty() && text.back() == ']') text.pop_back();
  std::vector<std::string> items;
  std::stringstream ss(text);
  std::string item;
  while (std::getline(ss, item, ',')) items.push_back(item);
  return items;
}

}  // namespace

std::string FormatNumber(float value) { return Shortest(value); }
std::string FormatNumber(double value) { return Shortest(value); }

void PrintVisitor::Field(const char* n, int32_t& v) { if (Match(n)) result_ = std::to_string(v); }
void PrintVisitor::Field(const char* n, float& v) { if (Match(n)) result_ = FormatNumber(v); }
void PrintVisitor::Field(const char* n, bool& v) { if (Match(n)) result_ = v ? "true" : "false"; }
void PrintVisitor::Field(const char* n, std::string& v) { if (Match(n)) result_ = v; }
void PrintVisitor::Field(const char* n, std::vector<int32_t>& v) { if (Match(n)) result_ = JoinList(v); }
void PrintVisitor::Field(const char* n, std::vector<float>& v) { if (Match(n)) result_ = JoinList(v); }
void PrintVisitor::Field(const char* n, Vec3& v) { if (Match(n)) result_ = PrintVec(v); }

// found_ is set before the text is parsed, so a known field with a bad value differs from an
// unknown name. Later fields of the same name are skipped.
bool SetVisitor::Match(const char* name) {
  if (found_ || name_ != name) return false;
  found_ = true;
  return true;
}
void SetVisitor::Field(const char* n, int32_t& v) {
  if (Match(n) && !ParseInt(text_, v)) error_ = "not an integer: " + text_;
}
void SetVisitor::Field(const char* n, float& v) {
  if (Match(n) && !ParseFloat(text_, v)) error_ = "not a number: " + text_;
}
void SetVisitor::Field(const char* n, bool& v) {
  if (!Match(n)) return;
  // The match is exact, so "True" is an error.
  if (text_ == "true" || text_ == "1") v = true;
  else if (text_ == "false" || text_ == "0") v = false;
  else error_ = "not a boolean: " + text_;
}
void SetVisitor::Field(const char* n, std::string& v) { if (Match(n)) v = text_; }
void SetVisitor::Field(const char* n, std::vector<int32_t>& v) {
  if (!Match(n)) return;
  // Items collect in a temporary, so "1,x,3" fails at x without changing the list.
  std::vector<int32_t> parsed;
  for (const auto& item : SplitList(text_)) {
    int32_t x;
    if (!ParseInt(item, x)) { error_ = "not an integer list: " + text_; return; }
    parsed.push_back(x);
  }
  v = parsed;
}
void SetVisitor::Field(const char* n, std::vector<float>& v) {
  if (!Match(n)) return;
  std::vector<float> parsed;
  for (const auto& item : SplitList(text_)) {
    float x;
    if (!ParseFloat(item, x)) { error_ = "not a number list: " + text_; return; }
    parsed.push_back(x);
  }
  v = parsed;
}
void SetVisitor::Field(const char* n, Vec3& v) {
  if (!Match(n)) return;
  const auto items = SplitList(text_);
  float xyz[3];
  // The count is tested first, so the indexing below stays in range; v is written only after all
  // three parse.
  if (items.size() != 3 || !ParseFloat(items[0], xyz[0]) || !ParseFloat(items[1], xyz[1]) ||
      !ParseFloat(items[2], xyz[2])) {
    error_ = "not a vector: " + text_;
    return;
  }
  v = {xyz[0], xyz[1], xyz[2]};
}

// No name is matched here: fields are appended in the order visited, and repeated names are kept.
void ListVisitor::Field(const char* n, int32_t& v) { fields.emplace_back(n, std::to_string(v)); }
void ListVisitor::Field(const char* n, float& v) { fields.emplace_back(n, FormatNumber(v)); }
void ListVisitor::Field(const char* n, bool& v) { fields.emplace_back(n, v ? "true" : "false"); }
void ListVisitor::Field(const char* n, std::string& v) { fields.emplace_back(n, v); }
void ListVisitor::Field(const char* n, std::vector<int32_t>& v) { fields.emplace_back(n, JoinList(v)); }
void ListVisitor::Field(const char* n, std::vector<float>& v) { fields.emplace_back(n, JoinList(v)); }
void ListVisitor::Field(const char* n, Vec3& v) { fields.emplace_back(n, PrintVec(v)); }

}  // namespace sv
