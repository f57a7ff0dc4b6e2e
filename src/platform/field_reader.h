#pragma once
// Reads declared fields from scene data. Each field is read from the key of its name; a value
// of the wrong kind, outside the declared limits, naming an unknown picture, sound or
// enumeration value, or a link naming no object (or one without the component) is a data error
// naming file, key and value, and the field keeps its default. Read-only and state fields are
// not read. Links resolve when `links` resolves (after the whole scene exists).
#include <filesystem>
#include <string>

#include "platform/data_reader.h"
#include "platform/field_text.h"
#include "platform/inspect.h"

namespace sv {

class SceneLinks;

// Reads every declared field of `fields` that `data` gives. Unknown keys of nested records are
// reported here; the caller reports those of `data` itself (it may read more keys of its own).
void ReadFields(RecordField& fields, const DataReader& data, SceneLinks* links, const AssetLookup& assets);

// Reads a whole data file into `fields`: a file that is missing or not JSON, a value against its
// declaration and a key no field declares are data errors naming `shownName`. Returns true when
// the file gave no error.
bool ReadFieldsFile(RecordField& fields, const std::filesystem::path& file, const std::string& shownName,
                    DataErrors& errors, SceneLinks* links, const AssetLookup& assets);
// The same from a file's contents already parsed.
bool ReadFieldsJson(RecordField& fields, const nlohmann::json& data, const std::string& shownName,
                    DataErrors& errors, SceneLinks* links, const AssetLookup& assets);

template <Inspectable T>
void ReadFields(T& inspectable, const DataReader& data, SceneLinks* links, const AssetLookup& assets) {
  RecordView<T> fields(inspectable);
  ReadFields(fields, data, links, assets);
}

}  // namespace sv
