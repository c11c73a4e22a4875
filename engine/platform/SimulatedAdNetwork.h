#pragma once
// The shipped rewarded-video SDK: a local, simulated ad network. A requested video is ready
// after a short preparation; playing it covers the screen with a full-screen "video" that
// counts down for a few seconds. Its button skips the video while it plays (closed, no
// reward) and closes it once it has run to the end (finished, then closed). Playing when no
// video is ready, or with failNextPlay set, fails at once (failed, then closed). All timing
// is in real seconds, so a paused or slowed game does not stretch the video.
//
// The overlay is ordinary UI under the SDK's object, so headless runs drive it with scripted
// touches (`press AdCloseButton`) like any button.
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/RewardedVideoSdk.h"

namespace wd {

class Button;
class RectTransform;
class SceneObject;
class Text;

class SimulatedAdNetwork : public RewardedVideoSdk {
public:
    /// The error code of a preparation that found no video (no fill).
    static constexpr int kNoFillError = 204;
    /// The object names of the overlay and of its button.
    static constexpr const char* kOverlayName = "AdOverlay";
    static constexpr const char* kCloseButtonName = "AdCloseButton";

    // Authored values.
    std::string appId = "whiskerdrift.simulated";
    std::string networkKey = "SimulatedNetwork";
    /// Real seconds from a request to a ready video.
    float prepareSeconds = 1.0f;
    /// Real seconds the video plays.
    float videoSeconds = 5.0f;
    /// No video is ever found: every preparation fails with kNoFillError.
    bool noFill = false;
    /// The next play fails (then the flag clears): an aid for trying the failure path.
    bool failNextPlay = false;
    /// The overlay's sorting layer and order: above every screen and dialog.
    std::string overlayLayer = "Overlay";
    int overlayOrder = 1000;

    enum class Preparation { None, Preparing, Ready, Max };
    enum class Playback { None, Playing, Finished, Max };

    /// Builds the overlay, hidden.
    void Prepare() override;

    void RequestVideo() override;
    bool IsVideoReady() const override { return preparation_ == Preparation::Ready; }
    void PlayVideo() override;

    /// Switches the network to finding no video (a ready one is withdrawn, the preparation
    /// under way fails) or back to finding them.
    void SetNoFill(bool value);

    /// The overlay's button: skips a playing video, closes a finished one.
    void PressClose();

    Preparation preparation() const { return preparation_; }
    Playback playback() const { return playback_; }
    /// Whole seconds left on the countdown (rounded up) while playing; 0 otherwise.
    int secondsLeft() const;
    SceneObject* overlay() const { return overlay_.Get(); }
    Button* closeButton() const { return closeButton_.Get(); }

protected:
    void Advance() override;

private:
    void AdvancePreparation(float dt);
    void AdvancePlayback(float dt);
    void BuildOverlay();
    /// Puts the countdown and the button's label on the overlay.
    void RefreshOverlay();
    /// Keeps the close button's panel on the screen's safe area as it is now.
    void FitSafeArea();
    bool Japanese() const;

    Preparation preparation_ = Preparation::None;
    Playback playback_ = Playback::None;
    float preparedFor_ = 0;
    float playedFor_ = 0;
    Ref<SceneObject> overlay_;
    Ref<Text> countdown_;
    Ref<Text> buttonLabel_;
    Ref<Button> closeButton_;
    Ref<RectTransform> safeArea_;
};

}  // namespace wd
