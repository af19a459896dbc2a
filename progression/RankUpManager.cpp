/*
 * Plays the rank-up ceremony and brings the game back to the home page. RankUp starts a coroutine
 * that hides the menu, stages the station with the selected officer, flies the insignia onto him
 * and then shows the reward button. The continue button, the reward button and StopRankup end it;
 * while inRankUp is set, each first takes one ceremony off the owed count. That flag therefore has
 * to be cleared after the count is settled, not before. ResetSet is the shared step that takes the
 * staging down.
 */
#include "progression/RankUpManager.h"

#include <string>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/DebugUtils.h"
#include "core/sound/SoundManager.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "flow/currency/ResourceManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/narrator/CaptainController.h"
#include "flow/narrator/TutorialFocuser.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"

using ZeltaSDK::DataModel;
using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;
using Zelta::Events::MenuEvents;
using Zelta::Events::ZeltaBus;

namespace {

constexpr int kTextReward = 939;
constexpr int kTextContinue = 350;
constexpr int32_t kRewardGold = 1000;
constexpr const char* kOpenLevelKey = "OnOpenLevel";

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& ref : objects)
        if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(shown);
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
    // A bad index and an unset entry both come back as null, so callers need a single check. The
    // sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

}  // namespace

void RankUpManager::Start() {
    Zelta::Game::Utils::DebugUtils::MonitorAction(ZELTA_METHOD(OnRankUpStart), "RankUpManager_");
}

void RankUpManager::OnRankUpStart() {
    inRankUp = false;
    SetShown(canvas, false);
    SetShown(shadows, false);
    ZeltaBus::Subscribe(kOpenLevelKey, this, &RankUpManager::OnOpenPlayRankUpClose);
}

void RankUpManager::OnDestroy() {
    // The bus was handed this object in OnRankUpStart, so the subscription must end before the
    // object does.
    ZeltaBus::Unsubscribe(kOpenLevelKey, this, &RankUpManager::OnOpenPlayRankUpClose);
}

void RankUpManager::EnsureOfficers() {
    if (!buildOfficers) return;
    // Moved out first: a builder that asks again must not build twice.
    auto build = std::move(buildOfficers);
    // A move alone does not promise to leave its source empty; the check at the top relies on this
    // explicit clear.
    buildOfficers = nullptr;
    build(*this);
}

void RankUpManager::RankUp() {
    EnsureOfficers();
    // A ceremony still running is stopped first, so that two routines never stage the same scene
    // together.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(RankUpRoutine(engine::Ref<RankUpManager>(this)));
}

// Works through a Ref because the manager can be destroyed while the routine waits or while an
// event is handled; the Ref is tested again after each of these. The officer and the rank are read
// once at the start, so the whole ceremony keeps to the same pair even if the saved values change
// during a wait.
engine::Routine RankUpManager::RankUpRoutine(engine::Ref<RankUpManager> self) {
    if (!self) co_return;
    const int32_t sel = DataModel::SelectedCharacter().Value();
    const int32_t rank = DataModel::RankIndex().Value();
    self->isRankUped = true;
    if (engine::GameObject* camera = self->cam.Get()) camera->transform().SetPosition(engine::Vector3(0.0f, 3.83f, -2.61f));
    if (engine::UIText* text = self->rewardText.Get()) text->SetText(Localizator::Localize(kTextReward, ""));
    if (engine::UIText* text = self->continueText.Get()) text->SetText(Localizator::Localize(kTextContinue, ""));
    SetShown(self->rewardButton, false);

    ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
    if (!self) co_return;
    SetShown(self->policeStation, true);
    SetShown(self->stationCloseObjects, false);
    ZeltaBus::Publish(MenuEvents::HIDE_MAINMENU);
    if (!self) co_return;

    self->CheckFocuser();
    if (engine::GameObject* station = self->policeStation.Get())
        station->transform().SetPosition(engine::Vector3(-0.36f, 0.0f, 7.07f));
    if (MainPageManager* page = MainPageManager::instance()) page->KillPoliceTween();
    SetShown(self->policeStation, true);
    SetShown(self->stationCloseObjects, false);

    self->inRankUp = true;
    SetShown(self->closeObjects, false);
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(WhichSound::Success);
    SetShown(self->canvas, true);
    // Remembered, so that the ceremony's end gives the operation buttons back as they were.
    if (!self->operationsHidden_) {
        // Recorded only on the first hiding. A ceremony restarted before ResetSet would otherwise
        // find the buttons already hidden and remember them as off.
        self->bombWasShown_ = self->bombUI && self->bombUI->activeSelf();
        self->swatWasShown_ = self->swatUI && self->swatUI->activeSelf();
        self->operationsHidden_ = true;
    }
    SetShown(self->bombUI, false);
    SetShown(self->swatUI, false);
    self->CheckFocuser();
    SetShown(self->shadows, true);

    if (engine::GameObject* station = self->policeStation.Get())
        station->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (engine::GameObject* police = self->policeRef.Get()) {
        police->transform().SetLocalPosition(self->policeTargetPos);
        police->transform().SetLocalEulerAngles(self->policeTargetRot);
    }
    self->CheckFocuser();

    // Leaves only the selected officer visible; an index that matches no entry hides them all.
    for (size_t i = 0; i < self->polices.size(); ++i)
        if (engine::Animator* police = self->polices[i].Get()) police->gameObject().SetActive(static_cast<int32_t>(i) == sel);
    if (Rank3DHelper* worn = At(self->rankTarget, sel)) worn->CloseSelected(true, true);
    if (engine::UIText* text = self->rankName.Get())
        if (RankManager* ranks = self->rankManager.Get(); ranks && !ranks->rankData.empty())
            text->SetText(Localizator::Localize(ranks->CurrentRank().localID, ""));
    self->PoliceAnimator(sel, "RankUp");
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(WhichSound::RutbeAtlama);

    const engine::WaitForSeconds start{self->waitStartRot};
    co_await start;
    if (!self) co_return;
    self->CheckFocuser();
    // An earlier ceremony may have left an insignia on an officer, so all of them return to rest
    // before the new flight.
    for (RankModel& model : self->rankModels) model.Reset();
    self->StartInsigniaFlight(sel, rank);
    const engine::WaitForSeconds flight{0.2f};
    co_await flight;
    if (!self) co_return;

    if (engine::Animator* overlay = self->levelUpAnim.Get()) overlay->SetTrigger("RankUp");
    // The flight began 0.2 s earlier and lands after rankMoveTime, so the reward button follows
    // the landing by about 0.6 s. With rankMoveTime 1.0 the landing is at 1.0 and the button at
    // 0.2 + 1.4 = 1.6.
    const engine::WaitForSeconds landing{self->rankMoveTime + 0.4f};
    co_await landing;
    if (!self) co_return;

    SetShown(self->rewardButton, true);
    if (engine::Animator* police = At(self->polices, sel))
        police->CrossFadeInFixedTime("Rand" + std::to_string(engine::Random::Range(0, 5)), 0.1f);
    for (const auto& ref : self->confetties)
        if (engine::ParticleSystem* confetti = ref.Get()) confetti->Play();
}

