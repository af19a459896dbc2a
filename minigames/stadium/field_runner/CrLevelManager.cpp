/*
 * Runs one round of the field-invader catch. StartLevel picks a record by the saved counter,
 * dresses the officer, resets the HUD and sends out the matching runner; Update then waits for the
 * first touch and counts down. LevelComplete ends the round for both outcomes, and isLevelActive
 * makes sure only the first call counts. The officer's rig must be chosen before the aim is set,
 * because SetMultiAim works on the head and rig that SetPlayerSkin leaves behind.
 */
#include "minigames/stadium/field_runner/CrLevelManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/input/Input.h"
#include "engine/log/Expect.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/stadium/field_runner/CrBot.h"
#include "minigames/stadium/field_runner/CrPlayerController.h"
#include "persistence/DataModel.h"

namespace CrFieldRunner {

namespace {
using ZeltaSDK::DataModel;

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
void ShowCam(const engine::Ref<engine::VirtualCamera>& cam, bool on) {
    if (engine::VirtualCamera* c = cam.Get()) c->gameObject().SetActive(on);
}
}  // namespace

// Relies on currentLevel being a valid record index, which StartLevel ensures by wrapping the
// counter. Only the runner type is range-checked here; a bad one gives null.
CrBot* CrLevelManager::CurrentBot() const {
    if (botData.empty()) return nullptr;
    const int32_t type = botData[static_cast<size_t>(currentLevel)].botType;
    if (type < 0 || static_cast<size_t>(type) >= bots.size()) return nullptr;
    return bots[static_cast<size_t>(type)].Get();
}

// Stores the flag even when the text is missing, so Update doesn't try to turn the timer red
// again.
void CrLevelManager::SetTimerColour(bool red) {
    timerRed_ = red;
    if (auto* text = engine::Expect(timerText, "CrLevelManager.timerText", this)) text->color = red ? kRed : kGreen;
}

void CrLevelManager::StartLevel() {
    ended_ = false;
    won_ = false;
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::StadiumBackground);
    const int32_t count = static_cast<int32_t>(botData.size());
    if (count == 0) {
        // Nothing to chase: logged, and the level stays idle rather than dividing by zero.
        engine::Debug::LogError("[FieldRunner] no runner records", this);
        return;
    }
    const int32_t counter = DataModel::CatchFieldInvader().Value();
    // Wraps the counter into the record list, negative values too: with 3 records, 7 gives 1,
    // while -1 gives -1, then 2 after adding the count.
    currentLevel = ((counter % count) + count) % count;

    SetPlayerSkin();
    StartStaticBots();
    ShowCam(sCam, false);
    ShowCam(vCam, true);
    if (auto* input = engine::Expect(inputController, "CrLevelManager.inputController", this)) input->ResetPlayer();

    SetTimerColour(false);
    // The countdown runs on a copy, so timerCount keeps the full time for the next round.
    fakeTimerCount = timerCount;
    isLevelActive = true;
    // The clock stays stopped until the first touch seen by Update or a call to StartTimer.
    isTimerOn = false;
    if (timerText) timerText->SetText("00:" + fmt::format("{}", timerCount));

    Show(tutorialGo, true);
    Show(swipeTuto, true);
    if (auto* text = engine::Expect(tutorialText, "CrLevelManager.tutorialText", this))
        text->SetText(Localizator::Localize(kTutorialTextId, ""));
    // Both hints are timed by coroutines that may fire after the level is gone, so they hold a Ref
    // and test it. The swipe hint goes off after 2.5 seconds; the other comes on after 1.
    engine::Ref<CrLevelManager> self(this);
    StartCoroutine(MHelper::DelayedAction(kHintDelay, [self] {
        if (self) Show(self->immTutoAnimator, true);
    }));
    StartCoroutine(MHelper::DelayedAction(kSwipeHintTime, [self] {
        if (self) Show(self->swipeTuto, false);
    }));

    if (inputController) inputController->SetActiveness(true);

    // Every runner is hidden first, because ResetBot shows only the one this record names and an
    // earlier round's runner would otherwise remain.
    for (auto& bot : bots)
        if (bot) bot->gameObject().SetActive(false);
    SetMultiAim();
    CrBot* bot = CurrentBot();
    if (!bot) {
        engine::Debug::LogError(fmt::format("[FieldRunner] record {} names a runner the scene lacks", currentLevel), this);
        return;
    }
    bot->ResetBot(botData[static_cast<size_t>(currentLevel)]);
}

