#pragma once
// Reads declared fields from scene data. Each field is read from the key of its name; a value
// of the wrong kind, outside the declared limits, naming an unknown picture, sound or
// enumeration value, or a link naming no object (or one without the component) is a data error
// naming file, key and value, and the field keeps its default. Read-only and state fields are
// not read. Links resolve when `links` resolves (after the whole scene exists).
#include "platform/data_reader.h"
#include "platform/field_text.h"
#include "platform/inspect.h"

namespace sv {

class SceneLinks;

// Reads every declared field of `fields` that `data` gives. Unknown keys of nested records are
// reported here; the caller reports those of `data` itself (it may read more keys of its own).
void ReadFields(RecordField& fields, const DataReader& data, SceneLinks* links, const AssetLookup& assets);

template <Inspectable T>
void ReadFields(T& inspectable, const DataReader& data, SceneLinks* links, const AssetLookup& assets) {
  RecordView<T> fields(inspectable);
  ReadFields(fields, data, links, assets);
}

}  // namespace sv
