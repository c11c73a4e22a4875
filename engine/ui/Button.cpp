#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"

namespace wd {

void Button::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyLook();
}

Graphic* Button::targetGraphic() const {
    return target_ ? target_.Get() : object().GetComponent<Graphic>();
}

void Button::SetPressed(bool value) {
    pressed_ = value && interactable_;
    ApplyLook();
}

void Button::OnHidden() {
    pressed_ = false;
    ApplyLook();
}

void Button::ApplyLook() {
    if (Graphic* g = targetGraphic())
        g->SetTint(!interactable_ ? disabledTint : pressed_ ? pressedTint : normalTint);
}

void Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) return;
    // A copy: a listener may add listeners, or destroy this button and free the list.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener();
}

}  // namespace wd
