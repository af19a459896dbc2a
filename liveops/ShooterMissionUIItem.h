#pragma once
// A row of the stadium mission list.
#include "engine/objects/Ref.h"
#include "liveops/OperationMissionItem.h"

class ShooterUIManager;

class ShooterMissionUIItem : public OperationMissionItem {
public:
    engine::Ref<ShooterUIManager> shooterUIManager;  // the list that owns the row

protected:
    const char* PaymentContext() const override { return "shooter_ui"; }
    const char* AdReward() const override { return "shooter_mission"; }
    TransitionLoadType LoadType() const override { return TransitionLoadType::OperationShoot; }
    void CloseList() override;
};
