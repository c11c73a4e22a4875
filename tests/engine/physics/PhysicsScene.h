#pragma once
// A real engine with the physics installed and a scene built by each test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/InstallPhysics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace wd {

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() {
        InstallPhysics(engine);
        engine.scenes().Register("T", [this](Scene& s) {
            if (build) build(s);
        });
    }

    /// Starts the scene "T" with `builder` as its content; no world gravity unless asked.
    Scene& Start(std::function<void(Scene&)> builder = {}) {
        build = std::move(builder);
        Scene& s = engine.StartScene("T");
        s.System<PhysicsWorld>().SetGravity({0, 0});
        return s;
    }
    Scene& scene() { return *engine.activeScene(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }

    void RunFrames(int frames, double frameSeconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) engine.RunFixedFrame(frameSeconds);
    }

    /// A root object at `position` carrying a circle collider of `radius`.
    SceneObject& Circle(const char* name, Vec3 position, float radius = 0.5f) {
        SceneObject& o = scene().CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return o;
    }
    /// A static box of `size` centred at `position`.
    SceneObject& Wall(Vec2 position, Vec2 size) {
        SceneObject& o = scene().CreateObject("Wall");
        o.transform().SetPosition({position, 0});
        o.AddComponent<BoxCollider2D>().SetSize(size);
        return o;
    }
    /// A root object with a dynamic body and a circle collider.
    Rigidbody2D& Ball(const char* name, Vec3 position, float radius = 0.5f) {
        SceneObject& o = scene().CreateObject(name);
        o.transform().SetPosition(position);
        Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        return rb;
    }

    Engine engine;
    std::function<void(Scene&)> build;
};

}  // namespace wd
