#pragma once
// A row of the bus-escape mission list.
#include "engine/objects/Ref.h"
#include "liveops/OperationMissionItem.h"

class BombUIManager;

class BombMissionUIItem : public OperationMissionItem {
public:
    engine::Ref<BombUIManager> uiManager;  // the list that owns the row

protected:
    const char* PaymentContext() const override { return "bomb_ui"; }
    const char* AdReward() const override { return "bomb_mission"; }
    TransitionLoadType LoadType() const override { return TransitionLoadType::OperationBomb; }
    void CloseList() override;
};
