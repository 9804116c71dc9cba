/*
 * Refuses to destroy an asset: logs an error and clears the destroying flag.
 */
#include "engine/data/Asset.h"

#include "engine/core/Log.h"

namespace engine {

void Asset::RequestDestroy() {
  Log::Error("cannot destroy asset '{}': assets live as long as the asset database", name());
  life()->destroying = false;
}

}  // namespace engine
