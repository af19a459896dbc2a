/*
 * Runs the border check from the display of the suspect to the verdict. ShowAnalyzePanel picks the
 * suspect and opens the end panel after a delay; its buttons go through Decide, which shows an
 * interstitial and then runs Release or Arrest. A harmful suspect who resists turns Arrest into
 * the knife scene, where one of the fight tools takes over and OnArrestFinish ends the level.
 * BorderCheckNumber selects the suspect, so the moment it is advanced decides who comes next.
 */
#include "minigames/checkpoint/BorderUI.h"

#include <string>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/routines/DelayedCall.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/MalManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"

using ZeltaSDK::DataModel;
using FoundItemType = BorderCheckController::FoundItemType;

namespace {
// A local static is created on first use, so it does not depend on the initialisation order of
// other files.
engine::Ref<BorderUI>& Registered() {
    static engine::Ref<BorderUI> ref;
    return ref;
}

// Without a GameManager this is false, so OnEnable shows the video badges.
bool IsFree(DailyReward::RewardType type) {
    auto* game = GameManager::instance();
    return game && game->GetButtonState(type);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Called once a check is settled: on success, or from the fail panel when the player does not
// replay. A call any earlier would change the suspect of a check still to be repeated.
void AdvanceBorderCheck() { DataModel::BorderCheckNumber().SetValue(DataModel::BorderCheckNumber().Value() + 1); }

// An index past the end gives an empty Ref, so the knife and rig lists may be shorter than the
// list of suspects; later uses test the Ref first.
template <class T>
engine::Ref<T> At(const std::vector<engine::Ref<T>>& items, size_t i) {
    return i < items.size() ? items[i] : engine::Ref<T>();
}

constexpr int32_t kTextMoney = 698, kTextWaterUnit = 699, kTextWater = 700, kTextDiamond = 701, kTextToy = 702,
                  kTextBullet = 703, kTextSugar = 704, kTextStone = 705, kTextPersonUnit = 706, kTextRefugee = 707,
                  kTextSubstance = 261;
}  // namespace

BorderUI* BorderUI::instance() { return Registered().Get(); }

// The first instance to wake keeps the registration; another takes it only when the Ref is empty.
void BorderUI::Awake() {
    if (!Registered()) Registered() = engine::Ref<BorderUI>(this);
}

void BorderUI::OnEnable() {
    // Both delayed calls are stopped first, otherwise one left from an earlier check could open
    // the end panel or the fight buttons over the new one.
    engine::StopDelayedCall(*this, _endPanelCor);
    engine::StopDelayedCall(*this, _knifeCor);
    _decided = false;
    _resisting = false;
    Show(endGamePanel, false);
    Show(kelepce, false);
    Show(analyzePanel, false);
    for (auto& man : mans)
        if (auto* m = man.Get()) m->gameObject().SetActive(false);
    Show(surrenderObj, false);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    for (auto& stuff : AllArrestStuffs) Show(stuff, false);
    Show(tazerVidObj, !IsFree(DailyReward::RewardType::Tazer));
    Show(pepperVidObj, !IsFree(DailyReward::RewardType::PepperGas));
    Show(detectorVidObj, !IsFree(DailyReward::RewardType::Detector));
    Show(dogVidObj, !IsFree(DailyReward::RewardType::DogSearch));
    SetVideoButton();
}

// Without a controller the last percentage read is returned again.
float BorderUI::Percentage() {
    if (auto* controller = checkController.Get()) successPercentage = controller->GameSuccessPercentage();
    return successPercentage;
}

// A missing controller or an empty stage list counts as harmless, in which case Release succeeds
// and Arrest fails. The list is tested before checkStage() is read.
bool BorderUI::Harmful() const {
    const BorderCheckController* controller = checkController.Get();
    return controller && !controller->checkStages.empty() && controller->checkStage().item.isHarmful;
}

std::string BorderUI::FoundItemName(int32_t itemType) {
    switch (static_cast<FoundItemType>(itemType)) {
        case FoundItemType::Money: return Localizator::Localize(kTextMoney, "MONEY");
        case FoundItemType::BottleWater: return Localizator::Localize(kTextWater, "BOTTLED WATER");
        case FoundItemType::Diamond: return Localizator::Localize(kTextDiamond, "DIAMONDS");
        case FoundItemType::Toy: return Localizator::Localize(kTextToy, "TOYS");
        case FoundItemType::Mermi: return Localizator::Localize(kTextBullet, "BULLETS");
        case FoundItemType::Sugar: return Localizator::Localize(kTextSugar, "SUGAR");
        case FoundItemType::Stone: return Localizator::Localize(kTextStone, "STONES");
        case FoundItemType::Multeci: return Localizator::Localize(kTextRefugee, "REFUGEE");
        case FoundItemType::Madde: return Localizator::Localize(kTextSubstance, "DRUGS");
    }
    // Reached by a number outside the enum; the switch has no default, and such an item gets the
    // same text as Madde.
    return Localizator::Localize(kTextSubstance, "DRUGS");
}

// Money and water ignore the piece count and draw a new amount on every call, so call this once
// per display: a draw of 3 gives "$30M" or "30 LITRES". The default case uses the count, so 4
// pieces give "x4".
std::string BorderUI::FoundItemAmount(int32_t itemType, int32_t pieces) {
    switch (static_cast<FoundItemType>(itemType)) {
        case FoundItemType::Money: return fmt::format("${}M", 10 * engine::Random::Range(1, 5));
        case FoundItemType::BottleWater:
            return fmt::format("{} {}", 10 * engine::Random::Range(1, 5), Localizator::Localize(kTextWaterUnit, "LITRES"));
        case FoundItemType::Multeci: return "1 " + Localizator::Localize(kTextPersonUnit, "PERSON");
        default: return fmt::format("x{}", pieces);
    }
}

void BorderUI::ShowAnalyzePanel() {
    if (mans.empty()) {
        engine::Debug::LogError("[BorderCheck] the border UI has no suspect model", this);
        return;
    }
    const auto n = static_cast<int64_t>(mans.size());
    // Suspects repeat in a cycle, and the second modulo keeps a negative number in range: with n =
    // 4, 6 gives 2, and -1 gives (-1 + 4) % 4 = 3. The 64-bit type keeps the addition from
    // overflowing.
    const auto i = static_cast<size_t>(((static_cast<int64_t>(DataModel::BorderCheckNumber().Value()) % n) + n) % n);
    _selectedMan = mans[i];
    // Knife and rig are taken at the suspect's index, so the three lists must be in the same
    // order.
    _selectedKnife = At(knifes, i);
    _selectedRig = At(rigs, i);
    auto* man = _selectedMan.Get();
    if (man)
        if (auto* parent = man->transform().parent()) {
            // Arrest moves and turns this parent when it leads a cuffed suspect away, so it has to
            // be put back before the model is shown again.
            parent->SetLocalPosition({-0.52f, 0.0f, -6.56f});
            parent->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        }
    if (man) {
        // Clears what an earlier scene may have left in the animator, so that it does not start an
        // old transition.
        man->ResetTrigger("bicak_sallama");
        man->SetBool("yalvar", false);
    }
    Show(analyzePanel, true);
    _decided = false;
    _resisting = false;
    if (const BorderCheckController* controller = checkController.Get(); controller && !controller->checkStages.empty()) {
        const auto& item = controller->checkStage().item;
        const auto type = static_cast<int32_t>(item.itemType);
        const int32_t pieces = malManager ? malManager->TotalMalNumber() : 0;
        if (auto* text = foundItemText.Get())
            text->SetText(Localizator::Localize(kTextFoundOpen, "FOUND:<br><size=120%><color=#FF5A36>") + FoundItemName(type) +
                          "</color></size>");
        if (auto* text = foundItemAmountText.Get()) text->SetText(FoundItemAmount(type, pieces));
        if (auto* image = foundItemImg.Get()) image->sprite = item.sprite;
    }
    if (man) {
        man->gameObject().SetActive(true);
        // Undoes the 50 degree turn that Arrest gives a resisting suspect.
        man->transform().SetLocalRotation(engine::Quaternion::identity);
    }
    Show(_selectedKnife, false);
    // Takes back the full weight that a cuffed arrest sets, so that the suspect starts with the
    // rig off.
    if (auto* rig = _selectedRig.Get()) rig->SetWeight(0.0f);
    // Stopping the former call first means a repeated ShowAnalyzePanel restarts the wait instead
    // of leaving two calls pending.
    engine::StopDelayedCall(*this, _endPanelCor);
    engine::Ref<BorderUI> self(this);
    _endPanelCor = engine::StartDelayedCall(*this, kEndPanelDelay, [self] {
        if (!self) return;
        Show(self->analyzePanel, false);
        self->ShowEndPanel();
    });
}

void BorderUI::ShowEndPanel() { Show(endGamePanel, true); }

// Common path of both buttons: the chosen method runs from the interstitial's callback and not
// directly from the tap. The callback holds a Ref, because this object may be gone by then.
void BorderUI::Decide(void (BorderUI::*decision)()) {
    GameManager::PlayButtonClick();
    if (_decided) return;
    // Set before the interstitial is requested, so a second tap meanwhile cannot queue another
    // verdict. OnEnable and ShowAnalyzePanel clear it.
    _decided = true;
    engine::Ref<BorderUI> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self, decision] {
            if (self) ((*self).*decision)();
        },
        false, false);
}

