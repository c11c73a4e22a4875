/*
 * Turns indented text lines into a flat vector of nodes whose tree is held only as parent indices.
 * Lookups scan that vector in print order and climb the parent links. The pointers they return
 * point into it, so they last only while it is neither changed nor destroyed.
 */
#include "tests/scenarios/SceneDump.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace wd::scenarios {

SceneDump SceneDump::Parse(const std::vector<std::string>& lines) {
    SceneDump dump;
    std::vector<int> openAtDepth;  // the last node seen at each depth
    for (const std::string& line : lines) {
        SceneNode node;
        size_t indent = line.find_first_not_of(' ');
        // The name runs up to this marker, so it may itself contain spaces.
        size_t space = line.find(" pos=(");
        if (indent == std::string::npos || space == std::string::npos ||
            std::sscanf(line.c_str() + space, " pos=(%f,%f,%f) children=%d", &node.x, &node.y,
                        &node.z, &node.childCount) != 4)
            throw std::runtime_error("not a print-scene line: " + line);
        node.depth = static_cast<int>(indent / 2);
        node.name = line.substr(indent, space - indent);
        // Also shrinks, dropping deeper entries of a finished branch: after depths 0, 1, 2, a node
        // at depth 1 takes entry 0 as its parent.
        openAtDepth.resize(static_cast<size_t>(node.depth) + 1);
        node.parent = node.depth == 0 ? -1 : openAtDepth[static_cast<size_t>(node.depth) - 1];
        openAtDepth[static_cast<size_t>(node.depth)] = static_cast<int>(dump.nodes.size());
        dump.nodes.push_back(node);
    }
    return dump;
}

bool SceneDump::Matches(int index, const std::vector<std::string>& names) const {
    // Compares the last name first, then climbs: "A/B" accepts a B directly under an A at any
    // depth.
    for (size_t k = names.size(); k-- > 0;) {
        if (index < 0) return false;
        const SceneNode& node = nodes[static_cast<size_t>(index)];
        if (names[k] != "*" && names[k] != node.name) return false;
        index = node.parent;
    }
    return true;
}

const SceneNode* SceneDump::Find(const std::string& path) const {
    std::vector<std::string> names;
    std::istringstream in(path);
    for (std::string name; std::getline(in, name, '/');) names.push_back(name);
    // With no names, Matches would accept the first node.
    if (names.empty()) return nullptr;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (Matches(static_cast<int>(i), names)) return &nodes[i];
    return nullptr;
}

std::vector<const SceneNode*> SceneDump::Children(const SceneNode& node) const {
    std::vector<const SceneNode*> children;
    // Needs a reference to an element of this dump's own vector, not a copy.
    const int index = static_cast<int>(&node - nodes.data());
    for (const SceneNode& n : nodes)
        if (n.parent == index) children.push_back(&n);
    return children;
}

std::vector<const SceneNode*> SceneDump::ChildrenOf(const std::string& path) const {
    const SceneNode* node = Find(path);
    return node ? Children(*node) : std::vector<const SceneNode*>();
}

}  // namespace wd::scenarios
