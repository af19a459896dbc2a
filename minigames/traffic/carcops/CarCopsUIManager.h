/*
 * Keeps the state of the check screen and the references the scene builder fills in. The card and
 * its check widgets exist twice, real and fake, and isFakeLevel picks which card is shown.
 * OnLevelInit resets the flags and counters, the check methods move checkAmount up to 3, and
 * ButtonArrest or ButtonLetGo then takes the decision.
 */
#pragma once
// The car-cops screen: the camera slider, the ID card (real or fake) with its photo and plate check
// buttons, the talk bubble, the hints, the baggage mark and the arrest and let-go buttons.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Slider;
class UIText;
}  // namespace engine

namespace CarCops {

class CarCopsGameManager;
class CarCopsCameraManager;

// A card label and the text id it shows.
struct CarCopsLabel {
    engine::Ref<engine::UIText> text;
    int32_t id = 0;
    bool upperCase = false;
};

class CarCopsUIManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr float kCheckStartDelay = 1.0f;
    static constexpr float kMarkTime = 2.0f;

    engine::Ref<CarCopsGameManager> gameManager;
    engine::Ref<CarCopsCameraManager> cameraManager;
    engine::Ref<engine::GameObject> sliderObject;
    engine::Ref<engine::Slider> moveSlider;
    engine::Ref<engine::GameObject> IdCard;
    engine::Ref<engine::GameObject> fakeIdCard;
    engine::Ref<engine::GameObject> talkObject;
    engine::Ref<engine::GameObject> arrestSelectionsObject;
    // Indexed by the hint number given to ShowHint; a slot may stay empty, as a null Ref is
    // skipped.
    std::array<engine::Ref<engine::GameObject>, 5> tutorials;
    // One entry per card, real then fake, both set to the same text, so either card can be shown
    // without a refill.
    std::vector<engine::Ref<engine::UIText>> plateNumber;
    std::vector<engine::Ref<engine::UIText>> idName;
    engine::Ref<engine::UIText> speechBubble;
    std::vector<engine::Ref<engine::Image>> charImage;
    engine::Ref<engine::Animator> plateBG;
    engine::Ref<engine::Animator> peopleBG;
    engine::Ref<engine::Animator> fakePlateBG;
    engine::Ref<engine::Animator> fakePeopleBG;
    engine::Ref<engine::Button> photoButton;
    engine::Ref<engine::Button> plateButton;
    engine::Ref<engine::Button> fakePhotoButton;
    engine::Ref<engine::Button> fakePlateButton;
    engine::Ref<engine::GameObject> checkCorrect;
    engine::Ref<engine::GameObject> checkWrong;
    bool isCheckedPhoto = false;
    bool isCheckedPlate = false;
    bool isLevelStarted = false;
    bool isFakeLevel = false;
    // True while the hint is still due; cleared in SetSliderValue, when the hint is shown there or
    // the swipe is made without it.
    bool swipeLeftTutorial = true;
    bool swipeRightTutorial = true;
    // Handle of the mark timer, kept so that a new mark, an init or a reset can stop it.
    engine::Coroutine checkRoutine;
    int32_t checkAmount = 0;
    // Used on the first level to decide when the slider is shown: 0 before the photo check, 1
    // until the plate check, 2 after it.
    int32_t tutorialCounter = 0;
    std::vector<CarCopsLabel> cardLabels;
    int32_t driverLicenseID = 3700;
    int32_t nameID = 3701;
    int32_t plateID = 3702;
    int32_t checkID = 3703;
    int32_t matchID = 3704;
    int32_t unmatchID = 3705;

    int32_t CheckAmount() const { return checkAmount; }
    void SetCheckAmount(int32_t value);

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    void OnCarStopped();
    void SetSliderValue(float v);
    void SetSliderWithoutNotify(float v);
    void SetTalkBubble(bool shown);
    void ButtonCheckProfilePhoto();
    void ButtonCheckIdPlate();
    void OnBaggageChecked(bool warning);
    void ButtonArrest();
    void ButtonLetGo();

    bool FirstLevel() const;
    bool Decided() const { return _decided; }

private:
    void ShowHint(int index, bool shown);
    void HideHints();
    void SetPhotoButtons(bool on);
    void SetPlateButtons(bool on);
    void PlayAreas(engine::Animator* a, engine::Animator* b, const char* state);
    void TriggerAreas(engine::Animator* a, engine::Animator* b, bool match);
    void ShowSlider(bool shown);
    void ShowCard(bool shown);
    void Decide();
    // Set by Decide and cleared in OnLevelInit; while true, SetCheckAmount leaves the decision
    // buttons hidden.
    bool _decided = false;
};

}  // namespace CarCops
