#pragma once
// One entry of the tribune mission window: completed, current (with its play button) or locked.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

class TribuneUIManager;

class TribuneMissionUIItem : public engine::Behaviour {
public:
    static constexpr int32_t kPlayTextId = 314;
    static constexpr int32_t kCompletedTextId = 878;

    engine::Ref<engine::UIText> missionTxt;
    engine::Ref<engine::GameObject> playBtnObj;
    engine::Ref<engine::GameObject> passivePanelObj;
    engine::Ref<engine::GameObject> completePanelObj;
    engine::Ref<engine::Image> seritImg;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::UIText> playBtnTxt;
    engine::Ref<engine::UIText> completeTxt;
    engine::Ref<TribuneUIManager> tribuneUIManager;
    int32_t index = 0;
    bool isActive = false;

    // The labels of the play button and of the completed mark.
    void OnEnable() override;
    // Only the current entry plays.
    void OnPlayBtnClick();
    void AfterClickPlay();
};
