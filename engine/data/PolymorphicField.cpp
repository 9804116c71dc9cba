/*
 * Reads, writes and copies records whose concrete type is known only at run time. The registry
 * turns a type name or a live record into a TypeInfo, which makes new records and whose field list
 * does the work on the fields. The template in the header adds only the casts to and from the
 * field's own base.
 */
#include "engine/data/PolymorphicField.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/TypeRegistry.h"

namespace engine {

bool ReadPolymorphicRecord(const Json& in, ReadContext& context, bool (*accepts)(const Record*),
                           const std::string& baseName, std::unique_ptr<Record>& made) {
  if (in.is_null()) {
    made.reset();
    return true;
  }
  if (!in.is_object()) {
    context.Error(fmt::format("expected a {} object with \"type\", or null, got {}", baseName, JsonDescribe(in)));
    return false;
  }
  const Json* type = JsonMember(in, "type");
  if (!type || !type->is_string()) {
    context.Error(fmt::format("missing \"type\": which kind of {} this is", baseName));
    return false;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  const TypeInfo* info = TypeRegistry::Find(typeName);
  // A record has to be made before `accepts` can test its type by dynamic_cast. A registered type
  // that yields no record gets the same message as one of the wrong base.
  std::unique_ptr<Record> record = info ? info->MakeRecord() : nullptr;
  if (!record || !accepts(record.get())) {
    ReadContext::Scope scope(context, "type");
    context.Error(info ? fmt::format("'{}' is not a kind of {}", typeName, baseName)
                       : fmt::format("unknown record type '{}' (expected a kind of {})", typeName, baseName));
    return false;
  }
  const FieldList& fields = info->fields();
  void* self = info->Self(record.get());
  for (auto& [key, value] : in.items()) {
    if (key != "type") fields.ReadMember(self, key, value, context);
  }
  // Reached even when a field reported an error; the error returns above leave `made` untouched.
  made = std::move(record);
  return true;
}

void WritePolymorphicRecord(const Record* record, Json& out, WriteContext& context) {
  if (!record) {
    out = nullptr;
    return;
  }
  const TypeInfo* info = TypeRegistry::Of(*record);
  if (!info) {
    context.Warning(
        fmt::format("record type {} is not registered; written as null", DemangledName(typeid(*record).name())));
    out = nullptr;
    return;
  }
  info->fields().Write(info->Self(record), out, context);
  // Set last, so the type name wins over anything the fields wrote under that key.
  out["type"] = info->name();
}

std::unique_ptr<Record> ClonePolymorphicRecord(const Record* record, CloneContext& context) {
  if (!record) return nullptr;
  const TypeInfo* info = TypeRegistry::Of(*record);
  if (!info) return nullptr;  // unregistered kinds can't be read either; nothing to copy them with
  std::unique_ptr<Record> copy = info->MakeRecord();
  info->fields().Copy(info->Self(record), info->Self(copy.get()), context);
  return copy;
}

}  // namespace engine
