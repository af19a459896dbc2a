#include "engine/tasks/PlayerLoop.h"

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

void PlayerLoop::Add(PlayerLoopTiming timing, Item item) { items_[static_cast<int>(timing)].push_back(std::move(item)); }

void PlayerLoop::Run(PlayerLoopTiming timing) {
    auto& items = items_[static_cast<int>(timing)];
    const size_t count = items.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Move the item out: it may add items (reallocating the list) while it runs.
        Item item = std::move(items[i]);
        bool keep = false;
        try {
            keep = item();
        } catch (...) {
            Debug::LogError(DescribeCurrentException());
        }
        if (keep) items[kept++] = std::move(item);
    }
    // Items added during the pass sit after `count`; slide them down behind the kept ones.
    for (size_t i = count; i < items.size(); ++i) items[kept++] = std::move(items[i]);
    items.resize(kept);
}

size_t PlayerLoop::Count(PlayerLoopTiming timing) const { return items_[static_cast<int>(timing)].size(); }

}  // namespace engine
