#pragma once
// The bomb's countdown display, and its blinking when the bomb goes off.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/TextMeshPro.h"
#include "engine/routines/Routine.h"

namespace BombDefuseLevel {

class BombUIManager : public engine::Behaviour {
public:
    engine::Ref<engine::TextMeshPro> timer;

    // "mm:ss" of the time left, red at 6 s or less.
    void UpdateText(float time);
    engine::Routine FailCor();
    void GameFailed() { StartCoroutine(FailCor()); }
    void GameSuccess() {}

    static std::string Format(float time);
};

}  // namespace BombDefuseLevel
