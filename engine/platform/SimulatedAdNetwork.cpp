/*
 * Plays a pretend video advertisement on an overlay inside the game's own scene. Two states run
 * side by side: preparation goes from None through Preparing to Ready, and playback from None
 * through Playing to Finished. PlayVideo uses up the ready video, so another can be requested
 * while it runs. Advance moves both by the frame's time and posts what happened, which the base
 * class delivers in the same Tick. Prepare builds the overlay hidden; PlayVideo shows it and
 * PressClose hides it.
 */
#include "engine/platform/SimulatedAdNetwork.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wd {

namespace {

/// A UI object under `parent`, laid out by anchors and offsets in canvas units.
SceneObject& UiObject(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0}) {
    SceneObject& obj = parent.scene().CreateObject(name, &parent);
    obj.AddComponent<RectTransform>().Set(anchorMin, anchorMax, offsetMin, offsetMax);
    return obj;
}

Text& Label(SceneObject& obj, float size, Color color) {
    Text& text = obj.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
    return text;
}

}  // namespace

void SimulatedAdNetwork::Prepare() { BuildOverlay(); }

void SimulatedAdNetwork::RequestVideo() {
    // One video at a time is prepared or waiting; asking again keeps it.
    if (preparation_ != Preparation::None) return;
    preparation_ = Preparation::Preparing;
    preparedFor_ = 0;
}

void SimulatedAdNetwork::PlayVideo() {
    if (playback_ != Playback::None) return;
    // A play that cannot start still posts Closed after Failed, so a caller waiting for the end
    // gets one. failNextPlay works once and leaves preparation_ alone: a video that was ready
    // stays ready.
    if (preparation_ != Preparation::Ready || failNextPlay) {
        failNextPlay = false;
        PostPlayingFailed(appId, networkKey);
        PostClosed(appId, networkKey);
        return;
    }
    preparation_ = Preparation::None;
    playback_ = Playback::Playing;
    playedFor_ = 0;
    // Done after the state and clock are reset, so that the overlay appears with the full count
    // and not the last video's text.
    RefreshOverlay();
    FitSafeArea();
    if (overlay_) overlay_->SetActive(true);
    PostPlayingStarted(appId, networkKey);
}

void SimulatedAdNetwork::SetNoFill(bool value) {
    noFill = value;
    // A waiting video is dropped without a notification. One still being prepared runs on and
    // fails when its time is up.
    if (noFill && preparation_ == Preparation::Ready) preparation_ = Preparation::None;
}

void SimulatedAdNetwork::PressClose() {
    // A second press finds None and posts nothing, so each video started gives one Closed.
    if (playback_ == Playback::None) return;
    // Skipping while it plays gives no Finished: the reward is lost.
    playback_ = Playback::None;
    if (overlay_) overlay_->SetActive(false);
    PostClosed(appId, networkKey);
}

int SimulatedAdNetwork::secondsLeft() const {
    if (playback_ != Playback::Playing) return 0;
    // A second that has begun counts whole: 12.3 played of 30 leaves 17.7, shown as 18. The
    // tolerance keeps a rounding remainder just above a whole number from showing one second too
    // many.
    return static_cast<int>(std::ceil(videoSeconds - playedFor_ - Time::kTolerance));
}

void SimulatedAdNetwork::Advance() {
    // Unscaled, so the game's time scale does not slow or stop the video.
    const float dt = engine().time().unscaledDeltaTime();
    AdvancePreparation(dt);
    AdvancePlayback(dt);
    // Repeated every frame so that a resized or turned window moves the close button too.
    FitSafeArea();
}

