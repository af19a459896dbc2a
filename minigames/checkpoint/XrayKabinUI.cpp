/*
 * Carries one man's case from the first decision to the next man's turn, with the manager's
 * MenSira as the shared turn counter. Search hands control to the manager, and ShowAnalyzePanel
 * leads to the item rows; release and plain arrest wait on an interstitial before their Decided
 * method runs, while a resisting man leads into the fight that OnArrestFinish closes. With a
 * manager present, each outcome sends the man off first and calls CheckEnding last, which brings
 * the next man or ends the level. The _decisionPending, _resisting and _ended flags keep a second
 * release or arrest from starting meanwhile.
 */
#include "minigames/checkpoint/XrayKabinUI.h"

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/narrator/CaptainController.h"
#include "flow/toasts/InGameNotiManager.h"
#include "minigames/checkpoint/XrayKabinController.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinWanted.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"

using ZeltaSDK::DataModel;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Without a GameManager nothing counts as free, so ResetPanel turns both video objects on.
bool IsFree(DailyReward::RewardType type) {
    auto* game = GameManager::instance();
    return game && game->GetButtonState(type);
}

void Radio(RadioFeedback feedback) {
    if (auto* game = GameManager::instance()) game->ShowRadioFeedback(feedback);
}

void PlaySound(ZeltaSDK::WhichSound sound) {
    if (auto* s = ZeltaSDK::SoundManager::instance()) s->Play(sound);
}
}  // namespace

void XrayKabinUI::OnEnable() { ResetPanel(); }

void XrayKabinUI::ResetPanel() {
    engine::Application::SetTargetFrameRate(60);
    // A delayed end panel still waiting from the previous run would otherwise open over the
    // freshly reset one.
    if (_endPanelCor) StopCoroutine(_endPanelCor);
    _endPanelCor = {};
    _decisionPending = false;
    _resisting = false;
    _ended = false;
    _searchActive = false;
    Show(ilkKararBtns, false);
    Show(suspectTutorial, false);
    Show(endGamePanel, false);
    for (const auto& k : kelepces) Show(k, false);
    Show(surrenderObject, false);
    for (const auto& b : suspectButtons) Show(b, false);
    for (const auto& s : AllArrestStuffs) Show(s, false);
    Show(tazerVideoObject, !IsFree(DailyReward::RewardType::Tazer));
    Show(pepperVideoObject, !IsFree(DailyReward::RewardType::PepperGas));
    // Has to follow the two Show calls above because it overrides them: a tool that is not free
    // but level-locked gets its video object hidden again and its lock shown.
    SetVideoButton();
}

// The button handlers ask this before the click sound, so a press while the captain is in use is
// silent and changes nothing.
bool XrayKabinUI::Refused() const {
    if (const CaptainController* captain = CaptainController::instance(); captain && captain->captainInUse) return true;
    return false;
}

void XrayKabinUI::ShowFirstKararPanel() {
    _searchActive = false;
    Show(ilkKararBtns, true);
}

// Changes colours only; the button still takes presses, and OnSearchButtonClick decides by
// TotalFoundItemCount what they do.
void XrayKabinUI::SetSearchButtonState(bool state) {
    const engine::Color tint = state ? activeColor : passiveColor;
    if (auto* t = searchTxt.Get()) t->color = tint;
    if (auto* i = searchIconImg.Get()) i->color = tint;
    if (auto* b = searchBackImg.Get()) b->color = tint;
}

void XrayKabinUI::OnSearchButtonClick() {
    if (Refused()) return;
    GameManager::PlayButtonClick();
    if (_decisionPending || _ended || !menManager) return;
    // With a count of zero the press ends in a toast and the decision buttons stay up, so the man
    // can still be released or arrested.
    if (menManager->TotalFoundItemCount <= 0) {
        if (auto* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(kNoItemsToastId, ""));
        return;
    }
    Show(ilkKararBtns, false);
    _searchActive = true;
    menManager->PassTheSearchPos();
}

// Resets the man's animator parameters at once and opens the panel after kAnalyzeWait. The count
// is copied into the callback, but the items are read only when the panel opens, so _laidOutItems
// must still be this man's two seconds later.
void XrayKabinUI::ShowAnalyzePanel(int32_t totalFoundItemCount) {
    _searchActive = false;
    _selectedMan = menManager ? engine::Ref<engine::Animator>(menManager->CurrentMenAnimator()) : engine::Ref<engine::Animator>();
    if (auto* man = _selectedMan.Get()) {
        man->ResetTrigger("bicak_sallama");
        man->SetBool("yalvar", false);
    }
    // Stopping the earlier wait keeps at most one end panel pending if this is called twice.
    if (_endPanelCor) StopCoroutine(_endPanelCor);
    engine::Ref<XrayKabinUI> self(this);
    _endPanelCor = StartCoroutine(MHelper::DelayedAction(kAnalyzeWait, [self, totalFoundItemCount] {
        if (self) self->ShowEndPanel(totalFoundItemCount);
    }));
}

