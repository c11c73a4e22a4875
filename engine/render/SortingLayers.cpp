/*
 * Turns layer names into drawing-order indices, with "Default" kept in the list as the fallback
 * for unknown names.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/core/Engine.h"

namespace wd {
namespace {

constexpr const char* kDefault = "Default";

}  // namespace

SortingLayers::SortingLayers() : names_{kDefault} {}

void SortingLayers::SetLayers(std::vector<std::string> names) {
    // {"Back", "Front"} becomes {"Default", "Back", "Front"} with default index 0; {"Back",
    // "Default"} stays as it is, with index 1.
    if (std::find(names.begin(), names.end(), kDefault) == names.end())
        names.insert(names.begin(), kDefault);
    names_ = std::move(names);
    defaultIndex_ =
        static_cast<int>(std::find(names_.begin(), names_.end(), kDefault) - names_.begin());
    // A name is reported again if the new list lacks it too.
    warned_.clear();
    ++revision_;
}

int SortingLayers::IndexOf(const std::string& name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) return static_cast<int>(it - names_.begin());
    // The insertion succeeds only the first time, which limits the warning to one per name.
    if (warned_.insert(name).second) {
        const std::string message = "unknown sorting layer '" + name + "': drawn on \"Default\"";
        if (warn_) {
            warn_(message);
        } else {
            std::cerr << message << '\n';
        }
    }
    return defaultIndex_;
}

SortingLayers& SortingLayers::Of(Engine& engine) {
    if (SortingLayers* layers = engine.services().Find<SortingLayers>()) return *layers;
    return engine.services().Set(std::make_unique<SortingLayers>());
}

}  // namespace wd
