/*
 * Runs the described fields of a type by name, calling the read, write, assign and copy functions
 * stored in each FieldInfo. Whole objects go through Read, Write and Copy, while Get and Set
 * handle one field with a context of their own. Defaults are obtained by writing out a freshly
 * made object.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace engine {

// Cuts after the last "::" outside angle brackets, so Game::Box<Game::Item> becomes
// Box<Game::Item>.
std::string UnqualifiedTypeName(std::string_view qualified) {
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < qualified.size(); ++i) {
    char c = qualified[i];
    if (c == '<')
      ++depth;
    else if (c == '>')
      --depth;
    else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':')
      start = i + 2;
  }
  return std::string(qualified.substr(start));
}

Json FieldInfo::Get(const void* owner) const {
  Json out;
  WriteContext context("get " + name);
  write(owner, out, context);
  return out;
}

bool FieldInfo::Set(void* owner, const Json& value, const std::string& label) const {
  ReadContext context(label);
  // Puts the field name into the path of errors reported by `assign`.
  ReadContext::Scope scope(context, name);
  return assign(owner, value, context);
}

void FieldList::Add(FieldInfo field) {
  if (Find(field.name)) {
    Log::Error("{}: field '{}' is described twice; the second is ignored", typeName_, field.name);
    return;
  }
  fields_.push_back(std::move(field));
}

// The pointer leads into `fields_`, so a later Add may invalidate it.
const FieldInfo* FieldList::Find(std::string_view name) const {
  for (auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// Built on the first call and cached. Without a `makeDefault_` function the result is an empty
// object.
const Json& FieldList::Defaults() const {
  if (!defaults_) {
    auto values = std::make_shared<Json>(Json::object());
    if (makeDefault_) {
      std::shared_ptr<void> object = makeDefault_();
      WriteContext context(typeName_ + " defaults");
      Write(object.get(), *values, context);
    }
    defaults_ = std::move(values);
  }
  return *defaults_;
}

void FieldList::Read(void* self, const Json& in, ReadContext& context) const {
  if (!in.is_object()) {
    context.Error(fmt::format("expected an object (a {}), got {}", typeName_, JsonDescribe(in)));
    return;
  }
  // Driven by the JSON, not the field list: described fields that are absent from it are not
  // touched.
  for (auto& [key, value] : in.items()) ReadMember(self, key, value, context);
}

void FieldList::ReadMember(void* self, std::string_view key, const Json& value, ReadContext& context) const {
  // Opened before the lookup so that the unknown-field error also carries the key in its path.
  ReadContext::Scope scope(context, key);
  const FieldInfo* field = Find(key);
  if (!field) {
    context.Error(fmt::format("unknown field '{}' of {}", key, typeName_));
    return;
  }
  field->read(self, value, context);
}

void FieldList::Write(const void* self, Json& out, WriteContext& context) const {
  out = Json::object();
  // Indexing by a new name inserts a null, which the field's writer then fills.
  for (auto& f : fields_) f.write(self, out[f.name], context);
}

// Both pointers must be objects of the described type; `context` redirects references into a
// cloned tree.
void FieldList::Copy(const void* from, void* to, CloneContext& context) const {
  for (auto& f : fields_) f.copy(from, to, context);
}

}  // namespace engine
