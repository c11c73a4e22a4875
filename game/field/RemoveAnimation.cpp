/*
 * Reparents the mark if a hub and its removal folder exist, then launches it with a random speed,
 * angle and spin and schedules its destruction.
 */
#include "game/field/RemoveAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/control/ControlSequence.h"

namespace wd::game {

void RemoveAnimation::RemoveWithAnimation() {
    if (ControlSequence* hub = controlSequence.Get())
        if (FolderControl* parking = hub->removeTemporaryFolder())
            transform().SetParent(&parking->transform(), true);
    Rigidbody2D& body = object().AddComponent<Rigidbody2D>();
    Random& random = engine().random();
    const float speed = random.Range(kSpeedMin, kSpeedMax);
    // Between 45 and 135 degrees the launch always points up: at speed 5 the vertical part is at
    // least about 3.5.
    const float angle = random.Range(kPi / 4, 3 * kPi / 4);
    const Vec2 velocity(std::cos(angle) * speed, std::sin(angle) * speed);
    body.SetVelocity(velocity);
    const float spin = random.Range(kSpinMin, kSpinMax);
    body.SetAngularVelocity(velocity.x < 0 ? spin : -spin);
    scene().Destroy(object(), kLifeSeconds);
}

}  // namespace wd::game
