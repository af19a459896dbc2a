#pragma once
// The seat puzzle's static hub: seven typed events its components talk through. Handlers are kept
// per owner (a component subscribes when enabled, unsubscribes when disabled). Adding or removing
// replaces an event's whole handler list, so a raise runs over the list as it was when it began,
// in subscription order; an owner subscribing twice keeps its first handler.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CharMovements;

template <class... Args>
class StadiumJamHubEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) {
        auto next = std::make_shared<List>(*list_);
        for (const auto& entry : *next)
            if (entry.first == owner) return;
        next->emplace_back(owner, std::move(handler));
        list_ = std::move(next);
    }
    void Remove(const void* owner) {
        auto next = std::make_shared<List>();
        for (const auto& entry : *list_)
            if (entry.first != owner) next->push_back(entry);
        list_ = std::move(next);
    }
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        for (const auto& entry : *snapshot) entry.second(args...);
    }
    size_t Count() const { return list_->size(); }
    void Clear() { list_ = std::make_shared<List>(); }

private:
    using List = std::vector<std::pair<const void*, Handler>>;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
};

class StadiumJamEventManager {
public:
    static inline StadiumJamHubEvent<float> OnSucces;
    static inline StadiumJamHubEvent<> OnFail;
    static inline StadiumJamHubEvent<> OnLevelReset;
    static inline StadiumJamHubEvent<int32_t> UpdateUI;
    static inline StadiumJamHubEvent<const std::string&> PlaySound;
    static inline StadiumJamHubEvent<const std::string&> PlaySoundRandomPitch;
    static inline StadiumJamHubEvent<CharMovements*> MoveConfirm;

    static void InvokeOnSucces(float t) { OnSucces.Invoke(t); }
    static void InvokeOnFail() { OnFail.Invoke(); }
    static void InvokeLevelReset() { OnLevelReset.Invoke(); }
    static void InvokeUpdateUI(int32_t t) { UpdateUI.Invoke(t); }
    static void InvokePlaySound(const std::string& name) { PlaySound.Invoke(name); }
    static void InvokePlaySoundRandomPitch(const std::string& name) { PlaySoundRandomPitch.Invoke(name); }
    static void InvokeMoveConfirm(CharMovements* ch) { MoveConfirm.Invoke(ch); }
};
