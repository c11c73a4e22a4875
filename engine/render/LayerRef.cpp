/*
 * Keeps a layer's index cached against the revision of the engine's layer list, so Index searches
 * by name only when either changes.
 */
#include "engine/render/LayerRef.h"

#include "engine/render/SortingLayers.h"

namespace wd {

void LayerRef::SetName(std::string name) {
    name_ = std::move(name);
    revision_ = -1;
}

int LayerRef::Index(Engine& engine) const {
    const SortingLayers& layers = SortingLayers::Of(engine);
    if (revision_ != layers.revision()) {
        index_ = layers.IndexOf(name_);
        revision_ = layers.revision();
    }
    return index_;
}

}  // namespace wd
