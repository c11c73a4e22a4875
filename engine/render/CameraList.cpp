/*
 * Keeps the cameras in the order added, without duplicates; removing one that is not listed does
 * nothing.
 */
#include "engine/render/CameraList.h"

#include <algorithm>

namespace wd {

void CameraList::Add(Camera& c) {
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}

void CameraList::Remove(Camera& c) {
    const auto it = std::find(cameras_.begin(), cameras_.end(), &c);
    if (it != cameras_.end()) cameras_.erase(it);
}

}  // namespace wd
