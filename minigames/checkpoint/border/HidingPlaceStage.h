#pragma once
// What the four opening mechanics keep alike: the goods behind the hiding place and the panels they
// take off, the camera and its collecting pose, their own section, the controller and tool a stage
// start hands them, and the detached panels' recorded poses.
#include <vector>

#include "engine/math/Vector3.h"
#include "minigames/checkpoint/border/BorderStage.h"

namespace engine {
class Camera;
}

class HidingPlaceStage : public BorderStage {
public:
    // Editor-set.
    std::vector<engine::Ref<MalEvent>> mallar;
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<engine::GameObject>> toplamKisimlar, ayrilanKisimlar;
    engine::Vector3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
    engine::Vector3 _camToplamaRotation{19.899f, 0.0f, 0.0f};

    void SetSection(StageSection value) override { _section = value; }
    StageSection Section() const override { return _section; }
    engine::GameObject* obj() const override { return &gameObject(); }
    std::vector<engine::Ref<MalEvent>> Mallar() const override { return mallar; }
    void SetMalColliderState(bool state) override { SetColliders(mallar, state); }
    void SetAyrilanlar() override { RecordOrRestore(ayrilanKisimlar, _kisimlarPos, _kisimlarEulerAngles, _initialized); }

protected:
    explicit HidingPlaceStage(StageSection first) : _section(first) {}
    // Keeps the controller and the tool (none when `tool` is null) of this stage's start.
    void TakeOver(BorderCheckController& controller, const BorderCheckController::CheckTool* tool) {
        _checkController = engine::Ref<BorderCheckController>(&controller);
        _checkTool = tool ? *tool : BorderCheckController::CheckTool{};
    }

    StageSection _section;
    engine::Ref<BorderCheckController> _checkController;
    BorderCheckController::CheckTool _checkTool;

private:
    std::vector<engine::Vector3> _kisimlarPos, _kisimlarEulerAngles;
    bool _initialized = false;
};
