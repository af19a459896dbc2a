#pragma once
// An editor-wired event (a button's click, a drop-down's value change). Scene builders bind the
// persistent listeners; code adds run-time listeners and removes them by the id it got. Invoke calls
// the persistent listeners first, then the run-time ones, each in the order added, over a snapshot,
// so a listener that adds or removes listeners changes the next Invoke, not this one.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    // Bindings made by scene builders (the editor's wiring). Not touched by RemoveAllListeners.
    void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
    size_t GetPersistentEventCount() const { return persistent_.size(); }

    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId_++;
        runtime_.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it) {
            if (it->id == id) {
                runtime_.erase(it);
                return;
            }
        }
    }
    void RemoveAllListeners() { runtime_.clear(); }
    size_t ListenerCount() const { return runtime_.size(); }

    void Invoke(Args... args) const {
        if (persistent_.empty() && runtime_.empty()) return;
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const auto& l : persistent)
            if (l) l(args...);
        for (const auto& l : runtime)
            if (l.call) l.call(args...);
    }

private:
    struct RuntimeListener {
        ListenerId id;
        Listener call;
    };
    std::vector<Listener> persistent_;
    std::vector<RuntimeListener> runtime_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
