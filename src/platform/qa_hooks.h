#pragma once
// QA hooks that game folders register: script commands of their own (`force-face`, `force-grid`)
// and process-wide records that `print NAME.field` and `set NAME.field VALUE` reach (the bonus
// holders, the dice registry). The headless QA runner dispatches to what is registered here.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/inspect.h"

namespace sv {

class Engine;

// What a registered command may use.
struct QaContext {
  Engine& engine;
  std::ostream& out;                     // printed output of the script
  std::function<void(long)> runFrames;   // runs that many frames
};

class QaHooks {
 public:
  // Runs a command with the text after its verb; returns "" or the error text.
  using Command = std::function<std::string(QaContext&, const std::string& args)>;
  // Declares the fields of a process-wide record (as a component's Inspect does).
  using RecordFields = std::function<void(Engine&, FieldVisitor&)>;

  void AddCommand(const std::string& verb, Command command) { commands_[verb] = std::move(command); }
  void AddRecord(const std::string& name, RecordFields fields) { records_[name] = std::move(fields); }
  const Command* FindCommand(const std::string& verb) const { return Find(commands_, verb); }
  const RecordFields* FindRecord(const std::string& name) const { return Find(records_, name); }
  std::vector<std::string> commandNames() const {
    std::vector<std::string> out;
    for (const auto& [verb, command] : commands_) out.push_back(verb);
    return out;
  }

 private:
  template <typename Map>
  static const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
  }
  std::map<std::string, Command> commands_;
  std::map<std::string, RecordFields> records_;
};

// A registered record seen as a record of fields (for print and set).
class ProcessRecord final : public RecordField {
 public:
  ProcessRecord(const QaHooks::RecordFields& fields, Engine& engine) : fields_(fields), engine_(engine) {}
  void Visit(FieldVisitor& v) override { fields_(engine_, v); }

 private:
  const QaHooks::RecordFields& fields_;
  Engine& engine_;
};

}  // namespace sv
