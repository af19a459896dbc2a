#pragma once
// The covering screen transition. For now only what its callers need: it remembers the kind of the
// last level started and runs the callback; the covering animation and the level loads it drives at
// its centre come with the game flow.
#include <functional>

#include "core/runtime/Singleton.h"
#include "persistence/TransitionLoadType.h"

class Transition : public Singleton<Transition> {
public:
    using LoadType = TransitionLoadType;

    void Show(LoadType type, std::function<void()> callback);
};
