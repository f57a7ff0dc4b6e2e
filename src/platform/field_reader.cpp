/*
 * Fills declared fields from parsed JSON with two cooperating visitors. ReadFields shows the
 * fields to an ObjectReader, which looks up each field's key and passes the value found to a
 * ValueReader. That one sends plain values to JsonLeaf, goes back into ReadFields for a record and
 * takes a list element by element. Problems are added to the DataErrors carried in Place, and a
 * plain value that is refused leaves its field untouched. Object links are only queued here; they
 * bind once SceneLinks runs what was queued.
 */
#include "platform/field_reader.h"

#include "platform/scene_builder.h"

namespace sv {
namespace {

using nlohmann::json;

// Reads one JSON value into a leaf; returns the problem, or "" when the value was taken.
struct JsonLeaf {
  const json& v;
  const FieldOptions& options;
  const AssetLookup& assets;

  template <typename N>
  std::string Number(N* out, bool integer) const {
    // The kind is checked before get, which would otherwise narrow silently: 3000000000 read as
    // int32_t would wrap instead of failing.
    if (integer && !IsInt32(v))
      return v.is_number_integer() ? "expected an integer from -2147483648 to 2147483647" : "expected an integer";
    if (!integer && !IsFloatNumber(v)) return v.is_number() ? "expected a number from -3.4e38 to 3.4e38" : "expected a number";
    const N x = v.get<N>();
    // The limits are tested on the local copy, so a value outside them never reaches the field.
    if (std::string p = RangeProblem(x, options); !p.empty()) return p;
    *out = x;
    return "";
  }
  std::string operator()(int32_t* out) const { return Number(out, true); }
  std::string operator()(float* out) const { return Number(out, false); }
  std::string operator()(bool* out) const {
    if (!v.is_boolean()) return "expected true or false";
    // The comma operator assigns first and then yields the empty text that means success; the
    // readers below use the same form.
    return *out = v.get<bool>(), "";
  }
  std::string operator()(std::string* out) const {
    if (!v.is_string()) return "expected a text";
    return *out = v.get<std::string>(), "";
  }
  std::string operator()(Vec2* out) const {
    if (!IsFloatArray(v, 2, 2)) return "expected [x, y]";
    return *out = {v[0].get<float>(), v[1].get<float>()}, "";
  }
  std::string operator()(Vec3* out) const {
    if (!IsFloatArray(v, 2, 3)) return "expected [x, y, z]";
    // Two numbers are enough for a Vec3: [3, 4] gives z = 0.
    return *out = {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f}, "";
  }
  std::string operator()(Color* out) const {
    // A text that is no hex colour falls through to the array test, fails there too and ends at
    // the shared message.
    if (v.is_string() && ParseHexColour(v.get<std::string>(), *out)) return "";
    if (IsFloatArray(v, 3, 4))
      return *out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f}, "";
    return "expected a colour [r, g, b, a] or \"#rrggbb\"";
  }
  // An asset named in data: "" is none; without its catalog (where any name is allowed) the name
  // alone; else the catalog's asset of that name (`get`), which must be there.
  template <typename Asset, typename Catalog>
  std::string Named(Asset* out, const Catalog* catalog, Asset (Catalog::*get)(const std::string&) const,
                    const char* missing) const {
    if (!v.is_string()) return "expected a text";
    const std::string name = v.get<std::string>();
    if (name.empty()) return *out = {}, "";
    // Without a catalog there is nothing to check the name against, so it is accepted only when
    // the lookup allows any name. This must come before the next test, which treats a null catalog
    // as a missing asset.
    if (!catalog && assets.anyName) return *out = Asset{name}, "";
    if (!catalog || !catalog->Has(name)) return missing;
    return *out = (catalog->*get)(name), "";
  }
  std::string operator()(Sprite* out) const {
    return Named(out, assets.sprites, &SpriteCatalog::Get, "no such sprite in data/art/sprites.json");
  }
  std::string operator()(Texture* out) const {
    return Named(out, assets.sprites, &SpriteCatalog::GetTexture, "no such picture in data/art/sprites.json");
  }
  std::string operator()(AudioClip* out) const {
    return Named(out, assets.sounds, &AudioCatalog::Get, "no such sound in data/sounds.json");
  }
  std::string operator()(EnumRef e) const {
    // The stored number is the name's position in the declared list: with names A, B, C the text
    // "C" stores 2. A value that is not a text skips the loop and gets the list of accepted names
    // as its problem.
    if (v.is_string())
      for (size_t i = 0; i < e.names.size(); ++i)
        if (v.get<std::string>() == e.names[i]) return *e.value = static_cast<int32_t>(i), "";
    std::string expected = "expected one of";
    for (const char* name : e.names) expected += std::string(" ") + name;
    return expected;
  }
};

// Where a value sits in its file.
struct Place {
  std::string file;
  DataErrors* errors = nullptr;
  std::string key;  // full key path
  // Without an error list the problem is dropped and reading carries on.
  void Problem(const json& value, const std::string& message) const {
    if (errors) errors->Add({file, key, value.dump(), message});
  }
  // Extends the key for one list element, so element 2 of buttonInfo is reported as buttonInfo[2].
  Place Element(size_t i) const { return {file, errors, key + "[" + std::to_string(i) + "]"}; }
};

// Reads the one field it is shown from one JSON value.
class ValueReader final : public FieldVisitor {
 public:
  // Keeps references to the value and the lookup, so both must outlive the reader. Field names are
  // ignored in its methods because the value has already been picked.
  ValueReader(const json& value, Place place, SceneLinks* links, const AssetLookup& assets)
      : value_(value), place_(std::move(place)), links_(links), assets_(assets) {}

