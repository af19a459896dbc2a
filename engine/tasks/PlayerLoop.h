#pragma once
// The stages of the frame at which task work is advanced, and the per-stage lists of loop items that
// the runtime runs once a pass. An item returns false when it is finished.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class PlayerLoopTiming : uint8_t { FixedUpdate, Update, LateUpdate, EndOfFrame };
constexpr int kPlayerLoopTimingCount = 4;

// The clock a delay counts.
enum class DelayType : uint8_t { DeltaTime, UnscaledDeltaTime, Realtime };

class PlayerLoop {
public:
    using Item = std::function<bool()>;

    void Add(PlayerLoopTiming timing, Item item);
    // One pass of a stage. Items added during the pass run from the next pass on.
    void Run(PlayerLoopTiming timing);
    size_t Count(PlayerLoopTiming timing) const;

private:
    std::vector<Item> items_[kPlayerLoopTimingCount];
};

}  // namespace engine
