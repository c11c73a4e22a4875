/*
 * Keeps a short trail of world positions and turns it into a throw on release. Tick feeds the
 * trail, and a hold makes the body kinematic until it ends in a throw or, when forgotten, at rest.
 * Without a rigid body the touch methods do nothing, while recording and removal still work.
 */
#include "game/objects/HoldAction.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/ControlSequence.h"
#include "game/input/MyInput.h"

namespace wd::game {

void HoldAction::Setup() {
    orgScale = transform().localScale();
    if (!bodyObj) bodyObj = &object();
    spriteRenderer = bodyObj->GetComponent<SpriteRenderer>();
    rigid = object().GetComponent<Rigidbody2D>();
    anim = object().GetComponent<Animator>();
}

void HoldAction::Tick() {
    prevPositions_.push_back(transform().position());
    // At most maxCount_ positions stay; five of them give the throw up to four movements to
    // average.
    if (static_cast<int>(prevPositions_.size()) > maxCount_)
        prevPositions_.erase(prevPositions_.begin());
}

void HoldAction::TouchObjectBegan() {
    if (!rigid) return;
    rigid->SetBodyType(Rigidbody2D::BodyType::Kinematic);
    rigid->SetVelocity({0, 0});
    rigid->SetAngularVelocity(0);
}

void HoldAction::TouchObjectEnded() {
    if (!rigid) return;
    rigid->SetBodyType(Rigidbody2D::BodyType::Dynamic);
    if (prevPositions_.empty()) return;
    // The average of the per-frame movements, over the frames that moved at all.
    Vec2 sum;
    int counted = 0;
    for (size_t i = 0; i + 1 < static_cast<size_t>(maxCount_) && i + 1 < prevPositions_.size();
         ++i) {
        const Vec3 d = prevPositions_[i + 1] - prevPositions_[i];
        // Still frames are skipped so that they don't slow the throw: steps of 0.1, 0 and 0.1
        // average 0.1, which at a delta time of 1/60 s makes 6 units per second.
        if (d.Length() <= 0) continue;
        sum += d.xy();
        ++counted;
    }
    const float dt = engine().time().deltaTime();
    if (counted > 0 && dt > 0) {
        Vec2 velocity = sum / static_cast<float>(counted) / dt;
        if (velocity.Length() > maxSpeed) velocity = velocity.Normalized() * maxSpeed;
        rigid->SetVelocity(velocity);
    }
    if (rigid->freezeRotation()) return;
    const Vec2 v = rigid->velocity();
    // The spin takes the opposite sign to v.x and grows with speed: 6 units per second to the
    // right, with maxSpeed 8, gives -540 degrees per second.
    const float turn = v.x < 0 ? kFullSpin : -kFullSpin;
    rigid->SetAngularVelocity(turn * v.Length() / maxSpeed);
}

void HoldAction::TouchObjectForgotten() {
    if (!rigid) return;
    rigid->SetBodyType(Rigidbody2D::BodyType::Dynamic);
    rigid->SetVelocity({0, 0});
    rigid->SetAngularVelocity(0);
}

void HoldAction::RemoveStart() {
    enableHold = false;
    if (controlSequence)
        if (FolderControl* parking = controlSequence->removeTemporaryFolder())
            transform().SetParent(&parking->transform(), true);
    if (anim) anim->SetTrigger("Remove");
    // Without an end animation the delay is zero.
    scene().Destroy(object(), endAnimation ? endAnimation->length() : 0.0f);
}

bool HoldAction::Paused() const {
    const ControlSequence* hub = controlSequence.Get();
    return hub && hub->pause();
}

}  // namespace wd::game
