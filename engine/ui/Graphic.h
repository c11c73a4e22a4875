#pragma once
// Something a canvas draws: an image or a text, laid out in its RectTransform. Drawn in
// tree order (later siblings over earlier ones) with its canvas's sorting layer and order.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wd {

struct UiDrawContext;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    /// A button's look (pressed, not interactable) multiplied into the colour.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    /// The colour it is drawn in: colour times tint.
    Color drawColor() const;

    /// Whether touches stop at it (and reach the button or scroll view above it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    /// The object's RectTransform, or null (then it draws nothing).
    RectTransform* rectTransform() const;

    /// Queues its quads.
    virtual void Populate(const UiDrawContext& context) = 0;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_;
};

}  // namespace wd
