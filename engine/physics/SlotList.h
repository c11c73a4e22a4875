#pragma once
// A packed list whose members know where they sit: each entry has an owner-held slot index
// that is kept up to date when another entry is swapped into a removed one's place. The
// physics world walks these lists every frame, so they stay dense and never search.
#include <cassert>
#include <vector>

namespace wd {

template <class T>
class SlotList {
public:
    void Reserve(size_t n) {
        items_.reserve(n);
        slots_.reserve(n);
    }
    /// Appends `item`; `slot` receives its index and must outlive the entry.
    void Add(T item, int& slot) {
        assert(slot < 0);
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    /// Removes the entry at `slot` (the last entry takes its place); `slot` becomes -1.
    void Remove(int& slot) {
        assert(slot >= 0 && slot < static_cast<int>(items_.size()));
        size_t last = items_.size() - 1;
        size_t at = static_cast<size_t>(slot);
        if (at != last) {
            items_[at] = items_[last];
            slots_[at] = slots_[last];
            *slots_[at] = slot;
        }
        items_.pop_back();
        slots_.pop_back();
        slot = -1;
    }
    T& operator[](int slot) { return items_[static_cast<size_t>(slot)]; }
    size_t size() const { return items_.size(); }
    typename std::vector<T>::iterator begin() { return items_.begin(); }
    typename std::vector<T>::iterator end() { return items_.end(); }

private:
    std::vector<T> items_;
    std::vector<int*> slots_;
};

}  // namespace wd
