#pragma once
// The key count on the book button: a badge with the number of keys held (hidden with none;
// "99+" from 100 on),
// and a "+1" that rises and fades beside the button when a key is found.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wd {
class SceneObject;
class Text;
}  // namespace wd

namespace wd::game {

class ControlSequence;

class KeyBadge : public Component {
public:
    /// How long the "+1" shows, and how far it rises meanwhile (canvas units).
    static constexpr float kGainSeconds = 1.2f;
    static constexpr float kGainRise = 60.0f;

    /// Set in the scene: the hub (its save store), the badge and its number, the "+1" label.
    Ref<ControlSequence> controlSequence;
    Ref<SceneObject> badge;
    Ref<Text> count;
    Ref<Text> gain;

    /// The count as the store holds it, each time the button shows.
    void OnShown() override;
    /// Moves the "+1" while it shows.
    void Tick() override;
    /// `n` keys were just added to the store: the count follows and "+n" shows.
    void KeysAdded(int n);

private:
    void ShowCount();

    float gainTimer_ = 0;
    float gainBaseY_ = 0;
};

}  // namespace wd::game
