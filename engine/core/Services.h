#pragma once
// The engine's registry of program-wide services (the preference store, the input state, the
// mixer, the log...). Registered once at start-up by the app; reached through the engine,
// never through globals.
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace wd {

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() {
        // Last registered, first gone: later services may use earlier ones.
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) (*it)->reset();
    }

    /// Registers (or replaces) the service of type T.
    template <class T>
    T& Set(std::unique_ptr<T> service) {
        T& ref = *service;
        auto holder = std::make_unique<Holder<T>>(std::move(service));
        auto it = entries_.find(typeid(T));
        if (it == entries_.end()) {
            order_.push_back(holder.get());
            entries_.emplace(typeid(T), std::move(holder));
        } else {
            // The replacement takes the old one's place in the shutdown order.
            std::replace(order_.begin(), order_.end(), it->second.get(),
                         static_cast<Entry*>(holder.get()));
            it->second = std::move(holder);
        }
        return ref;
    }
    /// The service of type T, or nullptr when none is registered.
    template <class T>
    T* Find() const {
        auto it = entries_.find(typeid(T));
        return it == entries_.end() ? nullptr
                                    : static_cast<Holder<T>*>(it->second.get())->value.get();
    }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual void reset() = 0;
    };
    template <class T>
    struct Holder : Entry {
        explicit Holder(std::unique_ptr<T> v) : value(std::move(v)) {}
        void reset() override { value.reset(); }
        std::unique_ptr<T> value;
    };
    std::unordered_map<std::type_index, std::unique_ptr<Entry>> entries_;
    std::vector<Entry*> order_;
};

}  // namespace wd
