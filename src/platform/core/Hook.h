#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kr {

// An event hook: an ordered list of callbacks that scene data sets and the
// game raises. Raising walks a copy, so a listener that adds listeners (or
// destroys the hook's owner) does not disturb the call in progress.
template <class... Args>
class Hook {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

    void raise(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace kr
