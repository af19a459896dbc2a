#pragma once
// Runs the tweens of one runtime: the normal and unscaled ones at the frame's tween stage, the
// fixed ones in every physics step. Also the process-wide table that gives tween handles their
// generations, so a handle kept past its runtime never reaches a tween of the next one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Runtime;

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The manager of the current runtime, made and hooked into its frame on first use.
    static TweenManager& Current();

    // Takes a freshly built tween, gives it a slot and returns its handle. It counts from the next frame.
    Tween Adopt(std::unique_ptr<TweenCore> core);
    // Hands a root tween over to a sequence.
    std::unique_ptr<TweenCore> Detach(TweenCore& core);

    // Advances every tween of one kind of pass.
    void Update(bool fixedPass);

    static TweenCore* Resolve(uint32_t slot, uint32_t generation);
    static Tween HandleOf(const TweenCore& core);
    // Stops a root tween, with its completion first when asked, then its kill callback.
    static void KillCore(TweenCore& core, bool complete);
    // Stops a tween (and what it holds) without any callback: its target is gone.
    static void KillSilently(TweenCore& core);
    static void ReleaseSlot(TweenCore& core);

    // Root tweens matching a target or an id; the number affected.
    int KillByTarget(const Object& target, bool complete);
    int KillById(const TweenId& id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object& target) const;
    // Root tweens not yet killed.
    size_t ActiveCount() const;

private:
    template <class Match>
    int KillMatching(Match match, bool complete);
    static void MarkKilled(TweenCore& core);
    void Compact();

    std::vector<std::unique_ptr<TweenCore>> roots_;
};

}  // namespace engine
