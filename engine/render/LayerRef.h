#pragma once
// A sorting layer named by a renderer or canvas: the name as authored and its index,
// looked up again whenever the engine's layer list changes.
#include <string>

namespace wd {

class Engine;

class LayerRef {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name);
    /// The layer's index in the engine's SortingLayers.
    int Index(Engine& engine) const;

private:
    std::string name_ = "Default";
    mutable int index_ = 0;
    mutable int revision_ = -1;  // SortingLayers::revision() the index was read at
};

}  // namespace wd
