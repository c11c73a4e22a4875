// Finding objects by path, as automation scripts and the game do: names separated by '/',
// '*' for any name, the first match in child order, inactive objects skipped.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::test {
namespace {

// The fixture builds a small tree with deliberate traps: two objects named Neko of which the first
// is inactive, and a Red under Balloon as well as one under Other. Tests search it by path through
// the scene or the engine, and Found turns the result back into a full path, so that two objects
// of the same name can be told apart. Child order decides which match comes first, so the order of
// the CreateObject calls in SetUp is part of the expected results.
class FindPath : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register("T", [](Scene& s) {
            SceneObject& field = s.CreateObject("Field");
            SceneObject& balloons = s.CreateObject("Balloon", &field);
            s.CreateObject("Empty", &balloons);
            s.CreateObject("Red", &balloons);
            s.CreateObject("Blue", &balloons);
            SceneObject& hidden = s.CreateObject("Neko", &field);
            s.CreateObject("Tama", &hidden);
            // Tama stays active itself but is hidden through its parent, so a plain search must
            // skip it as well.
            hidden.SetActive(false);
            SceneObject& nekos = s.CreateObject("Neko", &field);
            s.CreateObject("Mike", &nekos);
            // The innermost call runs first: Other is made as a root, Red below it, and Empty
            // below Red.
            s.CreateObject("Empty", &s.CreateObject("Red", &s.CreateObject("Other")));
        });
        scene = &engine.StartScene("T");
    }
    // Climbs from the match to its root, putting each parent's name in front. A failed search
    // gives "-", which no object in this tree is called.
    std::string Found(const std::string& path, bool includeInactive = false) const {
        SceneObject* o = scene->Find(path, includeInactive);
        if (!o) return "-";
        std::string p = o->name();
        for (SceneObject* up = o->parentObject(); up; up = up->parentObject())
            p = up->name() + "/" + p;
        return p;
    }
    Engine engine;
    Scene* scene = nullptr;
};

TEST_F(FindPath, PathsMatchFromAnyObjectDown) {
    struct Case {
        const char* path;
        bool includeInactive;
        const char* expected;
    };
    // "Red/Empty" needs backtracking: the first Red, under Balloon, has no child Empty, so the
    // search must go on to the one under Other. A leading '/' ties the path to a root, which is
    // why "/Balloon" finds nothing while "Balloon/Red" does.
    const Case cases[] = {
        {"Field", false, "Field"},
        {"Red", false, "Field/Balloon/Red"},
        {"Balloon/Red", false, "Field/Balloon/Red"},
        {"Field/Balloon/Blue", false, "Field/Balloon/Blue"},
        {"Balloon/*", false, "Field/Balloon/Empty"},
        {"*/Red", false, "Field/Balloon/Red"},
        {"Red/Empty", false, "Other/Red/Empty"},
        {"Neko/*", false, "Field/Neko/Mike"},
        {"Tama", false, "-"},
        {"Neko/*", true, "Field/Neko/Tama"},
        {"Tama", true, "Field/Neko/Tama"},
        {"Field/Red", false, "-"},
        {"Nothing", false, "-"},
        {"", false, "-"},
        {"/Field/Balloon", false, "Field/Balloon"},
        {"/Balloon", false, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(c.path, c.includeInactive), c.expected) << "path \"" << c.path << "\"";
}

// Sibling order decides, not creation order: Blue was made last, but wins the wildcard once moved
// to the front. With Blue gone, Empty is first again.
TEST_F(FindPath, OldestChildWinsAfterReordering) {
    SceneObject& balloons = *scene->Find("Balloon");
    balloons.FindChild("Blue")->transform().SetAsFirstSibling();
    EXPECT_EQ(Found("Balloon/*"), "Field/Balloon/Blue");
    scene->DestroyNow(*balloons.FindChild("Blue"));
    EXPECT_EQ(Found("Balloon/*"), "Field/Balloon/Empty");
}

TEST_F(FindPath, AMatchTurnedDownGivesWayToTheNextOne) {
    const auto notEmpty = [](const SceneObject& o) { return o.name() != "Empty"; };
    EXPECT_EQ(scene->Find("Balloon/*", false, notEmpty)->name(), "Red");
    EXPECT_EQ(scene->Find("Empty", false, notEmpty), nullptr);
    // The search goes on past a subtree whose match was turned down.
    SceneObject* underRed = scene->Find(
        "Empty", false, [](const SceneObject& o) { return o.parentObject()->name() == "Red"; });
    ASSERT_NE(underRed, nullptr);
    EXPECT_EQ(underRed->parentObject()->parentObject()->name(), "Other");
    EXPECT_EQ(engine.Find("Balloon/*", false, notEmpty)->name(), "Red");
}

// After the move the scene's own search no longer sees Keeper, while the engine's search covers
// both scenes and still agrees with the scene for objects that stayed.
TEST_F(FindPath, EngineFindLooksInTheKeptSceneToo) {
    SceneObject& keeper = scene->CreateObject("Keeper");
    scene->CreateObject("Log", &keeper);
    engine.KeepAcrossLoads(keeper);
    EXPECT_EQ(scene->Find("Keeper/Log"), nullptr);
    ASSERT_NE(engine.Find("Keeper/Log"), nullptr);
    EXPECT_EQ(engine.Find("Keeper/Log")->name(), "Log");
    EXPECT_EQ(engine.Find("Balloon/Red"), scene->Find("Balloon/Red"));
}

}  // namespace
}  // namespace wd::test
