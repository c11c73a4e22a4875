/*
 * Reads or clears the runner's shared flag through weak pointers, keeping no routine alive.
 */
#include "engine/core/RoutineHandle.h"

namespace wd {

void RoutineHandle::Stop() {
    if (auto alive = running_.lock()) *alive = false;
}

bool RoutineHandle::IsRunning() const {
    auto alive = running_.lock();
    return alive && *alive && !owner_.expired();
}

}  // namespace wd
