#pragma once

#include <functional>
#include <vector>

#include "platform/Handle.h"

namespace engine {

// An event with an ordered list of listeners: raising it calls them in the
// order they were added. Listeners added or removed while it is raised take
// effect from the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    // A member of a component, skipped once that component is gone.
    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        listeners_.push_back([handle = Handle<T>(target), method](Args... args) {
            if (T* alive = handle.Get()) {
                (alive->*method)(args...);
            }
        });
    }

    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
