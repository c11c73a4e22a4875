#pragma once
// A map that enumerates its entries in the order their keys were first entered. The game's
// tables and the folder registry are walked in that order (file order, registry order).
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace wd::game {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    /// The value under `key`; a new key is appended at the end with a default value.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    /// The value under `key`, or nullptr.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::map<K, std::size_t> index_;
};

}  // namespace wd::game