// Sends the insignia of the given rank to its place on the officer. If the rank has no model, or
// the officer no place for it, nothing flies and no landing burst plays, but the routine still
// goes on to the reward button.
void RankUpManager::StartInsigniaFlight(int32_t sel, int32_t rank) {
    if (rank < 0 || static_cast<size_t>(rank) >= rankModels.size()) return;
    const RankModel& model = rankModels[static_cast<size_t>(rank)];
    Rank3DHelper* worn = At(rankTarget, sel);
    engine::Transform* target = worn ? worn->GetItemR(rank) : nullptr;
    engine::Transform* insignia = model.rankObject.Get();
    if (!target || !insignia) return;
    // The target's world scale is given before the insignia joins the target's parent; set
    // afterwards, that parent's scale would be applied a second time.
    insignia->SetLocalScale(target->lossyScale());
    insignia->gameObject().SetActive(true);
    insignia->SetParent(target->parent(), true);
    // Loose parts need another 0.2 s to settle, so their carrier flies for less time and both
    // kinds finish together: with rankMoveTime 1.0, a model with parts takes 0.8 + 0.2.
    const float duration = model.hasChild ? rankMoveTime - 0.2f : rankMoveTime;
    engine::Tweens::Move(*insignia, target->position(), duration).SetEase(easeType);
    engine::Ref<RankUpManager> self(this);
    engine::Ref<engine::Transform> flying(*insignia), to(*target);
    const bool hasChild = model.hasChild;
    // Move and rotation share one duration, so only the rotation carries the completion step.
    engine::Tweens::Rotate(*insignia, target->rotation(), duration)
        .SetEase(easeType)
        .OnComplete([self, flying, to, hasChild] {
            if (!self || !flying || !to) return;
            // The tweens aimed at where the target was when the flight began. The officer is
            // animated and may have moved since, so the insignia takes the target's present pose.
            flying->SetPositionAndRotation(to->position(), to->rotation());
            if (!hasChild) {
                self->OnRankUpLanded(-1);
                return;
            }
            // Parts and places are paired by child index up to the smaller count: with 3 parts and
            // 2 places the third part keeps its pose. Each paired part reports its own landing, so
            // this example plays two bursts.
            for (size_t i = 0; i < flying->childCount() && i < to->childCount(); ++i) {
                engine::Ref<engine::Transform> part(*flying->GetChild(i)), place(*to->GetChild(i));
                engine::Tweens::Move(*part, place->position(), 0.2f).SetEase(self->easeType);
                engine::Tweens::Rotate(*part, place->rotation(), 0.2f).SetEase(self->easeType).OnComplete([self, part, place] {
                    if (!self || !part || !place) return;
                    part->SetPositionAndRotation(place->position(), place->rotation());
                    self->OnRankUpLanded(-1);
                });
            }
        });
    // Kept for OnRankUpLanded, which places the burst here for single parts as well as for a whole
    // insignia.
    landingTarget_ = to;
}

