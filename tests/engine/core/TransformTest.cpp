// The scene tree: children order, sibling index, world and local values under parents that
// are moved, turned and scaled, and moving objects between parents.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace wd::test {
namespace {

// Checks the arithmetic and the child order of the scene tree on a real engine, mostly against one
// folder at (10, 0, 1) that is turned 90 degrees and scaled by 2 in x and y. A local point is
// scaled, then turned, then moved, so the expected values can be worked out by hand from that
// pose. Vectors are compared here within 1e-4 per component; the test of plain offsets instead
// asks for exact equality with the matrix result. Each test starts from a fresh engine in which
// the folder is the first root.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTree : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register("T", [](Scene&) {});
        scene = &engine.StartScene("T");
        // A folder turned a quarter left, twice as big, standing at (10, 0, 1).
        folder = &scene->CreateObject("Folder");
        folder->transform().SetLocalPosition({10, 0, 1});
        folder->transform().SetLocalRotation(90);
        folder->transform().SetLocalScale({2, 2, 1});
    }
    std::vector<std::string> ChildNames(const SceneObject& o) const {
        std::vector<std::string> names;
        for (Transform* t : o.transform().children()) names.push_back(t->object().name());
        return names;
    }
    Engine engine;
    // Both pointers are borrowed from the engine above and are set anew in SetUp for each test.
    Scene* scene = nullptr;
    SceneObject* folder = nullptr;
};

TEST_F(TransformTree, ChildWorldValuesFollowTheParentChain) {
    SceneObject& cat = scene->CreateObject("Cat", folder);
    cat.transform().SetLocalPosition({1, 0, 0.5f});
    cat.transform().SetLocalRotation(30);
    // Local (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (10, 2). Depth adds up on
    // its own: 1 + 0.5 = 1.5.
    ExpectNear(cat.transform().position(), {10, 2, 1.5f});
    EXPECT_NEAR(cat.transform().rotation(), 120, 1e-4);
    ExpectNear(cat.transform().lossyScale(), {2, 2, 1});
    cat.transform().SetPosition({8, 0, 0});
    // The way back: (8, 0) less (10, 0) is (-2, 0), turned back by 90 degrees (0, 2), and halved
    // (0, 1). Depth is 0 - 1 = -1.
    ExpectNear(cat.transform().localPosition(), {0, 1, -1});
    ExpectNear(cat.transform().position(), {8, 0, 0});
    cat.transform().SetRotation(0);
    // A world angle of 0 under a parent at 90 needs -90, and it is read back as a signed angle,
    // not as 270.
    EXPECT_NEAR(cat.transform().localRotation(), -90, 1e-4);
}

TEST_F(TransformTree, TransformPointAndItsInverseRoundTrip) {
    SceneObject& cat = scene->CreateObject("Cat", folder);
    cat.transform().SetLocalPosition({1, 1, 0});
    ExpectNear(folder->transform().TransformPoint({1, 0, 0}), {10, 2, 1});
    ExpectNear(folder->transform().InverseTransformPoint({10, 2, 1}), {1, 0, 0});
    const Vec3 p{-3.5f, 7.25f, 2};
    ExpectNear(cat.transform().TransformPoint(cat.transform().InverseTransformPoint(p)), p);
    // The local origin maps to the object's own position, which ties the point conversion to the
    // position getter.
    ExpectNear(cat.transform().TransformPoint({}), cat.transform().position());
}

