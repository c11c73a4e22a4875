#pragma once
// The boot logo's timing: fits the logo to the screen, starts loading the play scene 1.5
// seconds after the game started, or once its files are in where they come later (a browser
// page fetching them while the logo plays; held back from taking over), logs the loading progress
// (and shows it on screen behind a developer switch),
// and when the logo has played for 4 seconds (divided by its speed; a stopped logo counts
// as speed 1) and the load is under way, has its picture captured and lets the play scene
// take over.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncSceneLoad.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/OrderedMap.h"

namespace wd {
class SkeletonAnimation;
class Text;
}  // namespace wd

namespace wd::game {

class LogoFadeout;

class LogoAnim : public Component {
public:
    /// How a scene is loaded. The engine loads a scene only in place of the active one.
    enum class LoadSceneMode { Single, Max };
    struct SceneToLoad {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
    };

    /// Set in the scene: the animated logo, its capture and fade, the loading text.
    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<LogoFadeout> logoFadeout;
    Ref<Text> debugText;
    /// Developer switch: the loading progress on screen. Off, the text is hidden: the logo
    /// is captured into the fade over the title, and a player should see neither.
    bool showLoadingText = false;

    /// Seconds of frame time since the logo's first frame.
    float timer = 0;
    /// The scenes to load, in order.
    std::vector<SceneToLoad> sceneNameArray{{"PlayGround", LoadSceneMode::Single}};
    /// The loads under way, by scene name.
    OrderedMap<std::string, std::shared_ptr<AsyncSceneLoad>> asyncDic;

    /// Clears (or hides) the loading text and scales the logo to 80 % of the visible width,
    /// or 60 % of the visible height where that is smaller (a landscape window).
    void Setup() override;
    /// Scales the logo again when the screen changed shape (a window resized, a phone
    /// turned), starts the load, and hands over once the logo has played.
    void Tick() override;

    /// Seconds of frame time the logo plays at this speed before the play scene may take
    /// over (once its load has started).
    static float LogoSeconds(float speed);

    /// The loading text for a timer value and the loads under way: "Loading: 1.60", then a
    /// line "PlayGround: 0.90" per load.
    static std::string LoadingText(
        float timer, const OrderedMap<std::string, std::shared_ptr<AsyncSceneLoad>>& loads);

private:
    void LoadScene();
    /// The loading text on one line of the debug log.
    void LogProgress() const;
    /// The logo's scale for the screen it is shown on now (see Setup).
    void FitLogo();

    Vec3 authoredScale_;   ///< the logo's scale before it was fitted
    Rect authoredBounds_;  ///< its bounds at its first frame, which every fit goes by
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace wd::game