void BorderUI::OnReleaseButtonClick() { Decide(&BorderUI::Release); }
void BorderUI::OnArrestButtonClick() { Decide(&BorderUI::Arrest); }

void BorderUI::FailLevel() {
    auto* game = GameManager::instance();
    if (!game) return;
    // On a replay the number stays as it is, so the same suspect comes back.
    game->ShowFailPanel(1.0f, true, [](bool replay) {
        if (!replay) AdvanceBorderCheck();
    });
    game->SetNewspaperTitle(FailNewsTitle::Drug, "");
}

void BorderUI::SucceedLevel() {
    AdvanceBorderCheck();
    if (auto* game = GameManager::instance()) game->ShowSuccessPanel(Percentage(), kDecisionDelay);
}

// Letting a harmful suspect go fails the level, and letting a harmless one go wins it; Arrest
// judges the other way round.
void BorderUI::Release() {
    if (auto* man = _selectedMan.Get()) man->Play("happy");
    if (Harmful())
        FailLevel();
    else
        SucceedLevel();
    Show(endGamePanel, false);
}

// Resistance needs both a resister pattern and a harmful item, so a harmless suspect is always
// cuffed at once. The resisting branch reports no result; that is left to OnArrestFinish.
void BorderUI::Arrest() {
    auto* man = _selectedMan.Get();
    const BorderCheckController* controller = checkController.Get();
    if (controller && controller->SelectedResisterPattern() && Harmful()) {
        _resisting = true;
        if (auto* cars = carManager.Get()) Show(cars->dailyQuotaObj, false);
        Show(suspectObj, true);
        if (man) {
            man->Play("bicak", 0, 0.0f);
            man->transform().SetLocalEulerAngles({0.0f, 50.0f, 0.0f});
        }
        Show(_selectedKnife, true);
        if (auto* camera = cam.Get()) {
            engine::Tweens::LocalMove(camera->transform(), resistCamPos, kResistCamera);
            engine::Tweens::LocalRotate(camera->transform(), resistCamRot, kResistCamera);
        }
        // Fills the list only while it is empty, so repeated arrests do not add the group again.
        if (suspectBtns && suspectButtons.empty()) suspectButtons.push_back(suspectBtns);
        engine::Ref<BorderUI> self(this);
        // The handle is kept so that OnEnable can cancel the switch from the knife scene to the
        // fight buttons.
        _knifeCor = engine::StartDelayedCall(*this, kKnifeSceneDelay, [self] {
            if (!self) return;
            Show(self->suspectObj, false);
            Show(self->suspectBtns, true);
        });
    } else {
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Kelepce);
        if (man) {
            if (auto* parent = man->transform().parent()) {
                engine::Tweens::LocalMove(*parent, {1.81f, 0.0f, -4.21f}, kCuffedWalk).SetEase(engine::Ease::Linear);
                engine::Tweens::LocalRotate(*parent, {0.0f, 70.0f, 0.0f}, 0.5f).SetEase(engine::Ease::Linear);
            }
            man->Play("sadwalk", 0, 0.0f);
        }
        // Counterpart of the zero weight in ShowAnalyzePanel: the rig takes full effect only on a
        // cuffed suspect.
        if (auto* rig = _selectedRig.Get()) rig->SetWeight(1.0f);
        Show(kelepce, true);
        if (Harmful())
            SucceedLevel();
        else
            FailLevel();
    }
    Show(endGamePanel, false);
}

