#include "engine/core/Input.h"

#include <algorithm>

namespace wd {

void Input::QueueTouch(int fingerId, Touch::Phase phase, Vec2 position) {
    queuedTouches_.push_back({fingerId, phase, position});
}

void Input::QueueMouseMove(Vec2 position) { queuedMouse_.push_back({false, false, position}); }

void Input::QueueMouseButton(bool down, Vec2 position) {
    queuedMouse_.push_back({true, down, position});
}

void Input::BeginFrame() {
    // Fingers lifted last frame are gone; the others rest unless an event moves them.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == Touch::Phase::Ended ||
                                             t.phase == Touch::Phase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = {};
    }
    std::vector<int> changed;
    std::deque<RawTouch> later;
    while (!queuedTouches_.empty()) {
        RawTouch raw = queuedTouches_.front();
        queuedTouches_.pop_front();
        bool seen = std::find(changed.begin(), changed.end(), raw.fingerId) != changed.end();
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == raw.fingerId; });
        bool isMove = raw.phase == Touch::Phase::Moved || raw.phase == Touch::Phase::Stationary;
        if (seen && !(isMove && it != touches_.end() && it->phase == Touch::Phase::Moved)) {
            later.push_back(raw);  // one change of phase per finger and frame
            continue;
        }
        changed.push_back(raw.fingerId);
        if (it == touches_.end()) {
            // A finger we never saw begin is treated as beginning now.
            Touch t;
            t.fingerId = raw.fingerId;
            t.phase = raw.phase == Touch::Phase::Began || isMove ? Touch::Phase::Began : raw.phase;
            t.position = raw.position;
            touches_.push_back(t);
            continue;
        }
        it->deltaPosition += raw.position - it->position;
        it->position = raw.position;
        it->phase = raw.phase == Touch::Phase::Stationary ? Touch::Phase::Moved : raw.phase;
        if (raw.phase == Touch::Phase::Began) it->phase = Touch::Phase::Moved;
    }
    queuedTouches_.swap(later);

    mouseDown_ = mouseUp_ = false;
    std::deque<RawMouse> laterMouse;
    bool buttonChanged = false;
    while (!queuedMouse_.empty()) {
        const RawMouse raw = queuedMouse_.front();
        // One press or release per frame, and it is the frame's last event: a pointer moved
        // on at once (a quick flick) must not carry the press away from where it was made.
        if (buttonChanged) break;
        queuedMouse_.pop_front();
        mousePosition_ = raw.position;
        if (!raw.button) continue;
        buttonChanged = true;
        if (raw.down && !mouseHeld_) {
            mouseDown_ = mouseHeld_ = true;
        } else if (!raw.down && mouseHeld_) {
            mouseUp_ = true;
            mouseHeld_ = false;
        }
    }
}

}  // namespace wd
