#pragma once
// The street patrol's level root. For now what the chase choice calls; the level itself comes with
// the street patrol.
#include "engine/objects/Behaviour.h"
#include "flow/ILevel.h"

class StreetCop_GameManager : public engine::Behaviour, public ILevel {
public:
    engine::GameObject* levelObj() const override;
    void OnLevelInit() override;
    void OnLevelRefresh() override;
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override;

    // The suspect runs and the level goes on with a chase on foot.
    void OnLevelContinue();
};
