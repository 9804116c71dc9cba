#pragma once
// engine::ReadContext — the state of reading one content file: its name for messages, the JSON
// path of the value being read, the ids of the objects built so far, and references waiting for
// the whole file to exist.
//
// Errors: every load error is one log line "<file>: <JSON path>: <reason>", e.g.
//   scenes/Level.json: /objects/3/components/1/fields/maxHealth: expected an integer, got string "ten"
// Reading carries on after an error; the value in question keeps its default.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The "id"s of the objects and components of one scene or template file.
struct ObjectIds {
  std::unordered_map<std::string, GameObject*> objects;
  std::unordered_map<std::string, Component*> components;
};

class ReadContext {
 public:
  // `ids` is null where object references are not allowed (asset files, tools).
  explicit ReadContext(std::string file, ObjectIds* ids = nullptr);
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  const std::string& file() const { return file_; }
  // JSON pointer of the value being read; "" is the document itself.
  const std::string& path() const { return path_; }

  // Steps into a member or an element for the lifetime of the scope.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view key);
    Scope(ReadContext& context, std::size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    std::size_t length_;
  };

  // Runs `work` with the path set to `path` (a path saved earlier), then restores it: for deferred
  // work that reports where its value was.
  void AtPath(const std::string& path, const std::function<void()>& work);

  // Logs an error at the current path (or at `path`) and counts it.
  void Error(std::string_view reason);
  void ErrorAt(const std::string& path, std::string_view reason);
  int errors() const { return errors_; }

  ObjectIds* ids() const { return ids_; }

  // Queues work that needs the whole file built (object references); ResolveDeferred runs it in
  // order. Only used while `ids` is set.
  void Defer(std::function<void()> work);
  void ResolveDeferred();

 private:
  std::string file_;
  std::string path_;
  ObjectIds* ids_;
  int errors_ = 0;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
