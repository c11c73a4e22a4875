#pragma once
// A rewarded-video SDK whose every notification the test decides: make a video ready, let
// it be watched to the end, close it early, fail it. What it is asked is counted. Like the
// shipped SDK, it delivers what the test posts at its next Tick.
#include <string>

#include "engine/platform/RewardedVideoSdk.h"

namespace wd {

class ScriptedRewardedVideoSdk : public RewardedVideoSdk {
public:
    std::string appId = "scripted-app";
    std::string networkKey = "scripted-network";

    /// Counts the request; a video becomes ready only when the test says so.
    void RequestVideo() override { ++requestCount_; }
    bool IsVideoReady() const override { return ready_; }
    /// Counts the play and uses up the ready video; the test then posts what happens.
    void PlayVideo() override;

    /// A video is prepared: ready from now on, Prepared posted.
    void MakeReady();
    /// Preparation failed with `errorCode`: not ready.
    void FailPreparation(int errorCode);
    void StartPlaying() { PostPlayingStarted(appId, networkKey); }
    void FinishPlaying() { PostPlayingFinished(appId, networkKey); }
    void FailPlaying() { PostPlayingFailed(appId, networkKey); }
    void Close() { PostClosed(appId, networkKey); }

    int requestCount() const { return requestCount_; }
    int playCount() const { return playCount_; }

private:
    bool ready_ = false;
    int requestCount_ = 0;
    int playCount_ = 0;
};

}  // namespace wd