// Fills the rows in slot order, with index r picking picture, background, text and item alike.
// With a count of 2, three rows and three laid-out items, rows 0 and 1 appear and row 2 is hidden;
// a count of zero hides every row that has a picture.
void XrayKabinUI::ShowEndPanel(int32_t totalFoundItemCount) {
    _endPanelCor = {};
    bool questLogged = false;
    for (size_t r = 0; r < foundItemImgs.size(); ++r) {
        engine::Image* picture = foundItemImgs[r].Get();
        if (!picture) continue;
        engine::Transform* rowParent = picture->transform().parent();
        // The picture is a child of its row, so the parent is what gets toggled; a picture without
        // a parent is toggled itself.
        engine::GameObject& row = rowParent ? rowParent->gameObject() : picture->gameObject();
        const bool shown = static_cast<int32_t>(r) < totalFoundItemCount && menManager && r < menManager->_laidOutItems.size();
        row.SetActive(shown);
        if (!shown) continue;
        const XrayKabinController::Item& entry = menManager->_laidOutItems[r];
        if (r < foundItemBackImgs.size())
            if (auto* back = foundItemBackImgs[r].Get()) back->sprite = entry.isHarmful ? harmfulBackSprite : harmlessBackSprite;
        picture->sprite = entry.sprite;
        if (r < foundItemTxts.size())
            if (auto* text = foundItemTxts[r].Get()) text->SetText(Localizator::Localize(entry.localID, ""));
        // One panel logs the quest at most once: with two harmful rows shown, only the first
        // reaches LogQuest.
        if (entry.isHarmful && !questLogged) {
            questLogged = true;
            if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_20);
        }
    }
    Show(endGamePanel, true);
}

void XrayKabinUI::OnReleaseButtonClick() {
    if (Refused()) return;
    GameManager::PlayButtonClick();
    if (_decisionPending || _ended || _resisting) return;
    // Set before the ad call: if the callback ran at once, setting it afterwards would undo the
    // reset in ReleaseDecided and leave later decisions ignored.
    _decisionPending = true;
    engine::Ref<XrayKabinUI> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self] {
            if (self) self->ReleaseDecided();
        },
        false, false);
}

// Runs when the interstitial reports back. Releasing a man with harmful items is the losing
// decision; without a controller there is nothing to test and the release counts as right.
void XrayKabinUI::ReleaseDecided() {
    _decisionPending = false;
    if (kabinController && kabinController->hasHarmful) {
        kabinController->LoseDecision();
        Radio(RadioFeedback::Negative);
    } else {
        Radio(RadioFeedback::Positive);
    }
    Show(ilkKararBtns, false);
    Show(endGamePanel, false);
    // The man is sent off before CheckEnding raises MenSira, because after that the turn belongs
    // to the next man.
    if (menManager) menManager->StartMenGo("walk");
    CheckEnding(kPlainEndDelay);
}

// Takes one of two paths. A man with harmful items and a resisting pattern starts the fight,
// without an ad or a verdict yet, and _resisting then blocks release and arrest until
// OnArrestFinish clears it. Any other man goes through the ad to ArrestDecided.
void XrayKabinUI::OnArrestButtonClick() {
    if (Refused()) return;
    GameManager::PlayButtonClick();
    if (_decisionPending || _ended || _resisting || !menManager) return;
    Show(menManager->rayTablet, false);
    const bool harmful = kabinController && kabinController->hasHarmful;
    // harmful can only be true with a controller present, so the second test needs no null check
    // of its own.
    if (harmful && kabinController->SelectedResisterPattern()) {
        _resisting = true;
        _selectedMan = engine::Ref<engine::Animator>(menManager->CurrentMenAnimator());
        selectedSuspect = _selectedMan;
        if (auto* man = _selectedMan.Get()) {
            man->Play("bicak");
            if (auto* root = XrayKabinMenManager::RootOf(man)) root->SetLocalEulerAngles({0, 50, 0});
        }
        if (auto* c = cam.Get()) {
            engine::Tweens::LocalMove(c->transform(), menManager->camResistPos, kResistCamTime);
            engine::Tweens::LocalRotate(c->transform(), menManager->camResistRot, kResistCamTime);
        }
        Show(suspectTutorial, true);
        engine::Ref<XrayKabinUI> self(this);
        // The fight buttons wait two seconds, by when the 0.75-second camera move is over, and
        // replace the tutorial at that moment.
        StartCoroutine(MHelper::DelayedAction(kResistWait, [self] {
            if (!self) return;
            for (const auto& b : self->suspectButtons) Show(b, true);
            Show(self->suspectTutorial, false);
        }));
    } else {
        _decisionPending = true;
        engine::Ref<XrayKabinUI> self(this);
        ZeltaSDK::AdManager::ShowIntersititial(
            true,
            [self] {
                if (self) self->ArrestDecided();
            },
            false, false);
    }
    Show(ilkKararBtns, false);
    Show(endGamePanel, false);
}