  void Leaf(const char*, LeafRef leaf, const FieldOptions& o) override {
    if (std::string p = std::visit(JsonLeaf{value_, o, assets_}, leaf); !p.empty()) place_.Problem(value_, p);
  }
  void Link(const char*, LinkField& link, const FieldOptions&) override {
    if (!value_.is_string()) return place_.Problem(value_, "expected the name of an object");
    const std::string name = value_.get<std::string>();
    // An empty name means no link, and without SceneLinks nothing could resolve it; either way the
    // field is left alone.
    if (name.empty() || !links_) return;
    const char* type = link.componentType();
    // The target may not exist yet, so the search waits. Name, place and JSON value are captured
    // by copy because this reader and the parsed data can be gone by then. The place still points
    // at the DataErrors, which therefore has to live until the links are resolved.
    links_->Later([links = links_, name, type, bind = link.BindLater(), place = place_, value = value_] {
      GameObject* object = links->Object(name);
      if (!object) return place.Problem(value, "no such object in the scene");
      if (!bind(object)) place.Problem(value, std::string("the object has no ") + type);
    });
  }
  void Record(const char*, RecordField& record, const FieldOptions&) override {
    if (!value_.is_object()) return place_.Problem(value_, "expected an object");
    // The child keeps the file and the full key path, so problems inside the record name their
    // whole path.
    const DataReader child(value_, place_.file, place_.key, place_.errors);
    ReadFields(record, child, links_, assets_);
    child.ReportUnknownKeys();
  }
  void List(const char*, ListField& list, const FieldOptions& o) override {
    if (!value_.is_array()) return place_.Problem(value_, "expected a list");
    // The list takes the length of the JSON array, an empty array emptying it. Resizing comes
    // first because the elements are then read in place; a refused element keeps the value it had
    // after the resize.
    list.Resize(value_.size());
    for (size_t i = 0; i < value_.size(); ++i) {
      ValueReader element(value_[i], place_.Element(i), links_, assets_);
      list.Element(i, element, o);
    }
  }

 private:
  const json& value_;
  Place place_;
  SceneLinks* links_;
  const AssetLookup& assets_;
};

// Finds each declared field's key in an object and reads it.
class ObjectReader final : public FieldVisitor {
 public:
  ObjectReader(const DataReader& data, SceneLinks* links, const AssetLookup& assets)
      : data_(data), links_(links), assets_(assets) {}
  void Leaf(const char* n, LeafRef v, const FieldOptions& o) override {
    if (auto r = Reader(n, o)) r->Leaf(n, v, o);
  }
  void Link(const char* n, LinkField& l, const FieldOptions& o) override {
    if (auto r = Reader(n, o)) r->Link(n, l, o);
  }
  void Record(const char* n, RecordField& rec, const FieldOptions& o) override {
    if (auto r = Reader(n, o)) r->Record(n, rec, o);
  }
  void List(const char* n, ListField& l, const FieldOptions& o) override {
    if (auto r = Reader(n, o)) r->List(n, l, o);
  }

 private:
  // Finds the value for one field, or nothing when the field is to be skipped: it is read-only,
  // state or unnamed, or its key is absent. A skipped field keeps its default.
  std::optional<ValueReader> Reader(const char* name, const FieldOptions& o) {
    if (o.readOnly || o.state || !*name) return std::nullopt;
    if (o.required && !data_.Require(name)) return std::nullopt;
    const json* value = data_.Raw(name);
    if (!value) return std::nullopt;
    // Keys are joined with dots below the root: winningAmounts inside bonusInfo becomes
    // bonusInfo.winningAmounts.
    const std::string key = data_.path().empty() ? name : data_.path() + "." + name;
    return std::make_optional<ValueReader>(*value, Place{data_.file(), data_.errors(), key}, links_, assets_);
  }
  const DataReader& data_;
  SceneLinks* links_;
  const AssetLookup& assets_;
};

}  // namespace

void ReadFields(RecordField& fields, const DataReader& data, SceneLinks* links, const AssetLookup& assets) {
  ObjectReader reader(data, links, assets);
  fields.Visit(reader);
}

bool ReadFieldsFile(RecordField& fields, const std::filesystem::path& file, const std::string& shownName,
                    DataErrors& errors, SceneLinks* links, const AssetLookup& assets) {
  // The list may already hold errors from other files, so success is judged by whether it grew.
  const size_t before = errors.all().size();
  const nlohmann::json data = ReadJsonFile(file.string(), &errors, shownName);
  // A file that could not be read stops here, so its one cause is not followed by errors about its
  // fields.
  if (errors.all().size() != before) return false;
  return ReadFieldsJson(fields, data, shownName, errors, links, assets);
}

bool ReadFieldsJson(RecordField& fields, const nlohmann::json& data, const std::string& shownName,
                    DataErrors& errors, SceneLinks* links, const AssetLookup& assets) {
  const size_t before = errors.all().size();
  const DataReader reader(data, shownName, "", &errors);
  if (!data.is_object()) errors.Add({shownName, "", "", "expected an object of keys and values"});
  ReadFields(fields, reader, links, assets);
  reader.ReportUnknownKeys();
  // Covers only what was found while reading. A link to a missing object is reported later, when
  // the links resolve, and cannot change this result.
  return errors.all().size() == before;
}

}  // namespace sv
