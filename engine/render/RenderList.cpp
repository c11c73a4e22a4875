/*
 * Keeps a duplicate-free list of non-owning pointers in insertion order; adding twice or removing
 * an absent entry changes nothing.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

namespace wd {

void RenderList::Add(Renderable& r) {
    if (std::find(entries_.begin(), entries_.end(), &r) == entries_.end()) entries_.push_back(&r);
}

void RenderList::Remove(Renderable& r) {
    const auto it = std::find(entries_.begin(), entries_.end(), &r);
    if (it != entries_.end()) entries_.erase(it);
}

}  // namespace wd