void XrayKabinUI::ArrestDecided() {
    _decisionPending = false;
    PlaySound(ZeltaSDK::WhichSound::Kelepce);
    if (menManager) {
        // WhichMen gives -1 without men, so the sign is tested before the cast to an unsigned
        // index.
        const int32_t m = menManager->WhichMen();
        if (m >= 0 && static_cast<size_t>(m) < kelepces.size()) Show(kelepces[static_cast<size_t>(m)], true);
    }
    // The reverse of the test in ReleaseDecided: here arresting a man without harmful items is
    // what loses.
    if (kabinController && !kabinController->hasHarmful) {
        kabinController->LoseDecision();
        Radio(RadioFeedback::Negative);
    } else {
        Radio(RadioFeedback::Positive);
    }
    if (menManager) menManager->StartMenGo("kelepce");
    CheckEnding(kPlainEndDelay);
}

// Closes a fight without an ad. The arrest button starts a fight only for a man with harmful
// items, so the radio is positive without a further test and LoseDecision is not called. Without a
// manager the man comes from selectedSuspect, and neither a departure nor a next turn follows.
void XrayKabinUI::OnArrestFinish() {
    Radio(RadioFeedback::Positive);
    engine::Animator* man = menManager ? menManager->CurrentMenAnimator() : selectedSuspect.Get();
    if (man) {
        if (auto* wanted = man->GetComponent<XrayKabinWanted>())
            if (auto* game = GameManager::instance()) game->SetWantedPersonCaptured(wanted->wantedPerson);
    }
    if (auto* taser = tazerManager.Get(); taser && taser->gameObject().activeInHierarchy())
        if (auto* effect = taser->hitEffect.Get()) effect->gameObject().SetActive(false);
    if (auto* surrender = surrenderObject.Get()) {
        surrender->SetActive(true);
        // The callback needs only this object, so it holds a Ref to it instead of to the panel and
        // tests that a second later.
        engine::Ref<engine::GameObject> s(surrender);
        StartCoroutine(MHelper::DelayedAction(kSurrenderTime, [s] {
            if (s) s->SetActive(false);
        }));
    }
    PlaySound(ZeltaSDK::WhichSound::Kelepce);
    _resisting = false;
    if (!menManager) {
        // Without its cabin the panel only cuffs the subdued man.
        if (man) man->Play("kelepce");
        return;
    }
    menManager->StartMenGo("kelepce");
    // Looked up before CheckEnding, while the index still means the man just subdued.
    const int32_t m = menManager->WhichMen();
    if (m >= 0 && static_cast<size_t>(m) < kelepces.size()) Show(kelepces[static_cast<size_t>(m)], true);
    if (auto* c = cam.Get()) engine::Tweens::LocalMove(c->transform(), menManager->camRayPos, 1.0f);
    CheckEnding(kFightEndDelay);
}

// Returns true only when the last man is done. MenSira starts at 0: the first man's outcome raises
// it to 1 and the second's to 2, each followed by StartMenCome; the third finds 2 > 1, sets _ended
// and opens the success panel, leaving MenSira at 2. The duration is handed to that panel
// unchanged.
bool XrayKabinUI::CheckEnding(int32_t duration) {
    if (!menManager) return false;
    if (menManager->MenSira > 1) {
        _ended = true;
        DataModel::XrayKabinNumber().SetValue(DataModel::XrayKabinNumber().Value() + 1);
        if (auto* game = GameManager::instance())
            game->ShowSuccessPanel(kabinController ? kabinController->GameSuccessPercentage() : 1.0f, static_cast<float>(duration));
        return true;
    }
    menManager->MenSira += 1;
    if (menManager->MenSira <= 2) menManager->StartMenCome();
    return false;
}

void XrayKabinUI::SetVideoButton() {
    SetVideoButtonState(DailyReward::RewardType::Tazer, tazerVidState, GameManager::VID_TAZER, tazerVideoObject.Get(),
                        tazerLockObj.Get(), tazerMat.get(), tazerLvlTxt.Get());
    SetVideoButtonState(DailyReward::RewardType::PepperGas, pepperVidState, GameManager::VID_PEPPER, pepperVideoObject.Get(),
                        pepperLockObj.Get(), pepperMat.get(), pepperLvlTxt.Get());
}

// Shows either the video object or the lock, never both, and greys the material fully while
// locked. A free tool returns first, so its stored state, lock and material stay as they were.
void XrayKabinUI::SetVideoButtonState(DailyReward::RewardType rewardType, std::optional<VideoButtonState>& vidState,
                                      const std::string& vidName, engine::GameObject* vidObj, engine::GameObject* lockObj,
                                      engine::Material* mat, engine::UIText* lvlTxt) {
    if (IsFree(rewardType)) return;
    auto* game = GameManager::instance();
    vidState = game ? game->GetVideoButtonState(vidName) : std::nullopt;
    const bool locked = PricedToolPurchase::IsLevelLocked(vidState);
    if (vidObj) vidObj->SetActive(!locked);
    if (lockObj) lockObj->SetActive(locked);
    if (mat) mat->SetFloat("_GrayscaleAmount", locked ? 1.0f : 0.0f);
    // The level is displayed one higher than stored: a leveltoActive of 4 reads "Lvl.5".
    if (locked && lvlTxt) lvlTxt->SetText("Lvl." + std::to_string(vidState->leveltoActive + 1));
}
