/*
 * Prints and sets declared fields by walking them with visitors. PrintPath and SetPath each give
 * Find an action visitor; Find parses the path into steps and sends a Finder through the fields,
 * and at the path's end the Finder hands the field to the action, which prints it or sets it from
 * text. ListFields needs no path and prints each top-level field. Path errors travel in a
 * FindState shared by the nested Finders, while errors in the text stay in the setter.
 */
#include "platform/field_access.h"

#include <charconv>

#include "platform/game_object.h"

namespace sv {
namespace {

// An empty link prints as "none", the same word ValueSetter::Link takes to clear a link.
std::string LinkName(const LinkField& link) {
  GameObject* target = link.target();
  return target ? target->name() : "none";
}

// Prints the one field it is shown, whatever its kind.
class ValuePrinter final : public FieldVisitor {
 public:
  std::string out;
  void Leaf(const char*, LeafRef v, const FieldOptions&) override { out = FormatLeaf(v); }
  void Link(const char*, LinkField& link, const FieldOptions&) override { out = LinkName(link); }
  void Record(const char*, RecordField& record, const FieldOptions&) override;
  void List(const char*, ListField& list, const FieldOptions& options) override {
    out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
      // Each element gets a fresh printer, since a visit overwrites `out`.
      ValuePrinter element;
      list.Element(i, element, options);
      out += (i ? "," : "") + element.out;
    }
    out += "]";
  }
};

// Lists every field it is shown as (name, printed value).
class EntryLister final : public FieldVisitor {
 public:
  std::vector<std::pair<std::string, std::string>> entries;
  void Leaf(const char* n, LeafRef v, const FieldOptions& o) override { Add(n, [&](ValuePrinter& p) { p.Leaf(n, v, o); }); }
  void Link(const char* n, LinkField& l, const FieldOptions& o) override { Add(n, [&](ValuePrinter& p) { p.Link(n, l, o); }); }
  void Record(const char* n, RecordField& r, const FieldOptions& o) override { Add(n, [&](ValuePrinter& p) { p.Record(n, r, o); }); }
  void List(const char* n, ListField& l, const FieldOptions& o) override { Add(n, [&](ValuePrinter& p) { p.List(n, l, o); }); }

 private:
  template <typename F>
  void Add(const char* name, F print) {
    ValuePrinter p;
    print(p);
    entries.emplace_back(name, std::move(p.out));
  }
};

// Defined down here because it needs the complete EntryLister, which in turn prints through
// ValuePrinter; the two recurse through nested records. A record with x 1 and y 2 prints as
// "{x=1,y=2}".
void ValuePrinter::Record(const char*, RecordField& record, const FieldOptions&) {
  EntryLister lister;
  record.Visit(lister);
  out = "{";
  for (size_t i = 0; i < lister.entries.size(); ++i)
    out += (i ? "," : "") + lister.entries[i].first + "=" + lister.entries[i].second;
  out += "}";
}

// Splits the items of a list's text "[a,b,c]" (or "a,b,c"); "[]" and "" have none.
std::vector<std::string> SplitItems(std::string text) {
  if (!text.empty() && text.front() == '[') text.erase(0, 1);
  if (!text.empty() && text.back() == ']') text.pop_back();
  std::vector<std::string> items;
  if (text.empty()) return items;
  size_t start = 0;
  // The loop takes the items that end at a comma, the line after it takes the last one. Empty
  // items count: "a,,b" gives "a", "" and "b".
  for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    items.push_back(text.substr(start, comma - start));
  items.push_back(text.substr(start));
  return items;
}

// Sets the one field it is shown from text.
class ValueSetter final : public FieldVisitor {
 public:
  // Keeps only references, so the text and the context must outlive the setter.
  ValueSetter(const std::string& text, const SetContext& context) : text_(text), context_(context) {}
  std::string error;

  void Leaf(const char*, LeafRef v, const FieldOptions& o) override {
    if (Writable(o)) error = ParseLeaf(v, text_, o, context_.assets);
  }
  void Link(const char*, LinkField& link, const FieldOptions& o) override {
    if (!Writable(o)) return;
    // Clearing is settled before the lookup, so it works without a findObject.
    if (text_.empty() || text_ == "none") return void(link.Bind(nullptr));
    GameObject* object = context_.findObject ? context_.findObject(text_) : nullptr;
    if (!object) error = "no active object " + text_;
    else if (!link.Bind(object)) error = "object " + text_ + " has no " + link.componentType();
  }
  void Record(const char*, RecordField&, const FieldOptions&) override {
    error = "a record is set one field at a time";
  }
  void List(const char*, ListField& list, const FieldOptions& o) override {
    if (!Writable(o)) return;
    const std::vector<std::string> items = SplitItems(text_);
    // The restore function is taken before Resize changes the list, so that one bad item undoes
    // the whole set: "1,x" on a list of integers sets the first element, fails on the second,
    // stops and restores.
    auto restore = list.Backup();
    list.Resize(items.size());
    for (size_t i = 0; i < items.size() && error.empty(); ++i) {
      ValueSetter element(items[i], context_);
      list.Element(i, element, o);
      error = element.error;
    }
    if (!error.empty()) restore();
  }

