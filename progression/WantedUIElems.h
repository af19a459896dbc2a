#pragma once
// One poster's display on the wanted board (or the capture popup's).
#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

struct WantedUIElems {
    engine::Ref<engine::GameObject> holderItem;
    engine::Ref<engine::GameObject> holderWantedBG;
    engine::Ref<engine::GameObject> holderCapturedBG;
    engine::Ref<engine::GameObject> capturedObjectTextHolder;
    engine::Ref<engine::UIText> wantedTextMP;
    engine::Ref<engine::UIText> rewardTextMP;
    engine::Ref<engine::Image> charImageHolder;
    engine::Ref<engine::UIText> charNameTextMP;
    engine::Ref<engine::UIText> cashRewardTextMP;
    engine::Ref<engine::GameObject> claimReferance;  // the claim button

    // The poster laid out under `slot` (see WantedPosterSystem::FillWantedUIelemsList).
    static WantedUIElems FromSlot(engine::GameObject& slot);

    void CacheDATA(const std::string& sprite, const std::string& name, int32_t money, int32_t dataID);
    // The captured caption and background exactly when captured, the wanted background otherwise.
    void SetCaptured(bool captured);
    // The claim button exactly when not claimed.
    void SetClaimed(bool claimed);
    // The caption under the captured mark, and the claim button's label.
    engine::Ref<engine::UIText> CapturedCaption() const;
    engine::Ref<engine::UIText> ClaimLabel() const;
};
