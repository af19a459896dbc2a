/*
 * Runs the check screen from the first touch to the decision. A touch starts the level through the
 * game manager, the stopped car brings the talk bubble and, after a delay, the card, and the
 * slider stops steer which hints and buttons are live. Photo, plate and baggage each add one to
 * checkAmount; the third reveals arrest and let-go, and the first tap there sets _decided, after
 * which photo and plate taps are refused until the next OnLevelInit. OnLevelInit must run after
 * the manager has set currentLevel, since texts and face are read from it.
 */
#include "minigames/traffic/carcops/CarCopsUIManager.h"

#include "core/localization/Localizator.h"
#include "core/pelko/PelkoUtils.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/text/TextCase.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/carcops/CarCopsCameraManager.h"
#include "minigames/traffic/carcops/CarCopsGameManager.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "persistence/DataModel.h"

namespace CarCops {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
void Click() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Button);
}
}  // namespace

bool CarCopsUIManager::FirstLevel() const { return ZeltaSDK::DataModel::CarCopsLevelData().Value() == 0; }

void CarCopsUIManager::SetCheckAmount(int32_t value) {
    checkAmount = value;
    // Reveals the buttons but doesn't hide them at lower counts. With photo and plate done the
    // count is 2 and the baggage check makes it 3, in whatever order they come. After a decision
    // _decided keeps them hidden.
    if (checkAmount > 2 && !_decided) Show(arrestSelectionsObject, true);
}

void CarCopsUIManager::OnLevelInit() {
    isCheckedPhoto = isCheckedPlate = isLevelStarted = false;
    swipeLeftTutorial = swipeRightTutorial = true;
    _decided = false;
    // Stops a baggage mark timer still running from before, so that it can't hide a mark of the
    // new level early.
    MoreUtils::PelkoUtils::TryStopRoutine(this, checkRoutine);
    ShowSlider(false);
    Show(IdCard, false);
    Show(fakeIdCard, false);
    Show(talkObject, false);
    HideHints();
    Show(checkCorrect, false);
    Show(checkWrong, false);
    Show(arrestSelectionsObject, false);
    ShowHint(0, true);
    SetPhotoButtons(true);
    // Plate buttons wait until the slider reaches 0, where SetSliderValue turns them on.
    SetPlateButtons(false);
    // The third level, counter value 2 when counting from 0, uses the fake card.
    isFakeLevel = ZeltaSDK::DataModel::CarCopsLevelData().Value() == 2;
    PlayAreas(peopleBG.Get(), fakePeopleBG.Get(), "Idle");
    checkAmount = 0;
    tutorialCounter = 0;
    if (moveSlider) moveSlider->SetValueWithoutNotify(0.5f);

    const CarCopsLevelController* level = gameManager ? gameManager->currentLevel.Get() : nullptr;
    if (level) {
        for (auto& t : plateNumber)
            if (t) t->SetText(level->levelData.carPlate);
        for (auto& t : idName)
            if (t) t->SetText(level->levelData.charName);
        if (speechBubble) speechBubble->SetText(Localizator::Localize(level->levelData.speechLocalizationID, ""));
        for (auto& image : charImage)
            if (image) image->sprite = level->levelData.characterFace;
    }
    for (auto& label : cardLabels) {
        if (!label.text) continue;
        std::string text = Localizator::Localize(label.id, "");
        label.text->SetText(label.upperCase ? engine::TextCase::ToUpper(text) : text);
    }
}

void CarCopsUIManager::OnLevelReset() {
    MoreUtils::PelkoUtils::TryStopRoutine(this, checkRoutine);
    if (moveSlider) moveSlider->SetValueWithoutNotify(0.5f);
}

void CarCopsUIManager::Update() {
    // The first press anywhere starts the level; isLevelStarted then blocks this until the next
    // init.
    if (isLevelStarted || !engine::Input::GetMouseButtonDown(0)) return;
    isLevelStarted = true;
    ShowHint(0, false);
    if (gameManager) gameManager->OnFirstTouch();
}

void CarCopsUIManager::OnCarStopped() {
    SetTalkBubble(true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::Talk);
    engine::Ref<CarCopsUIManager> self(this);
    StartCoroutine(MoreUtils::PelkoUtils::RunAfterComplete(&gameObject(), kCheckStartDelay, [self] {
        // By the time this runs the object may be gone or the level decided, so both are tested
        // first.
        if (!self || self->_decided) return;
        if (!self->FirstLevel()) self->ShowSlider(true);
        // The card must be active before PlayAreas, which skips animators on inactive objects; the
        // other way round the photo area wouldn't blink.
        self->ShowCard(true);
        self->SetPhotoButtons(true);
        self->PlayAreas(self->peopleBG.Get(), self->fakePeopleBG.Get(), "A_Blink");
        self->ShowHint(1, true);
    }));
}

