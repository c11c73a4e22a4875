#pragma once
// The sorting layers by name, in drawing order (the first is drawn first). The game sets
// the list once at start-up; sprites and canvases name their layer and read its index
// here. An unknown name falls back to "Default" and is reported once per name.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace wd {

class Engine;

class SortingLayers {
public:
    /// Where the one-time warnings about unknown layer names go (stderr unless set).
    using WarningSink = std::function<void(const std::string& message)>;

    /// Starts with the single layer "Default".
    SortingLayers();

    /// Replaces the layers, in drawing order. A list without "Default" gets it first.
    void SetLayers(std::vector<std::string> names);
    const std::vector<std::string>& Names() const { return names_; }

    /// The index of a layer; unknown names give the index of "Default" and one warning.
    int IndexOf(const std::string& name) const;
    int DefaultIndex() const { return defaultIndex_; }

    /// Grows each time the list changes, so cached indices know to look again.
    int revision() const { return revision_; }

    void SetWarningSink(WarningSink sink) { warn_ = std::move(sink); }

    /// The engine's layers, registered with the single "Default" layer on first use.
    static SortingLayers& Of(Engine& engine);

private:
    std::vector<std::string> names_;
    int defaultIndex_ = 0;
    int revision_ = 0;
    WarningSink warn_;
    mutable std::set<std::string> warned_;
};

}  // namespace wd
