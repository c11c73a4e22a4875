#pragma once
// A UI button: taps that press and release on it (see UiInput) call its listeners in the
// order they were added. While pressed its target graphic (the Graphic on its own object
// unless set) darkens; while not interactable it is dimmed and taps do nothing.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace wd {

class Button : public Component {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);

    /// The graphic that shows the button's state; null: the Graphic on its own object.
    void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
    Graphic* targetGraphic() const;

    /// Colours multiplied into the target graphic in each state.
    Color normalTint = Color::White();
    Color pressedTint = {0.78f, 0.78f, 0.78f, 1};
    Color disabledTint = {0.7f, 0.7f, 0.7f, 0.5f};

    bool isPressed() const { return pressed_; }
    /// Held down by a finger (UiInput).
    void SetPressed(bool value);
    /// Calls every listener if the button is interactable, active and enabled. A listener
    /// may destroy the button; the rest of the listeners still run.
    void Click();

    void OnShown() override { ApplyLook(); }
    void OnHidden() override;

private:
    void ApplyLook();

    std::vector<Listener> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
};

}  // namespace wd
