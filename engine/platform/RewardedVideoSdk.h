#pragma once
// The rewarded-video advertising SDK as the game uses it: ask for a video to be prepared,
// ask whether one is ready, play it, and hear back through six notifications. An SDK is a
// component of the scene; whatever it does inside, its notifications are queued and handed
// to the handlers in its own Tick, on the main thread, because the handlers open dialogs
// and touch scene objects. A notification posted while the handlers run waits for the
// next frame.
//
// A video that was shown always ends with one Closed, preceded by Finished when it was
// watched to the end (or by Failed when it could not play).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace wd {

class RewardedVideoSdk : public Component {
public:
    /// One handler per notification; an empty handler ignores its notification.
    struct Handlers {
        std::function<void(const std::string& appId)> prepared;
        std::function<void(const std::string& appId, int errorCode)> preparationFailed;
        std::function<void(const std::string& appId, const std::string& networkKey)> playingStarted;
        std::function<void(const std::string& appId, const std::string& networkKey)>
            playingFinished;
        std::function<void(const std::string& appId, const std::string& networkKey)> playingFailed;
        std::function<void(const std::string& appId, const std::string& networkKey)> closed;
    };

    /// Sets all six handlers, replacing any set before.
    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

    /// Asks for a video to be prepared; Prepared or PreparationFailed follows later.
    virtual void RequestVideo() = 0;
    /// Whether a prepared video can be played now; answers at once.
    virtual bool IsVideoReady() const = 0;
    /// Plays the prepared video over the game: PlayingStarted, then PlayingFinished or
    /// PlayingFailed, and Closed when the video goes away.
    virtual void PlayVideo() = 0;

    /// Advances the SDK by one frame, then delivers the notifications queued so far.
    void Tick() override;

    /// Notifications queued and not yet delivered.
    size_t pendingNotifications() const { return queue_.size(); }

protected:
    /// The SDK's own frame step, before the notifications go out (nothing by default).
    virtual void Advance() {}

    void PostPrepared(const std::string& appId);
    void PostPreparationFailed(const std::string& appId, int errorCode);
    void PostPlayingStarted(const std::string& appId, const std::string& networkKey);
    void PostPlayingFinished(const std::string& appId, const std::string& networkKey);
    void PostPlayingFailed(const std::string& appId, const std::string& networkKey);
    void PostClosed(const std::string& appId, const std::string& networkKey);

private:
    void DeliverQueued();

    Handlers handlers_;
    std::vector<std::function<void(const Handlers&)>> queue_;
};

}  // namespace wd