void RankUpManager::OnRankUpLanded(int32_t) {
    engine::ParticleSystem* burst = armParticle.Get();
    engine::Transform* at = landingTarget_.Get();
    // Without a landing place the burst still plays, at wherever it last stood.
    if (burst && at) burst->transform().SetPosition(at->position());
    if (burst) burst->Play();
    // Counts landings, including those for which no particle is set.
    ++armBursts;
}

void RankUpManager::PoliceAnimator(int32_t sel, const char* trigger) {
    if (engine::Animator* police = At(polices, sel)) police->SetTrigger(trigger);
}

// Takes down the staging but neither settles the owed count nor clears inRankUp; that is left to
// the callers. The buttons pass true for both arguments, StopRankup resets the models but keeps
// closeObjects hidden, and the level-open event asks for neither.
void RankUpManager::ResetSet(bool showCloseObjects, bool resetModels) {
    PoliceAnimator(DataModel::SelectedCharacter().Value(), "RankUpEnd");
    if (showCloseObjects) SetShown(closeObjects, true);
    if (resetModels)
        for (RankModel& model : rankModels) model.Reset();
    SetShown(canvas, false);
    SetShown(shadows, false);
    if (operationsHidden_) {
        // Cleared so that a second call does not put back old button states over newer ones; the
        // next ceremony records them afresh.
        operationsHidden_ = false;
        SetShown(bombUI, bombWasShown_);
        SetShown(swatUI, swatWasShown_);
    }
    if (engine::GameObject* police = policeRef.Get()) {
        police->transform().SetLocalPosition(policeOldPos);
        police->transform().SetLocalEulerAngles(policeOldRot);
    }
}

void RankUpManager::OnOpenPlayRankUpClose() { ResetSet(false, false); }

void RankUpManager::SettleOwed() {
    ZeltaSDK::ZeltaInt& owed = DataModel::RankUpCeremoniesOwed();
    // Stops at zero: 2 becomes 1, and 0 stays 0.
    if (owed.Value() > 0) owed.SetValue(owed.Value() - 1);
}

void RankUpManager::OnContinueButtonClicked() {
    // Outside a ceremony the button still leads home through EndCeremony, but takes nothing off
    // the owed count.
    if (inRankUp) {
        engine::SaveBatch oneEnd;
        SettleOwed();
    }
    EndCeremony();
}

void RankUpManager::EndCeremony() {
    ResetSet(true, true);
    if (CaptainController* captain = CaptainController::instance()) captain->SkipCaptainWhenTutorial();
    if (HomeLayoutManager* home = HomeLayoutManager::instance()) {
        home->OnButtonFirePageClick(HomeLayoutManager::kHomeTab);
        home->OnButtonClick(HomeLayoutManager::kHomeTab);
    }
    if (engine::GameObject* station = policeStation.Get()) station->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 7.07f));
    // Cleared before the popup queue is told, so whatever the queue does in response finds this
    // ceremony over.
    inRankUp = false;
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::Rankup);
    SetShown(policeStation, false);
    SetShown(stationCloseObjects, true);
    ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU);
}

void RankUpManager::OnGetRewardButtonClicked() {
    // Once per ceremony: the button hides with the ceremony, so a second tap finds nothing to end.
    if (!inRankUp) return;
    {
        // The gold and the ceremony's end land together: a crash leaves both or neither.
        engine::SaveBatch oneReward;
        ResourceManager::SetGoldCount(kRewardGold, "rank_up_skip_ticket");
        SettleOwed();
    }
    // Comes after the batch because it clears inRankUp, the flag that lets the reward be given.
    EndCeremony();
    if (MainPageManager* page = MainPageManager::instance()) page->RefreshGold();
    ZeltaBus::Publish(MenuEvents::SHOW_MAINMENU);
}

// Unlike EndCeremony, it does not open the home tab, tell the popup queue or publish
// SHOW_MAINMENU. With no ceremony on screen it settles nothing, yet still resets the staging.
void RankUpManager::StopRankup() {
    StopCoroutine(routine_);
    // A level load ends the ceremony on screen for good, without its reward.
    if (inRankUp) {
        engine::SaveBatch oneEnd;
        SettleOwed();
    }
    ResetSet(false, true);
    if (CaptainController* captain = CaptainController::instance()) captain->SkipCaptainWhenTutorial();
    if (engine::GameObject* station = policeStation.Get()) station->transform().SetPosition(engine::Vector3(0.0f, 0.0f, 7.07f));
    inRankUp = false;
    SetShown(policeStation, false);
    SetShown(stationCloseObjects, true);
}

// Called at several points of the routine, since a tutorial focus may open between them and would
// lie over the ceremony.
void RankUpManager::CheckFocuser() {
    TutorialFocuser* focuser = TutorialFocuser::Instance();
    if (focuser && focuser->IsActive()) focuser->ForceClose();
}
