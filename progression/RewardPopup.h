#pragma once
// The league reward: the league's badge and name and the gold won; it closes itself 2 s after it
// shows.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Image;
class UIText;
}  // namespace engine

class RewardPopup : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.0f;

    // Editor-set.
    engine::Ref<engine::Image> rankImg;
    engine::Ref<engine::UIText> rankTxt;
    engine::Ref<engine::UIText> goldTxt;
    engine::Event<> onClose;

    int32_t goldAmount = 0;

    void Init(int32_t goldAmount, const std::string& name, int32_t localID, const std::string& iconSprite);
    void OnEnable() override;

private:
    static engine::Routine CloseAfter(engine::Ref<RewardPopup> self);
    engine::Coroutine timer;
};
