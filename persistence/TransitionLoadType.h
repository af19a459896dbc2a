#pragma once
#include <cstdint>

// What a screen transition loads. It lives here because DataModel remembers the last kind of
// level started; the game's Transition class aliases it as Transition::LoadType.
enum class TransitionLoadType : int32_t {
    Load = 0,
    Unload = 1,
    Catch = 2,
    Crime = 3,
    ForcedLoad = 4,
    OperationBomb = 5,
    OperationShoot = 6,
    OperationTribune = 7,
    Show = 8,
};
