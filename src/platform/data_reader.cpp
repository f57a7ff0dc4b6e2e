/*
 * Reads typed values out of a parsed JSON tree and turns every mismatch into a DataError instead
 * of an exception. ReadJsonFile supplies the tree, a DataReader views one node of it, and the
 * typed getters share one pattern: Find marks the key as used and looks it up, an absent key
 * quietly gives the fallback, and a wrong type goes through TypeError first. Child and Children
 * open nested readers that extend the path and share the same error list. ReportUnknownKeys
 * depends on the marks, so it belongs after all reads.
 */
#include "platform/data_reader.h"

#include <fstream>

#include "platform/field_text.h"
#include "platform/log.h"

namespace sv {

// A problem with the whole file names no key: "FILE: MESSAGE".
std::string DataError::ToString() const {
  if (key.empty() && value.empty()) return file + ": " + message;
  // A wrong type reads like `shop.json: items[2].price = "12": expected an integer`; with no
  // value, as for a missing key, the ` = ` part is left out.
  std::string out = file + ": " + key;
  if (!value.empty()) out += " = " + value;
  return out + ": " + message;
}

void DataErrors::Add(DataError error) {
  // Logged before the move below, which empties the error's strings.
  if (log_) log_->Error("data error: " + error.ToString());
  errors_.push_back(std::move(error));
}

// Keeps the address of `node`, not a copy, so the JSON tree must outlive the reader and its
// children. `errors` may be null; problems then go unreported and the fallbacks still apply.
DataReader::DataReader(const nlohmann::json& node, std::string file, std::string path, DataErrors* errors)
    : node_(&node), file_(std::move(file)), path_(std::move(path)), errors_(errors) {}

// Under path `items[2]` the key `price` becomes `items[2].price`; at the root, where the path is
// empty, the key stands alone.
std::string DataReader::KeyPath(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

const nlohmann::json* DataReader::Find(const std::string& key) const {
  // Marked before the lookup, so a key with a wrong type is reported once as such and not again as
  // unknown. The set is mutable because the getters are const.
  used_.insert(key);
  if (!node_->is_object()) return nullptr;
  auto it = node_->find(key);
  return it == node_->end() ? nullptr : &*it;
}

// Does not mark the key as used: one that is only tested here or by Require still counts as
// unknown until a getter or Raw reads it.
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
  // Looks the value up directly instead of through Find, so reporting a problem does not mark the
  // key as read.
  if (node_->is_object() && node_->contains(key)) value = (*node_)[key].dump();
  errors_->Add({file_, KeyPath(key), value, message});
}

void DataReader::TypeError(const std::string& key, const nlohmann::json& value, const char* expected) const {
  if (errors_) errors_->Add({file_, KeyPath(key), value.dump(), std::string("expected ") + expected});
}

int32_t DataReader::Int(const std::string& key, int32_t fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  // Tests how the number is stored, not whether it is whole: 5 passes, 5.0 is a float in JSON
  // terms and gives the fallback. Float accepts both.
  if (v->is_number_integer()) return v->get<int32_t>();
  TypeError(key, *v, "an integer");
  return fallback;
}

float DataReader::Float(const std::string& key, float fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (v->is_number()) return v->get<float>();
  TypeError(key, *v, "a number");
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

namespace {
// Both bounds are inclusive, and a single element that is not a number rejects the whole array.
bool NumberArray(const nlohmann::json& v, size_t minSize, size_t maxSize) {
  if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
  for (const auto& x : v)
    if (!x.is_number()) return false;
  return true;
}
}  // namespace

Vec2 DataReader::Vector2(const std::string& key, Vec2 fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (NumberArray(*v, 2, 2)) return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  TypeError(key, *v, "[x, y]");
  return fallback;
}

Vec3 DataReader::Vector3(const std::string& key, Vec3 fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  // Two numbers are enough: [3, 4] reads as (3, 4, 0).
  if (NumberArray(*v, 2, 3))
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() > 2 ? (*v)[2].get<float>() : 0.0f};
  TypeError(key, *v, "[x, y, z]");
  return fallback;
}

Color DataReader::Colour(const std::string& key, Color fallback) const {
  const auto* v = Find(key);
  if (!v) return fallback;
  Color parsed;
  // A text that is not a valid hex colour falls through to the array test, fails it too and ends
  // in the type error. An array without a fourth number gets alpha 1, so [1, 0.5, 0] is opaque.
  if (v->is_string() && ParseHexColour(v->get<std::string>(), parsed)) {
    return parsed;
  } else if (NumberArray(*v, 3, 4)) {
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
            v->size() > 3 ? (*v)[3].get<float>() : 1.0f};
  }
  TypeError(key, *v, "a colour [r, g, b, a] or \"#rrggbb\"");
  return fallback;
}

std::vector<float> DataReader::Floats(const std::string& key) const {
  const auto* v = Find(key);
  if (!v) return {};
  // An empty list is valid here, so the caller gets the same empty result for `[]`, an absent key
  // and a wrong type; only the last is reported.
  if (NumberArray(*v, 0, SIZE_MAX)) return v->get<std::vector<float>>();
  TypeError(key, *v, "a list of numbers");
  return {};
}

std::vector<int32_t> DataReader::Ints(const std::string& key) const {
  const auto* v = Find(key);
  if (!v) return {};
  bool ok = v->is_array();
  if (ok)
    for (const auto& x : *v) ok = ok && x.is_number_integer();
  // All or nothing: [1, 2, "x"] gives an empty list, not the first two numbers.
  if (ok) return v->get<std::vector<int32_t>>();
  TypeError(key, *v, "a list of integers");
  return {};
}

std::vector<std::string> DataReader::Strings(const std::string& key) const {
  const auto* v = Find(key);
  if (!v) return {};
  bool ok = v->is_array();
  if (ok)
    for (const auto& x : *v) ok = ok && x.is_string();
  if (ok) return v->get<std::vector<std::string>>();
  TypeError(key, *v, "a list of texts");
  return {};
}

DataReader DataReader::Child(const std::string& key) const {
  // Static because the returned readers keep its address; a local object would be gone by the time
  // they are read.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto* v = Find(key);
  if (!v) return DataReader(kEmpty, file_, KeyPath(key), errors_);
  if (!v->is_object()) {
    TypeError(key, *v, "an object");
    return DataReader(kEmpty, file_, KeyPath(key), errors_);
  }
  // The child starts with its own empty set of used keys, so unknown keys inside it are reported
  // only by calling ReportUnknownKeys on the child itself.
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
    // Uses the index in the file, which can differ from the position in the result: for [{}, 5,
    // {}] the second reader returned has a path ending in [2].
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

// Covers this level only, and needs an error list to report to.
void DataReader::ReportUnknownKeys() const {
  if (!errors_ || !node_->is_object()) return;
  for (auto it = node_->begin(); it != node_->end(); ++it)
    if (!used_.count(it.key())) errors_->Add({file_, KeyPath(it.key()), it.value().dump(), "unknown key"});
}

nlohmann::json ReadJsonFile(const std::string& path, DataErrors* errors) {
  std::ifstream in(path);
  if (!in) {
    if (errors) errors->Add({path, "", "", "file missing or unreadable"});
    return nlohmann::json::object();
  }
  // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
  // below.
  auto data = nlohmann::json::parse(in, nullptr, false);
  if (data.is_discarded()) {
    if (errors) errors->Add({path, "", "", "not valid JSON"});
    return nlohmann::json::object();
  }
  // The top level need not be an object: an array is returned as it is, and a DataReader over it
  // finds no keys.
  return data;
}

}  // namespace sv
