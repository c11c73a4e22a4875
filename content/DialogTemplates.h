#pragma once
// The message dialogs' templates, in the order of MessageData::dialogTemplateArray: Ok,
// YesNo, HowTo. Each is a panel on its own canvas over the screen it opens on, with the
// message text and pill buttons whose labels come from the message table:
//   Ok      the text, a small third line, OkButton (SelectNo: the video messages give up
//           their waiting reward through it, so no balloon is left waiting)
//   YesNo   the text, a small third line, YesButton (SelectYes) and NoButton (SelectNo)
//   HowTo   the three lines as one text, OkButton (SelectNo: the how-to is done), whose
//           label the dialog turns into "Let's play!"
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace wd {
class Image;
class SceneObject;
class Text;
}  // namespace wd

namespace wd::content {

class GameAssets;

class DialogTemplates {
public:
    /// The sorting layer of the dialogs' canvas: above every screen and its creatures.
    static constexpr const char* kDialogLayer = "Dialog";

    /// Ok, YesNo, HowTo.
    static std::vector<TemplateRef> Make(GameAssets& assets);

    /// The look the dialogs share with the settings panel: the nine-sliced panel, and the
    /// pill of a button in one of the sprite sheet's colours (peach, mint, sky).
    static Image& Panel(SceneObject& obj, GameAssets& assets);
    static Image& Pill(SceneObject& obj, GameAssets& assets, const std::string& colour);
    /// The label of a pill, named "Label": one line kept off the pill's round ends, shrinking
    /// to fit where a language's words run long; it takes no touches.
    static Text& PillLabel(SceneObject& pill, float fontSize, const std::string& colour);
    /// The ink of a label on a pill of `colour`: a dark shade of the pill's own colour, since
    /// white reads poorly on the light pastel pills.
    static Color PillInk(const std::string& colour);
};

}  // namespace wd::content
