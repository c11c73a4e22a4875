#pragma once
// One `print-scene` dump read back: the active object tree as the game printed it, one entry
// an object in print order (depth first, child order), with its world position.
#include <string>
#include <vector>

namespace wd::scenarios {

struct SceneNode {
    std::string name;
    int depth = 0;
    float x = 0, y = 0, z = 0;
    /// Children as the game counted them (inactive ones included, though not printed).
    int childCount = 0;
    /// Index of the parent in SceneDump::nodes, -1 for a root.
    int parent = -1;
};

class SceneDump {
public:
    /// Reads the lines between scene-begin and scene-end (the markers excluded).
    static SceneDump Parse(const std::vector<std::string>& lines);

    /// The first node a script PATH would match: names separated by '/', from any object
    /// down, '*' for any name. Null when nothing matches.
    const SceneNode* Find(const std::string& path) const;
    /// The printed (active) children of a node, in child order.
    std::vector<const SceneNode*> Children(const SceneNode& node) const;
    /// The printed children of the first match of PATH; empty when nothing matches.
    std::vector<const SceneNode*> ChildrenOf(const std::string& path) const;

    std::vector<SceneNode> nodes;

private:
    bool Matches(int index, const std::vector<std::string>& names) const;
};

}  // namespace wd::scenarios