// Reacts to the exact stops 0 (plate), 0.5 (photo) and 1. A value between, such as 0.3, just moves
// the slider and hides hints 1 to 4, so callers must pass the stops exactly.
void CarCopsUIManager::SetSliderValue(float v) {
    if (moveSlider) moveSlider->SetValue(v);
    HideHints();
    if (v == 0.0f) {
        if (!isCheckedPlate) {
            PlayAreas(plateBG.Get(), fakePlateBG.Get(), "A_Blink");
            if (!isCheckedPhoto) PlayAreas(peopleBG.Get(), fakePeopleBG.Get(), "Idle");
            ShowHint(2, true);
            SetPlateButtons(true);
            swipeLeftTutorial = false;
        } else if (swipeRightTutorial) {
            ShowHint(4, true);
            swipeRightTutorial = false;
        }
        // On the first level the slider goes away here until the plate is checked, which moves
        // tutorialCounter to 2 and brings it back.
        if (FirstLevel() && tutorialCounter == 1) ShowSlider(false);
    } else if (v == 0.5f) {
        if (!isCheckedPhoto) {
            if (peopleBG) peopleBG->Play("A_Blink");
            if (fakePeopleBG) fakePeopleBG->Play("Idle");
            if (!isCheckedPlate) PlayAreas(plateBG.Get(), fakePlateBG.Get(), "Idle");
            ShowHint(1, true);
            SetPhotoButtons(true);
        } else if (swipeLeftTutorial) {
            ShowHint(3, true);
            swipeLeftTutorial = false;
        }
    } else if (v == 1.0f) {
        swipeRightTutorial = false;
    }
}

void CarCopsUIManager::SetSliderWithoutNotify(float v) {
    if (moveSlider) moveSlider->SetValueWithoutNotify(v);
}

void CarCopsUIManager::SetTalkBubble(bool shown) { Show(talkObject, shown); }

void CarCopsUIManager::ButtonCheckProfilePhoto() {
    // Counts the photo once per level: a second count would let checkAmount reach 3 with another
    // check still left out.
    if (isCheckedPhoto || _decided) return;
    isCheckedPhoto = true;
    const CarCopsLevelController* level = gameManager ? gameManager->currentLevel.Get() : nullptr;
    TriggerAreas(peopleBG.Get(), fakePeopleBG.Get(), level && level->GetProfileMatch());
    Click();
    SetCheckAmount(checkAmount + 1);
    if (FirstLevel() && tutorialCounter == 0) {
        ShowSlider(true);
        tutorialCounter = 1;
    }
    SetPhotoButtons(false);
    ShowHint(1, false);
    if (swipeLeftTutorial) ShowHint(3, true);
}

void CarCopsUIManager::ButtonCheckIdPlate() {
    if (isCheckedPlate || _decided) return;
    isCheckedPlate = true;
    const CarCopsLevelController* level = gameManager ? gameManager->currentLevel.Get() : nullptr;
    TriggerAreas(plateBG.Get(), fakePlateBG.Get(), level && level->GetPlateMatch());
    SetCheckAmount(checkAmount + 1);
    if (FirstLevel() && tutorialCounter == 1) {
        ShowSlider(true);
        tutorialCounter = 2;
    }
    Click();
    SetPlateButtons(false);
    ShowHint(2, false);
}

// Expects one call per level, as each call adds a check. An earlier timer is stopped and both
// marks are hidden first, so an old timer can't cut the new mark short; the chosen mark then shows
// for kMarkTime.
void CarCopsUIManager::OnBaggageChecked(bool warning) {
    SetCheckAmount(checkAmount + 1);
    MoreUtils::PelkoUtils::TryStopRoutine(this, checkRoutine);
    engine::Ref<engine::GameObject> mark = warning ? checkWrong : checkCorrect;
    Show(checkWrong, false);
    Show(checkCorrect, false);
    Show(mark, true);
    checkRoutine = StartCoroutine(MoreUtils::PelkoUtils::RunAfterComplete(&gameObject(), kMarkTime, [mark] {
        if (mark) mark->SetActive(false);
    }));
}

void CarCopsUIManager::Decide() {
    // One decision per level: the buttons go at the first tap.
    _decided = true;
    Show(arrestSelectionsObject, false);
    ShowSlider(false);
    ShowCard(false);
    SetTalkBubble(false);
    Click();
}

void CarCopsUIManager::ButtonArrest() {
    if (_decided || checkAmount <= 2) return;
    // Decide goes first, so the screen is already closed and further taps are refused when the
    // manager reacts.
    Decide();
    if (gameManager) gameManager->OnArrest();
}

void CarCopsUIManager::ButtonLetGo() {
    if (_decided || checkAmount <= 2) return;
    Decide();
    if (gameManager) gameManager->OnLetGo();
}

void CarCopsUIManager::ShowHint(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(tutorials.size())) Show(tutorials[static_cast<size_t>(index)], shown);
}

void CarCopsUIManager::HideHints() {
    for (int i = 1; i <= 4; ++i) ShowHint(i, false);
}

void CarCopsUIManager::SetPhotoButtons(bool on) {
    if (photoButton) photoButton->interactable = on;
    if (fakePhotoButton) fakePhotoButton->interactable = on;
}

void CarCopsUIManager::SetPlateButtons(bool on) {
    if (plateButton) plateButton->interactable = on;
    if (fakePlateButton) fakePlateButton->interactable = on;
}

void CarCopsUIManager::PlayAreas(engine::Animator* a, engine::Animator* b, const char* state) {
    if (a && a->gameObject().activeInHierarchy()) a->Play(state);
    if (b && b->gameObject().activeInHierarchy()) b->Play(state);
}

void CarCopsUIManager::TriggerAreas(engine::Animator* a, engine::Animator* b, bool match) {
    // The same words are the state names LevelStatusLine looks for, so a rename must cover both.
    const char* trigger = match ? "Correct" : "NotCorrect";
    if (a) a->SetTrigger(trigger);
    if (b) b->SetTrigger(trigger);
}

void CarCopsUIManager::ShowSlider(bool shown) { Show(sliderObject, shown); }

void CarCopsUIManager::ShowCard(bool shown) {
    // With shown true, isFakeLevel picks the one card that appears; with false both are hidden.
    Show(IdCard, shown && !isFakeLevel);
    Show(fakeIdCard, shown && isFakeLevel);
}

}  // namespace CarCops
