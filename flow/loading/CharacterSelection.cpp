/*
 * Runs the first choice of officer and colour and then starts the first level. StartSelection puts
 * the figures at their starting places, taps on a figure or colour update the choice, and the
 * confirm button starts a coroutine that plays the win animation and waits. SelectionDone then
 * saves the choice, applies the skin and asks LevelManager for the level. The figure index is
 * shared by the lists of figures, poses, animators and tweens, so these must be kept in the same
 * order.
 */
#include "flow/loading/CharacterSelection.h"

#include <string>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/tolvi/Helper.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/loading/SplashScreen.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace ZeltaSDK::UI {

namespace {

// Unset references stay in the list as null, so positions still match the figure and colour
// indexes.
std::vector<engine::GameObject*> Objects(const std::vector<engine::Ref<engine::GameObject>>& refs) {
    std::vector<engine::GameObject*> out;
    out.reserve(refs.size());
    for (const auto& r : refs) out.push_back(r.Get());
    return out;
}

void SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

CharacterSelection::CharacterSelection()
    : walkInHash(engine::Animator::StringToHash("WalkIn")),
      walkOutHash(engine::Animator::StringToHash("WalkOut")),
      winHash(engine::Animator::StringToHash("Win")) {}

// Accepts indexes from 0 to kFemale for which a figure object is listed; a shorter list in the
// editor makes the missing figure unselectable.
bool CharacterSelection::IsFigure(int32_t value) const {
    return value >= 0 && value < static_cast<int32_t>(moveObjects.size()) && value <= kFemale;
}

void CharacterSelection::StartSelection() {
    // The saved flag keeps the event to one per save, however often the screen opens.
    if (!DataModel::FtueCharacterSelectionScreen().Value()) {
        DataModel::FtueCharacterSelectionScreen().SetValue(true);
        AmplitudeManager::SendFTUEEvent(1, "Character Selection", 1, "character_select_screen", false);
    }
    if (auto* t = doneButtonTxt.Get()) t->SetText(Localizator::Localize(341, "CONFIRM"));
    if (auto* t = selectInfoTxt.Get()) t->SetText(Localizator::Localize(1309, "CHOOSE YOUR OFFICER"));

    gameObject().SetActive(true);
    // Stops at the shorter list, so a figure without poses stays where it is.
    for (size_t i = 0; i < moveObjects.size() && i < movePosses.size(); ++i) {
        // A tween still running would pull the figure away from the place set next.
        if (i < _walkTweens.size()) _walkTweens[i].Kill();
        if (auto* figure = moveObjects[i].Get()) figure->transform().SetLocalPosition(movePosses[i].moveBackward);
    }
    // Index -1 matches no entry, as no figure is chosen yet.
    TolviHelper::Helper::OpenOne(Objects(selectionGlow), -1);
    TolviHelper::Helper::OpenOne(Objects(selectionIndicators), 0);
    // Confirming stays out of reach until SelectCharButtonEvent has accepted a figure.
    SetActiveIfSet(doneButton, false);
    SetActiveIfSet(colorSelector, false);
    SetActiveIfSet(mainCamera, false);
    isStepped = false;
    _confirming = false;
}

void CharacterSelection::SetActive(bool active) { gameObject().SetActive(active); }

void CharacterSelection::SelectCharButtonEvent(int32_t value) {
    if (!IsFigure(value)) {
        engine::Debug::LogWarning("CharacterSelection: no figure " + std::to_string(value) + "; the tap is ignored.", this);
        return;
    }
    TolviHelper::Helper::OpenOne(Objects(selectionGlow), value);
    selectedCharValue = value;
    SetActiveIfSet(doneButton, true);
    SetActiveIfSet(colorSelector, true);
    // Each figure keeps its own colour choice, so switching back marks the colour picked for it
    // earlier.
    TolviHelper::Helper::OpenOne(Objects(selectionIndicators),
                                 value == kFemale ? selectedWomenColorValue : selectedManColorValue);
    Walk(value, true);
    // 1 - value is the other figure: 0 gives 1 and 1 gives 0. On the first tap that figure is
    // still at the back, so it is not sent there again.
    if (isStepped) Walk(1 - value, false);
    isStepped = true;
}

// Sends one figure forward or back, with its animation and movement started together. A missing
// animator does not stop the movement.
void CharacterSelection::Walk(int32_t figure, bool forward) {
    if (!IsFigure(figure) || figure >= static_cast<int32_t>(movePosses.size())) return;
    if (figure < static_cast<int32_t>(animators.size()))
        if (auto* animator = animators[figure].Get()) animator->SetTrigger(forward ? walkInHash : walkOutHash);
    auto* object = moveObjects[figure].Get();
    if (!object) return;
    // The tween list is sized on first use, and must cover the figures before it is indexed below.
    if (_walkTweens.size() < moveObjects.size()) _walkTweens.resize(moveObjects.size());
    // A walk started while the last one still runs takes over, so two tweens never pull the figure.
    _walkTweens[figure].Kill();
    const MovePosses& poses = movePosses[figure];
    _walkTweens[figure] = engine::Tweens::LocalMove(object->transform(), forward ? poses.moveForward : poses.moveBackward, moveTime);
}

void CharacterSelection::SelectColorButtonEvent(int32_t val) {
    const bool female = selectedCharValue == kFemale;
    const auto& colors = female ? femaleColors : maleColors;
    const auto& meshes = female ? femaleMeshes : maleMeshes;
    // Materials are stored in pairs, so choice val needs entries 2 * val and 2 * val + 1. Choice 1
    // uses entries 2 and 3: a list of four passes, while a list of three is refused.
    if (val < 0 || 2 * static_cast<size_t>(val) + 1 >= colors.size()) {
        engine::Debug::LogWarning("CharacterSelection: no colour choice " + std::to_string(val) + "; the tap is ignored.", this);
        return;
    }
    // Part 0 and part 1 of the pair go to the first two meshes; a figure with a single mesh takes
    // only the first material.
    for (size_t part = 0; part < 2 && part < meshes.size(); ++part)
        if (auto* renderer = meshes[part].Get()) renderer->SetSharedMaterial(colors[2 * val + part]);
    (female ? selectedWomenColorValue : selectedManColorValue) = val;
    TolviHelper::Helper::OpenOne(Objects(selectionIndicators), val);
}

void CharacterSelection::SelectionEndedButtonEvent() {
    // Further taps during the wait are ignored; otherwise each would start its own coroutine and
    // the choice would be saved and the level started more than once.
    if (_confirming) return;
    _confirming = true;
    StartCoroutine(Confirm(engine::Ref<CharacterSelection>(this)));
}

// Works through the Ref because the coroutine can outlast the screen.
engine::Routine CharacterSelection::Confirm(engine::Ref<CharacterSelection> self) {
    SetActiveIfSet(self->doneButton, false);
    SetActiveIfSet(self->colorSelector, false);
    if (auto* effect = self->particle.Get()) effect->Play();
    for (const auto& button : self->selectionButtons) SetActiveIfSet(button, false);
    if (self->selectedCharValue < static_cast<int32_t>(self->animators.size()))
        if (auto* animator = self->animators[self->selectedCharValue].Get()) animator->CrossFade(self->winHash, 0.1f);
    co_await engine::WaitForSeconds{self->doneWaitTime};
    // The screen may have been destroyed during the wait, in which case nothing is saved and no
    // level starts.
    if (self) self->SelectionDone();
}

// The choice is saved before ChangeSkins and the analytics event, both of which come after the two
// branches; the event reads the saved colour back.
void CharacterSelection::SelectionDone() {
    gameObject().SetActive(false);
    _confirming = false;
    DataModel::CharacterSelectionEnded().SetValue(true);
    if (!DataModel::FtueCharacterSelectionOkPressed().Value()) {
        DataModel::FtueCharacterSelectionOkPressed().SetValue(true);
        AmplitudeManager::SendFTUEEvent(1, "Character Selection", 2, "character_select_ok_pressed", true);
    }
    auto& states = DataModel::InventoryStates();
    if (selectedCharValue == kFemale) {
        DataModel::CharacterSelectionIndex().SetValue(kFemaleSkinIndex);
        DataModel::SelectedCharacter().SetValue(kFemaleSkinIndex);
        // The two branches mirror each other: of entry 0 and the female skin's entry, one ends
        // true and the other false, so both are written whichever figure was chosen.
        states.SetItem(0, 0, false);
        states.SetItem(0, kFemaleSkinIndex, true);
        DataModel::SelectedCharacterColor().SetValue(selectedWomenColorValue);
        // The male default becomes a skin to buy.
        DataModel::InventoryAmounts().SetItem(0, 0, kMaleSkinPrice);
    } else {
        DataModel::SelectedCharacter().SetValue(0);
        DataModel::CharacterSelectionIndex().SetValue(0);
        states.SetItem(0, 0, true);
        states.SetItem(0, kFemaleSkinIndex, false);
        DataModel::SelectedCharacterColor().SetValue(selectedManColorValue);
    }
    if (auto* game = GameManager::instance()) game->ChangeSkins();
    AmplitudeManager::CharacterSelectionEvent(selectedCharValue == kFemale ? "female" : "male",
                                              DataModel::SelectedCharacterColor().Value() != 0 ? "black" : "white");
    // The load is asked for directly, without Transition::Show, and the message for the splash
    // screen's key is published from the callback handed to LevelManager.
    if (auto* levels = LevelManager::instance())
        levels->LoadLevel([] { Zelta::Events::ZeltaBus::Publish(SplashScreen::kFirstLoadRewarded); });
    else
        engine::Debug::LogError("CharacterSelection: no level manager; the first level cannot start.", this);
}

}  // namespace ZeltaSDK::UI
