#pragma once
// engine::Project — the build's description, <content root>/project.json:
//   {"scenes": ["Loader", "MainMenu", "Gameplay"], "firstScene": "Loader"}
// "scenes" lists the scenes of the build in order (each is scenes/<name>.json); only these can be
// loaded. "firstScene" is the one the game starts with and must be in the list. Read once per
// runtime, on first use; errors name the file and JSON path, and what was valid is kept.
#include <string>
#include <vector>

namespace engine {

class Project {
 public:
  // The current runtime's project, read on first use.
  static const Project& Current();

  const std::vector<std::string>& scenes() const { return scenes_; }
  const std::string& firstScene() const { return firstScene_; }
  bool Contains(const std::string& scene) const;

 private:
  void Load();

  bool loaded_ = false;
  std::vector<std::string> scenes_;
  std::string firstScene_;
};

}  // namespace engine
