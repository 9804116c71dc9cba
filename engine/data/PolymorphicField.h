#pragma once
// std::unique_ptr<B> where B derives from engine::Record: a record whose concrete kind is named by
// "type", one of the registered kinds derived from B (TypeRegistry.h). JSON:
//   {"type": "CombatEvent", "day": 2, ...fields}   or   null (no record)
// Errors: a missing or unknown "type", a type that is not a kind of B, and the fields' own errors.
// Cloning makes a new record of the same kind and copies its fields.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/data/Record.h"

namespace engine {

// Reads a polymorphic record into `made` (null for JSON null); false on an error.
bool ReadPolymorphicRecord(const Json& in, ReadContext& context, bool (*accepts)(const Record*),
                           const std::string& baseName, std::unique_ptr<Record>& made);
void WritePolymorphicRecord(const Record* record, Json& out, WriteContext& context);
std::unique_ptr<Record> ClonePolymorphicRecord(const Record* record, CloneContext& context);

template <typename B>
requires std::is_base_of_v<Record, B>
struct FieldTraits<std::unique_ptr<B>> {
  static constexpr FieldKind kind = FieldKind::Polymorphic;

  static void Read(const Json& in, std::unique_ptr<B>& out, ReadContext& context) {
    static const std::string baseName = UnqualifiedTypeName(DemangledName(typeid(B).name()));
    std::unique_ptr<Record> made;
    if (!ReadPolymorphicRecord(in, context, &Accepts, baseName, made)) return;
    out = Downcast(std::move(made));
  }
  static void Write(const std::unique_ptr<B>& value, Json& out, WriteContext& context) {
    WritePolymorphicRecord(value.get(), out, context);
  }
  static void Copy(const std::unique_ptr<B>& from, std::unique_ptr<B>& to, CloneContext& context) {
    to = Downcast(ClonePolymorphicRecord(from.get(), context));
  }

 private:
  static bool Accepts(const Record* r) { return dynamic_cast<const B*>(r) != nullptr; }
  static std::unique_ptr<B> Downcast(std::unique_ptr<Record> r) {
    B* b = dynamic_cast<B*>(r.get());
    if (!b) return nullptr;
    r.release();
    return std::unique_ptr<B>(b);
  }
};

}  // namespace engine