// Fits any tool that has gameObject() and an Init taking the suspect's animator. The buttons are
// hidden first, so no second tool can be picked, and the tool is active before Init runs.
template <class Tool>
void BorderUI::UseFightTool(const engine::Ref<Tool>& tool) {
    Show(suspectBtns, false);
    for (auto& button : suspectButtons) Show(button, false);
    if (auto* t = tool.Get()) {
        t->gameObject().SetActive(true);
        t->Init(_selectedMan.Get());
    }
}

void BorderUI::BatonAction() { UseFightTool(batonManager); }
void BorderUI::TazerAction() { UseFightTool(tazerManager); }
void BorderUI::PepperAction() { UseFightTool(pepperGasManager); }

// Success end of the resisting path. It advances the number itself instead of calling
// SucceedLevel, because it uses its own panel delay.
void BorderUI::OnArrestFinish() {
    auto* game = GameManager::instance();
    if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    Show(surrenderObj, true);
    AdvanceBorderCheck();
    if (game) game->ShowSuccessPanel(Percentage(), kSuccessDelay);
}

void BorderUI::SetVideoButton() {
    if (!enabled()) return;
    SetVideoButtonState(DailyReward::RewardType::Tazer, tazerVidState, GameManager::VID_TAZER, tazerVidObj.Get(), tazerLockObj.Get(),
                        tazerMat.get(), tazerLvlTxt.Get());
    SetVideoButtonState(DailyReward::RewardType::PepperGas, pepperVidState, GameManager::VID_PEPPER, pepperVidObj.Get(),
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
    // A free tool keeps its lock, grey level and text as they are, and its stored state is not
    // refreshed.
    if (IsFree(type)) return;
    auto* game = GameManager::instance();
    state = game ? game->GetVideoButtonState(btnName) : std::nullopt;
    const bool locked = PricedToolPurchase::IsLevelLocked(state);
    if (lockObj) lockObj->SetActive(locked);
    if (mat) mat->SetFloat("_GrayscaleAmount", locked ? 1.0f : 0.0f);
    // The stored level counts from zero, so 4 is shown as "Lvl.5". Reading state here relies on
    // IsLevelLocked being true only when a state is present.
    if (locked && lvlTxt) lvlTxt->SetText("Lvl." + std::to_string(state->leveltoActive + 1));
}
