/*
 * Turns each notification into a closure that runs later. The Post functions copy their arguments
 * into a closure and append it to queue_. Tick lets the subclass advance, then empties the queue
 * in posting order. Which handler runs is looked up at delivery, so a notification goes to the
 * handlers set at that moment, not those set when it was posted.
 */
#include "engine/platform/RewardedVideoSdk.h"

namespace wd {

void RewardedVideoSdk::Tick() {
    // Runs first so that what Advance posts goes out in this same Tick rather than a frame later.
    Advance();
    DeliverQueued();
}

void RewardedVideoSdk::DeliverQueued() {
    // Handlers may ask for the next video or play one: what they post goes out next frame.
    std::vector<std::function<void(const Handlers&)>> due;
    // Swapping leaves queue_ empty for new posts, which would otherwise grow the vector while the
    // loop below walks it.
    due.swap(queue_);
    // A copy, so that a handler that replaces the handlers does not pull them from under us.
    const Handlers handlers = handlers_;
    for (const auto& deliver : due) deliver(handlers);
}

void RewardedVideoSdk::PostPrepared(const std::string& appId) {
    queue_.push_back([appId](const Handlers& h) {
        if (h.prepared) h.prepared(appId);
    });
}

void RewardedVideoSdk::PostPreparationFailed(const std::string& appId, int errorCode) {
    queue_.push_back([appId, errorCode](const Handlers& h) {
        if (h.preparationFailed) h.preparationFailed(appId, errorCode);
    });
}

namespace {
using PlayHandler =
    std::function<void(const std::string&, const std::string&)> RewardedVideoSdk::Handlers::*;

std::function<void(const RewardedVideoSdk::Handlers&)> Deliver(PlayHandler which,
                                                               const std::string& appId,
                                                               const std::string& networkKey) {
    // The strings are captured by value because the caller's references may be gone by delivery.
    return [which, appId, networkKey](const RewardedVideoSdk::Handlers& h) {
        if (h.*which) (h.*which)(appId, networkKey);
    };
}
}  // namespace

void RewardedVideoSdk::PostPlayingStarted(const std::string& appId, const std::string& networkKey) {
    queue_.push_back(Deliver(&Handlers::playingStarted, appId, networkKey));
}

void RewardedVideoSdk::PostPlayingFinished(const std::string& appId,
                                           const std::string& networkKey) {
    queue_.push_back(Deliver(&Handlers::playingFinished, appId, networkKey));
}

void RewardedVideoSdk::PostPlayingFailed(const std::string& appId, const std::string& networkKey) {
    queue_.push_back(Deliver(&Handlers::playingFailed, appId, networkKey));
}

void RewardedVideoSdk::PostClosed(const std::string& appId, const std::string& networkKey) {
    queue_.push_back(Deliver(&Handlers::closed, appId, networkKey));
}

}  // namespace wd