TEST_F(TransformTree, PositionsUnderPlainOffsetsAreExactlyWhatTheMatricesGive) {
    // Two moved (neither turned nor scaled) folders, under the turned one or at the top.
    for (SceneObject* top : {static_cast<SceneObject*>(nullptr), folder}) {
        // With a null parent the first round builds the chain at the top; the second round repeats
        // it under the turned and scaled folder.
        SceneObject& outer = scene->CreateObject("Outer", top);
        outer.transform().SetLocalPosition({0.1f, -2.7f, 0.3f});
        SceneObject& inner = scene->CreateObject("Inner", &outer);
        inner.transform().SetLocalPosition({1.3f, 0.7f, 0});
        SceneObject& cat = scene->CreateObject("Cat", &inner);
        cat.transform().SetLocalPosition({0.33f, 4.1f, 2});
        const Affine2D parents = inner.transform().LocalToWorld();
        const Vec2 byMatrix = parents.Apply(cat.transform().localPosition().xy());
        // Compared with EXPECT_EQ on purpose: however the position is computed, it must give the
        // same floats as the parents' matrix, not merely close ones.
        EXPECT_EQ(cat.transform().position().xy(), byMatrix);
        // Depths add up to 0.3 + 0 + 2 = 2.3, and the folder's own depth of 1 makes it 3.3.
        EXPECT_NEAR(cat.transform().position().z, top ? 3.3f : 2.3f, 1e-6f);
        const Vec3 target{-1.01f, 2.2f, 5};
        cat.transform().SetPosition(target);
        // The setter is held to the same exactness, through the inverse matrix.
        EXPECT_EQ(cat.transform().localPosition().xy(), parents.Inverse().Apply(target.xy()));
    }
}

TEST_F(TransformTree, AParentThatTurnsOrScalesIsNoLongerTakenForAPlainOffset) {
    // Each way a rotation or a scale gets set, on a folder the creature's position was
    // first read under as a plain offset.
    const std::function<void(Transform&)> changes[] = {
        [](Transform& t) { t.SetLocalRotation(30); },
        [](Transform& t) { t.SetRotation(30); },
        [](Transform& t) {
            t.SetLocalScale({2, 1, 1});
        },
        [this](Transform& t) { t.SetParent(&folder->transform(), true); },
    };
    // Every change gets its own Outer and Cat, so no earlier change is left on the pair under
    // test.
    for (const auto& change : changes) {
        SceneObject& outer = scene->CreateObject("Outer");
        outer.transform().SetLocalPosition({0.5f, 1, 0});
        SceneObject& cat = scene->CreateObject("Cat", &outer);
        cat.transform().SetLocalPosition({1, 2, 0});
        // This read has to come before the change: anything remembered about the parent being a
        // plain offset is then in place and would give a wrong position below.
        ExpectNear(cat.transform().position(), {1.5f, 3, 0});
        // For the scale change the cat should go from (1.5, 3) to (1 * 2 + 0.5, 2 + 1) = (2.5, 3).
        // The reparenting keeps the world pose, so there the parent gets a local rotation of -90
        // and a scale of 0.5 that cancel the folder's.
        change(outer.transform());
        const Affine2D parents = outer.transform().LocalToWorld();
        // (1, 2) is the cat's local position, which a change to its parent leaves alone.
        const Vec2 byMatrix = parents.Apply({1, 2});
        EXPECT_NEAR(cat.transform().position().x, byMatrix.x, 1e-5f);
        EXPECT_NEAR(cat.transform().position().y, byMatrix.y, 1e-5f);
        cat.transform().SetPosition({4, 4, 0});
        ExpectNear(cat.transform().position(), {4, 4, 0});
    }
}

// How to move the object under the folder, and the local values it must have afterwards.
struct ReparentCase {
    bool keepWorld;
    Vec3 localPosition;
    float localRotation;
    Vec3 localScale;
};

