/*
 * Looks up the engine's AssetArrival service and treats its absence as everything arrived.
 */
#include "engine/platform/AssetArrival.h"

#include "engine/core/Engine.h"

namespace wd {

bool AssetsArrived(Engine& engine) {
    AssetArrival* arrival = engine.services().Find<AssetArrival>();
    return !arrival || arrival->Arrived();
}

}  // namespace wd
