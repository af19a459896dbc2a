#pragma once
// Holds one registry of persisted values, made whole on its first use and kept for the run. Tests
// drop it to start the next run over.
#include <memory>

namespace ZeltaSDK {

template <class Registry>
class LazyRegistry {
public:
    static Registry& Get() {
        auto& slot = Slot();
        // A registry whose making threw is not kept; the next use tries again.
        if (!slot) slot = std::make_unique<Registry>();
        return *slot;
    }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<Registry>& Slot() {
        static std::unique_ptr<Registry> slot;
        return slot;
    }
};

}  // namespace ZeltaSDK
