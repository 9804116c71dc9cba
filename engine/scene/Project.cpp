/*
 * Loads the build's scene list from project.json on a runtime's first call of Current and answers
 * from memory afterwards. Load goes through the keys, logs what is wrong with its place in the
 * file, and keeps the valid entries. The first scene is checked against the list last, once both
 * have been read.
 */
#include "engine/scene/Project.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ReadContext.h"

namespace engine {
namespace {

// Scene names become file names: plain names only, never paths.
bool PlainName(const std::string& name) {
  // A name such as "../x" fails on the slash; "." and ".." have none and are refused by
  // comparison.
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

}  // namespace

const Project& Project::Current() {
  Project& p = Runtime::Get().Service<Project>();
  if (!p.loaded_) p.Load();
  return p;
}

bool Project::Contains(const std::string& scene) const {
  return std::find(scenes_.begin(), scenes_.end(), scene) != scenes_.end();
}

void Project::Load() {
  // Set before reading, so a file that can't be read is not tried again on the next Current; the
  // project then stays empty.
  loaded_ = true;
  std::filesystem::path file = Content::root() / "project.json";
  std::string label = Content::Label(file);
  Json json;
  if (!ReadJsonFile(file, label, json)) return;
  ReadContext context(label);
  if (!json.is_object()) {
    context.Error(fmt::format("expected {{\"scenes\": [...], \"firstScene\": name}}, got {}", JsonDescribe(json)));
    return;
  }
  for (auto& [key, value] : json.items()) {
    ReadContext::Scope scope(context, key);
    if (key == "scenes") {
      if (!value.is_array()) {
        context.Error(fmt::format("expected an array of scene names, got {}", JsonDescribe(value)));
        continue;
      }
      for (std::size_t i = 0; i < value.size(); ++i) {
        ReadContext::Scope at(context, i);
        const Json& name = value[i];
        if (!name.is_string() || !PlainName(name.get_ref<const std::string&>())) {
          context.Error(
              fmt::format("expected a scene name (a file name in scenes/, without .json), got {}", JsonDescribe(name)));
        } else if (Contains(name.get<std::string>())) {
          context.Error(fmt::format("scene '{}' is listed twice", name.get<std::string>()));
        } else {
          scenes_.push_back(name.get<std::string>());
        }
      }
    } else if (key == "firstScene") {
      if (!value.is_string())
        context.Error(fmt::format("expected a scene name, got {}", JsonDescribe(value)));
      else
        firstScene_ = value.get<std::string>();
    } else {
      context.Error(fmt::format("unknown key '{}' (allowed: scenes, firstScene)", key));
    }
  }
  // Checked after the loop because firstScene may come before scenes in the file. An unlisted name
  // is cleared, so firstScene() gives a listed name or an empty string.
  if (!firstScene_.empty() && !Contains(firstScene_)) {
    ReadContext::Scope scope(context, "firstScene");
    context.Error(fmt::format("first scene '{}' is not in \"scenes\"", firstScene_));
    firstScene_.clear();
  }
}

}  // namespace engine
