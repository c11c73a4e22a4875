// The play scene loads behind the logo: built a step a frame beside the boot scene, so that
// the frame in which it takes over builds nothing, and built into the same scene as one
// started at once (`--skip-boot`).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/support/PlaySceneWorld.h"

namespace wd::scenarios {
namespace {

/// Every object, depth first: its depth, name, whether it is switched on, its local place and
/// the types of its components.
std::vector<std::string> Tree(const Scene& scene) {
    std::vector<std::string> lines;
    scene.Visit([&](SceneObject& obj) {
        std::string line;
        for (const SceneObject* up = obj.parentObject(); up; up = up->parentObject()) line += ' ';
        const Vec3 at = obj.transform().localPosition();
        char place[64];
        std::snprintf(place, sizeof place, " (%.3f, %.3f, %.3f)", at.x, at.y, at.z);
        line += obj.name() + (obj.activeSelf() ? "" : " off") + place;
        for (const auto& component : obj.components())
            line += std::string(" ") + typeid(*component).name();
        lines.push_back(line);
        return true;
    });
    return lines;
}

TEST(BootLoad, ThePlaySceneIsBuiltOverFramesOfTheLogoIntoTheSceneSkipBootStarts) {
    PlaySceneWorld booted(1, content::kBootSceneName);
    const SceneLoader& loader = booted.engine.scenes();
    std::vector<int> framesThatBuilt;  // frames after which the scene being built had grown
    std::size_t objectsBuilt = 0;
    int frame = 0;
    for (; frame < 600 && booted.scene().name() == content::kBootSceneName; ++frame) {
        booted.Frame();
        const Scene* building = loader.building();
        if (building && building->objectCount() != objectsBuilt) {
            objectsBuilt = building->objectCount();
            framesThatBuilt.push_back(frame);
        }
    }
    ASSERT_EQ(booted.scene().name(), content::kPlaySceneName);
    const int takeOver = frame - 1;
    EXPECT_GE(framesThatBuilt.size(), 4u) << "the build was not spread over frames";
    ASSERT_FALSE(framesThatBuilt.empty());
    EXPECT_LT(framesThatBuilt.back(), takeOver - 1)
        << "the build was still going when the scene took over";

    PlaySceneWorld skipped(1);
    EXPECT_EQ(Tree(booted.scene()), Tree(skipped.scene()));
}

}  // namespace
}  // namespace wd::scenarios