void SimulatedAdNetwork::FitSafeArea() {
    const Screen* screen = engine().services().Find<Screen>();
    // The size check also guards the divisions below.
    if (!safeArea_ || !screen || screen->width <= 0 || screen->height <= 0) return;
    const Rect area = screen->safeArea;
    const float w = static_cast<float>(screen->width), h = static_cast<float>(screen->height);
    // Anchors are fractions of the screen: a safe area 540 x 900 at the origin of a 540 x 960
    // screen gives (0, 0) to (1, 0.9375).
    safeArea_->SetAnchorMin({area.x / w, area.y / h});
    safeArea_->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

void SimulatedAdNetwork::AdvancePreparation(float dt) {
    if (preparation_ != Preparation::Preparing) return;
    preparedFor_ += dt;
    // Summed frame times can fall a hair short of the target; the tolerance saves waiting another
    // frame for it.
    if (preparedFor_ + Time::kTolerance < prepareSeconds) return;
    // Looked at only now, so a change made during the preparation still decides how it ends.
    if (noFill) {
        preparation_ = Preparation::None;
        PostPreparationFailed(appId, kNoFillError);
    } else {
        preparation_ = Preparation::Ready;
        PostPrepared(appId);
    }
}

void SimulatedAdNetwork::AdvancePlayback(float dt) {
    if (playback_ != Playback::Playing) return;
    playedFor_ += dt;
    if (playedFor_ + Time::kTolerance >= videoSeconds) {
        // The overlay stays up with its thanks until PressClose, which is where Closed is posted.
        playback_ = Playback::Finished;
        PostPlayingFinished(appId, networkKey);
    }
    RefreshOverlay();
}

void SimulatedAdNetwork::BuildOverlay() {
    SceneObject& root = scene().CreateObject(kOverlayName, &object());
    root.AddComponent<RectTransform>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingLayerName(overlayLayer);
    canvas.SetSortingOrder(overlayOrder);
    // The dark backdrop takes every touch, so nothing under the video can be pressed.
    root.AddComponent<Image>().SetColor({0.05f, 0.05f, 0.08f, 0.94f});

    SceneObject& screen = UiObject(root, "AdVideo", {0.08f, 0.3f}, {0.92f, 0.7f});
    screen.AddComponent<Image>().SetColor(Color::Bytes(255, 214, 170));
    Label(UiObject(screen, "AdTitle", {0, 0.55f}, {1, 0.95f}), 72, Color::Bytes(90, 60, 40))
        .SetText("Whisker Drift");
    countdown_ = &Label(UiObject(screen, "AdCountdown", {0, 0.05f}, {1, 0.5f}), 160,
                        Color::Bytes(90, 60, 40));

    // The button keeps to the safe area, so a notch never hides it; the backdrop covers all.
    SceneObject& safe = UiObject(root, "AdSafeArea", {0, 0}, {1, 1});
    safeArea_ = safe.GetComponent<RectTransform>();
    // Both anchors sit on the safe area's top right corner, so the offsets alone set the size: 320
    // wide and 140 high, 60 in from the right and 80 down from the top.
    SceneObject& button =
        UiObject(safe, kCloseButtonName, {1, 1}, {1, 1}, {-380, -220}, {-60, -80});
    button.AddComponent<Image>().SetColor({1, 1, 1, 0.9f});
    closeButton_ = &button.AddComponent<Button>();
    closeButton_->AddListener([this] { PressClose(); });
    buttonLabel_ =
        &Label(UiObject(button, "AdCloseLabel", {0, 0}, {1, 1}), 56, Color::Bytes(60, 60, 60));
    // The label covers the whole button and would otherwise take the touches meant for it.
    buttonLabel_->SetRaycastTarget(false);

    RefreshOverlay();
    root.SetActive(false);
    overlay_ = &root;
}

// The language is asked for on each call, so a change shows at the next refresh.
void SimulatedAdNetwork::RefreshOverlay() {
    const bool ja = Japanese();
    if (countdown_)
        countdown_->SetText(playback_ == Playback::Finished ? (ja ? "ありがとう！" : "Thank you!")
                                                            : std::to_string(secondsLeft()));
    if (buttonLabel_)
        buttonLabel_->SetText(playback_ == Playback::Finished ? (ja ? "とじる ×" : "Close ×")
                                                              : (ja ? "スキップ" : "Skip"));
}

bool SimulatedAdNetwork::Japanese() const {
    const SystemLanguage* lang = engine().services().Find<SystemLanguage>();
    // Without a language service the texts are English.
    return lang && lang->IsJapanese();
}

}  // namespace wd