void CrLevelManager::SetPlayerSkin() {
    const int32_t selected = DataModel::SelectedCharacter().Value();
    for (const PlayerSkin& skin : playerSkin) Show(skin.playerSkin, false);
    // Cleared before the range check, so a character without a figure leaves no head or rig from
    // the previous officer for SetMultiAim to use.
    multiAimHead = {};
    rig = {};
    if (selected < 0 || static_cast<size_t>(selected) >= playerSkin.size()) {
        engine::Debug::LogError(fmt::format("[FieldRunner] no officer figure for character {}", selected), this);
        return;
    }
    const PlayerSkin& shown = playerSkin[static_cast<size_t>(selected)];
    Show(shown.playerSkin, true);
    multiAimHead = shown.multiAimHead;
    rig = shown.rig;
    if (engine::MultiAimConstraint* head = multiAimHead.Get()) {
        // The aim needs weight on both levels, the rig on the parent object and the constraint
        // itself, so both are set to full.
        if (engine::Transform* holder = head->transform().parent())
            if (auto* headRig = holder->gameObject().GetComponent<engine::Rig>()) headRig->SetWeight(1.0f);
        head->SetWeight(1.0f);
    }
    if (engine::RigBuilder* builder = rig.Get()) builder->SetEnabled(true);
}

void CrLevelManager::StartStaticBots() {
    // Each figure starts its idle 0.1 further in than the one before, so figure 3 starts at 0.3
    // and the row doesn't move in step.
    for (size_t i = 0; i < staticbots.size(); ++i)
        if (engine::Animator* figure = staticbots[i].Get()) figure->Play("Idle", 0, 0.1f * static_cast<float>(i));
}

void CrLevelManager::SetMultiAim() {
    CrBot* bot = CurrentBot();
    if (!bot) return;
    if (engine::MultiAimConstraint* head = multiAimHead.Get()) {
        auto& sources = head->data().sourceObjects;
        // Slot 0 must exist before it can be given a transform; later rounds reuse it instead of
        // adding another.
        if (sources.Count() == 0) sources.Add({});
        sources.SetTransform(0, &bot->transform());
    }
    // Built after the source is set, so the rig is put together with this round's runner as its
    // target.
    if (engine::RigBuilder* builder = rig.Get()) builder->Build();
    if (engine::VirtualCamera* cam = vCam.Get()) cam->LookAt = engine::Ref<engine::Transform>(bot->transform());
}

// Swaps the cameras the other way round from StartLevel, which begins each round on vCam.
void CrLevelManager::ChangeCam() {
    ShowCam(sCam, true);
    ShowCam(vCam, false);
}

void CrLevelManager::Update() {
    if (isTimerOn) {
        fakeTimerCount -= engine::Time::deltaTime();
        // Truncated to whole seconds: 9.98 gives 9 and turns the text red. At 0.4 the text already
        // reads "00:00", but the round ends only when the time itself reaches zero.
        const int32_t whole = static_cast<int32_t>(std::trunc(fakeTimerCount));
        if (!timerRed_ && whole == 9) SetTimerColour(true);
        if (timerText) timerText->SetText(fmt::format("00:{:02d}", std::max(whole, 0)));
        if (fakeTimerCount <= 0.0f) LevelComplete(false);
        return;
    }
    // The touch only starts the clock; counting begins with the next Update. The isLevelActive
    // test keeps touches after the end from starting it again.
    if (isLevelActive && engine::Input::GetMouseButtonDown(0)) isTimerOn = true;
}

void CrLevelManager::LevelComplete(bool isSuccess) {
    // A catch and the timeout can both report; whichever comes first wins, so the counter rises
    // once per round and one result panel is requested.
    if (!isLevelActive) return;
    isTimerOn = false;
    if (inputController) inputController->SetActiveness(false);
    Show(immTutoAnimator, false);
    isLevelActive = false;
    ended_ = true;
    won_ = isSuccess;
    // Raised on a loss as well, so the next StartLevel moves on to the following record either
    // way.
    DataModel::CatchFieldInvader().SetValue(DataModel::CatchFieldInvader().Value() + 1);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::StadiumBackground);
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) {
        if (isSuccess)
            game->ShowSuccessPanel(1.0f, kResultDelay);
        else
            game->ShowFailPanel(kResultDelay, true, nullptr);
    }
}

// Looks the rig up by the saved character instead of using the rig member, with the same range
// check as SetPlayerSkin, and switches off the builder enabled there.
void CrLevelManager::OnLevelClose() {
    const int32_t selected = DataModel::SelectedCharacter().Value();
    if (selected >= 0 && static_cast<size_t>(selected) < playerSkin.size())
        if (engine::RigBuilder* builder = playerSkin[static_cast<size_t>(selected)].rig.Get()) builder->SetEnabled(false);
}

}  // namespace CrFieldRunner
