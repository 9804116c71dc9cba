#pragma once
// Scene files: <content root>/scenes/<name>.json, {"objects": [ ...root objects ]} in the object
// format of content/README.md. Object references resolve across the whole file.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Builds the scene's root objects, dormant. False (with one error) when the file can't be read or
// is no valid JSON; other errors are logged and the rest is built.
bool ReadSceneFile(const std::string& name, std::vector<std::unique_ptr<GameObject>>& roots);

}  // namespace engine