class Reparent : public TransformTree, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, KeepsWorldOrLocalValuesAsAsked) {
    const ReparentCase& c = GetParam();
    SceneObject& cat = scene->CreateObject("Cat");
    cat.transform().SetLocalPosition({10, 4, 3});
    cat.transform().SetLocalRotation(45);
    cat.transform().SetLocalScale({4, 2, 1});
    // Keeping the world pose, (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2, 0);
    // depth is 3 - 1 = 2, the angle 45 - 90 = -45 and the scale (4 / 2, 2 / 2). Otherwise the
    // local values stay as set and the object moves in the world.
    cat.transform().SetParent(&folder->transform(), c.keepWorld);
    ExpectNear(cat.transform().localPosition(), c.localPosition);
    EXPECT_NEAR(cat.transform().localRotation(), c.localRotation, 1e-4);
    ExpectNear(cat.transform().localScale(), c.localScale);
    EXPECT_EQ(cat.parentObject(), folder);
    // The moved object must also have left the list of roots, not just joined the folder's
    // children.
    EXPECT_TRUE(scene->roots().size() == 1u && scene->roots()[0] == &folder->transform());
    // Back to the root, keeping the world pose it has now.
    Vec3 world = cat.transform().position();
    // Called without the second argument, which keeps the world pose.
    cat.transform().SetParent(nullptr);
    ExpectNear(cat.transform().localPosition(), world);
    EXPECT_EQ(folder->transform().childCount(), 0);
    // An object that returns to the top is appended, so it comes after the folder at index 0.
    EXPECT_EQ(cat.transform().GetSiblingIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(KeepWorld, Reparent,
                         ::testing::Values(ReparentCase{true, {2, 0, 2}, -45, {2, 1, 1}},
                                           ReparentCase{false, {10, 4, 3}, 45, {4, 2, 1}}),
                         [](const ::testing::TestParamInfo<ReparentCase>& param) {
                             return std::string(param.param.keepWorld ? "World" : "Local");
                         });

TEST_F(TransformTree, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    for (const char* n : {"A", "B", "C", "D"}) scene->CreateObject(n, folder);
    using Names = std::vector<std::string>;
    EXPECT_EQ(ChildNames(*folder), (Names{"A", "B", "C", "D"}));
    SceneObject& c = *folder->FindChild("C");
    EXPECT_EQ(c.transform().GetSiblingIndex(), 2);
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(ChildNames(*folder), (Names{"C", "A", "B", "D"}));
    // The index is the place in the finished list: C leaves the front, A and B move up, and C
    // lands at 2.
    c.transform().SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(*folder), (Names{"A", "B", "C", "D"}));
    // Indices out of range are clamped: 99 means the last place and -5 the first.
    c.transform().SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(*folder), (Names{"A", "B", "D", "C"}));
    c.transform().SetSiblingIndex(-5);
    EXPECT_EQ(ChildNames(*folder), (Names{"C", "A", "B", "D"}));
    folder->FindChild("A")->transform().SetAsLastSibling();
    EXPECT_EQ(ChildNames(*folder), (Names{"C", "B", "D", "A"}));
    EXPECT_EQ(folder->transform().GetChild(1).object().name(), "B");
}

TEST_F(TransformTree, RootsHaveSiblingIndicesToo) {
    SceneObject& second = scene->CreateObject("Second");
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    second.transform().SetSiblingIndex(-1);
    EXPECT_EQ(second.transform().GetSiblingIndex(), 0);
    second.transform().SetAsLastSibling();
    EXPECT_EQ(scene->roots().back(), &second.transform());
}

TEST_F(TransformTree, MovingUnderAnInactiveParentHidesAndBack) {
    // Counts the calls, so that a missing or a doubled notification shows up.
    struct Watch : Component {
        int shown = 0, hidden = 0;
        void OnShown() override { ++shown; }
        void OnHidden() override { ++hidden; }
    };
    SceneObject& shelf = scene->CreateObject("Shelf");
    shelf.SetActive(false);
    SceneObject& cat = scene->CreateObject("Cat", folder);
    Watch& w = cat.AddComponent<Watch>();
    cat.transform().SetParent(&shelf.transform());
    EXPECT_EQ(w.hidden, 1);
    cat.transform().SetParent(&folder->transform(), false);
    // Two, because the component was already shown once on the active cat before the move to the
    // shelf.
    EXPECT_EQ(w.shown, 2);
    EXPECT_TRUE(cat.transform().IsChildOf(folder->transform()));
    EXPECT_FALSE(folder->transform().IsChildOf(cat.transform()));
}

}  // namespace
}  // namespace wd::test
