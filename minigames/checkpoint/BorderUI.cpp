#include "minigames/checkpoint/BorderUI.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {
engine::Ref<BorderUI>& Registered() {
    static engine::Ref<BorderUI> ref;
    return ref;
}

bool IsFree(DailyReward::RewardType type) {
    auto* game = GameManager::instance();
    return game && game->GetButtonState(type);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

BorderUI* BorderUI::instance() { return Registered().Get(); }

void BorderUI::Awake() {
    if (!Registered()) Registered() = engine::Ref<BorderUI>(this);
}

void BorderUI::OnEnable() {
    Show(tazerVideoObject, !IsFree(DailyReward::RewardType::Tazer));
    Show(pepperVideoObject, !IsFree(DailyReward::RewardType::PepperGas));
    Show(detectorVidObj, !IsFree(DailyReward::RewardType::Detector));
    Show(dogVidObj, !IsFree(DailyReward::RewardType::DogSearch));
    SetVideoButton();
}

void BorderUI::OnArrestFinish() {
    auto* game = GameManager::instance();
    if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* surrender = surrenderObject.Get()) surrender->SetActive(true);
    DataModel::BorderCheckNumber().SetValue(DataModel::BorderCheckNumber().Value() + 1);
    if (game) game->ShowSuccessPanel(successPercentage, kSuccessDelay);
}

void BorderUI::SetVideoButton() {
    if (!enabled()) return;
    SetVideoButtonState(DailyReward::RewardType::Tazer, tazerVidState, GameManager::VID_TAZER, tazerVideoObject.Get(),
                        tazerLockObj.Get(), tazerMat.get(), tazerLvlTxt.Get());
    SetVideoButtonState(DailyReward::RewardType::PepperGas, pepperVidState, GameManager::VID_PEPPER, pepperVideoObject.Get(),
                        pepperLockObj.Get(), pepperMat.get(), pepperLvlTxt.Get());
    SetVideoButtonState(DailyReward::RewardType::Detector, detectorVidState, GameManager::VID_DETECTOR, detectorVidObj.Get(),
                        detectorLockObj.Get(), detectorMat.get(), detectorLvlTxt.Get());
    SetVideoButtonState(DailyReward::RewardType::DogSearch, dogVidState, GameManager::VID_DOG, dogVidObj.Get(), dogLockObj.Get(),
                        dogMat.get(), dogLvlTxt.Get());
}

void BorderUI::SetVideoButtonState(DailyReward::RewardType type, std::optional<VideoButtonState>& state,
                                   const std::string& btnName, engine::GameObject* vidObj, engine::GameObject* lockObj,
                                   engine::Material* mat, engine::UIText* lvlTxt) {
    (void)vidObj;  // the badge follows the free state alone
    if (IsFree(type)) return;
    auto* game = GameManager::instance();
    state = game ? game->GetVideoButtonState(btnName) : std::nullopt;
    const bool locked = PricedToolPurchase::IsLevelLocked(state);
    if (lockObj) lockObj->SetActive(locked);
    if (mat) mat->SetFloat("_GrayscaleAmount", locked ? 1.0f : 0.0f);
    if (locked && lvlTxt) lvlTxt->SetText("Lvl." + std::to_string(state->leveltoActive + 1));
}
