#pragma once
// A driver who can sit in a passing car: how often it is drawn, how fast its car goes, and the
// character whose flags decide the interview. The concrete kinds only label the role.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/pullover/PullOverDialogs.h"

class PullOverCharacter;

namespace Levels::PullOver {

class Driver : public engine::Behaviour {
public:
    std::string inspectorName;
    bool isRuner = false;
    engine::Ref<PullOverCharacter> character;
    int32_t weight = 1;
    // First inclusive, second exclusive.
    std::array<int32_t, 2> speeds{40, 50};
    std::vector<PullOverDialogs> dialogs;
    bool isSelectedPreviously = false;
    int32_t GetDialogID = 0;

    bool GetIsSelectedPreviously() const { return isSelectedPreviously; }
    const std::array<int32_t, 2>& GetSpeeds() const { return speeds; }
    int32_t GetWeight() const { return weight; }
    bool GetisRunner() const { return isRuner; }
    const std::vector<PullOverDialogs>& GetDialogArray() const { return dialogs; }
    PullOverCharacter* GetCharacter() const { return character.Get(); }
    void SetIsSelectedPreviously(bool value) { isSelectedPreviously = value; }

    virtual void PulledOver() = 0;
    virtual void LetGo() = 0;
};

}  // namespace Levels::PullOver