 private:
  bool Writable(const FieldOptions& o) {
    if (o.readOnly) error = "a read-only field";
    return !o.readOnly;
  }
  const std::string& text_;
  const SetContext& context_;
};

// One part of a path; `index` is set only when the part ends in brackets.
struct Step {
  std::string name;
  std::optional<size_t> index;
};

// "a.b[2].c" -> {a}, {b, 2}, {c}; nullopt for a malformed path.
std::optional<std::vector<Step>> ParsePath(const std::string& path) {
  std::vector<Step> steps;
  size_t start = 0;
  // With `<=` an empty last part is still seen: "a." comes round again with start 2, finds an
  // empty part and is refused. The empty path is refused the same way.
  while (start <= path.size()) {
    size_t end = path.find('.', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    Step step;
    if (const size_t open = part.find('['); open != std::string::npos) {
      if (part.back() != ']') return std::nullopt;
      size_t index = 0;
      const char* first = part.data() + open + 1;
      const char* last = part.data() + part.size() - 1;
      auto [ptr, ec] = std::from_chars(first, last, index);
      // The digits must fill the brackets exactly, so "a[]", "a[-1]", "a[2x]" and "a[1][2]" are
      // all malformed.
      if (ec != std::errc() || ptr != last) return std::nullopt;
      step.index = index;
      part.resize(open);
    }
    if (part.empty()) return std::nullopt;
    step.name = part;
    steps.push_back(std::move(step));
    start = end + 1;
  }
  return steps;
}

// Shared by reference, so the outer walk sees what a nested Finder met. `found` also turns true on
// an error.
struct FindState {
  bool found = false;
  std::string error;
};

// Walks the fields along a path and shows the field at its end to `action`.
class Finder final : public FieldVisitor {
 public:
  // `element`: the finder looks inside a list element whose step was already matched.
  Finder(const std::vector<Step>& steps, size_t pos, FieldVisitor& action, FindState& state, bool element)
      : steps_(steps), pos_(pos), action_(action), state_(state), element_(element) {}

  void Leaf(const char* n, LeafRef v, const FieldOptions& o) override {
    if (AtEnd(n)) action_.Leaf(n, v, o);
  }
  void Link(const char* n, LinkField& l, const FieldOptions& o) override {
    if (AtEnd(n)) action_.Link(n, l, o);
  }
  void Record(const char* n, RecordField& r, const FieldOptions& o) override {
    // An element isn't matched by name, as its step was matched at the list. For
    // "buttonInfo[2].functionType" the list takes step 0, the element finder starts at step 1, and
    // this inner finder matches functionType against that same step 1.
    if (element_) {
      Finder inner(steps_, pos_, action_, state_, false);
      return r.Visit(inner);
    }
    if (!Match(n)) return;
    if (step().index) return Fail(std::string(n) + " is not a list");
    if (last()) return Found(), action_.Record(n, r, o);
    Finder inner(steps_, pos_ + 1, action_, state_, false);
    r.Visit(inner);
  }
  void List(const char* n, ListField& l, const FieldOptions& o) override {
    if (element_) return Fail("a list of lists takes one index at a time");
    if (!Match(n)) return;
    if (!step().index) {
      if (last()) return Found(), action_.List(n, l, o);
      return Fail(std::string(n) + " needs an index");
    }
    const size_t i = *step().index;
    if (i >= l.size()) return Fail(std::string(n) + " has " + std::to_string(l.size()) + " elements");
    // The action gets the element, not the list, so "faceIcons[4]" prints or sets one item.
    if (last()) return Found(), l.Element(i, action_, o);
    Finder inner(steps_, pos_ + 1, action_, state_, true);
    l.Element(i, inner, o);
  }

 private:
  const Step& step() const { return steps_[pos_]; }
  bool last() const { return pos_ + 1 == steps_.size(); }
  // Visitor methods return nothing and so can't stop a walk; testing `found` makes the remaining
  // fields pass without a match.
  bool Match(const char* name) const { return !state_.found && step().name == name; }
  void Found() { state_.found = true; }
  // Setting `found` makes Find return this text instead of nullopt.
  void Fail(std::string error) {
    state_.found = true;
    state_.error = std::move(error);
  }
  // A leaf or link: it must be the path's end.
  bool AtEnd(const char* name) {
    // An element finder is made only while steps remain, so a leaf here means the path goes too
    // deep, as in "faceIcons[4].x".
    if (element_) return Fail("not a record"), false;
    if (!Match(name)) return false;
    if (step().index || !last()) return Fail(std::string(name) + " has no parts"), false;
    Found();
    return true;
  }

  const std::vector<Step>& steps_;
  size_t pos_;
  FieldVisitor& action_;
  FindState& state_;
  bool element_;
};

// Shows the field at `path` to `action`; the error, "" on success, or nullopt when there is none.
std::optional<std::string> Find(RecordField& fields, const std::string& path, FieldVisitor& action) {
  const auto steps = ParsePath(path);
  if (!steps) return std::nullopt;
  FindState state;
  Finder finder(*steps, 0, action, state, false);
  fields.Visit(finder);
  if (!state.found) return std::nullopt;
  return state.error;
}

}  // namespace

std::optional<std::string> PrintPath(RecordField& fields, const std::string& path) {
  ValuePrinter printer;
  const auto error = Find(fields, path, printer);
  // A path error and a missing field both end as nullopt; the error text is dropped.
  if (!error || !error->empty()) return std::nullopt;
  return printer.out;
}

std::string SetPath(RecordField& fields, const std::string& path, const std::string& text,
                    const SetContext& context) {
  ValueSetter setter(text, context);
  const auto error = Find(fields, path, setter);
  if (!error) return "no field " + path;
  // A path error comes first, as the setter was then never shown a field; otherwise the setter's
  // own error counts, empty when the value was set.
  return error->empty() ? setter.error : *error;
}

std::vector<std::pair<std::string, std::string>> ListFields(RecordField& fields) {
  EntryLister lister;
  fields.Visit(lister);
  return lister.entries;
}

}  // namespace sv
