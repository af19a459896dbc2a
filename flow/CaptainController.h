#pragma once
// The narrator of the main page. For now what the level flow calls when a level scene is ready.
#include <cstdint>

#include "core/runtime/Singleton.h"

class CaptainController : public Singleton<CaptainController> {
public:
    // The narrator's introduction of the level type at levelIndex, when it is due.
    void LoadCaptainCaptainFromLevel(int32_t levelIndex);
};
