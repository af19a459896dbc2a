#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Enabled event systems, the latest last.
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> enabled;
    return enabled;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& enabled = Enabled();
    std::erase_if(enabled, [](const Ref<EventSystem>& e) { return !e; });
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void EventSystem::OnEnable() {
    auto& enabled = Enabled();
    std::erase_if(enabled, [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
    enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
}

}  // namespace engine
