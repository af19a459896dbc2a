#pragma once
// A bot's last state: it only marks the bot as down for its state machine.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/IState.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"

namespace Rescue {

class BotDeath : public engine::Behaviour, public IState {
public:
    engine::Ref<RescueBotBehaviour> botBehaviour;

    void Awake() override {
        if (RescueBotBehaviour* machine = botBehaviour.Get()) machine->AddState(*this, *this);
    }
    ::Rescue::BotState BotState() const override { return ::Rescue::BotState::Death; }
    void StartState() override {}
    void EndState() override {}
};

}  // namespace Rescue
