#pragma once
// The display of one quest row: title, progress, the two reward texts, and the three state objects
// (in progress, claimable, claimed) of which exactly one shows.
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Slider;
class UIText;
}  // namespace engine

namespace ZeltaSDK {

struct QuestUIElems {
    engine::Ref<engine::UIText> questDescText;
    engine::Ref<engine::UIText> questCompleteAmountText;
    engine::Ref<engine::Slider> questCompleteSlider;
    engine::Ref<engine::UIText> questnotCompRewardText;
    engine::Ref<engine::UIText> questCompRewardText;
    engine::Ref<engine::GameObject> questNotCompletedObj;
    engine::Ref<engine::GameObject> questCompletedObj;
    engine::Ref<engine::GameObject> claimedObj;
};

}  // namespace ZeltaSDK
