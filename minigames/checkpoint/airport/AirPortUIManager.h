#pragma once
// The airport decision UI: the start hint, one progress tick per decision and the arrest / let-go
// panel. A decision is taken once: the first press marks it pending and later presses are ignored
// until the interstitial's continuation has run.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace AirPort {

class AirPortCharacter;
class AirPortManager;

struct TickUIProperties {
    engine::Ref<engine::Image> colorImg;
};

class AirPortUIManager : public engine::Behaviour {
public:
    // [0] right, [1] wrong, [2] the passenger being decided, [3] not yet reached.
    std::array<engine::Color, 4> topUIColors{};
    engine::Ref<engine::GameObject> buttons;
    std::vector<engine::Ref<engine::Button>> decideButtons;
    engine::Ref<AirPortManager> airPortManager;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<AirPortCharacter> currentPassenger;
    std::vector<TickUIProperties> tickUI;
    int32_t currentTopUI = 0;
    bool isCurrentPassengerDrunk = false;
    int32_t succcessRate = 0;
    int32_t failRate = 0;
    // Set at the first press of a decision, cleared when the next passenger's buttons open.
    bool decisionPending = false;

    void Reset();
    void OpenTutorial();
    void CloseTutorial();
    void OpenTopUI();
    void SetCurrentTopUI();
    void ChangeTopUI(bool isCorrect);
    void ChangeImgColor(engine::Color color, engine::Image& image);
    void OpenButtons(AirPortCharacter& passenger);
    void OpenButtonEnables();
    void CloseButtonEnables();

    void OnArrestButtonClick();
    void OnLetGoButtonClick();
    void PlayButtonSoundVibration();

    bool ButtonsShown() const;
    // The colour a tick is turning to: 0..3 as topUIColors, -1 before the ticks are shown.
    int TickState(size_t tick) const;

private:
    std::vector<int> tickColours;
    void Tint(size_t tick, int colour);
    // The decision after the interstitial, once per passenger.
    void Decide(void (AirPortUIManager::*decision)());
    void Arrest();
    void LetGo();
};

}  // namespace AirPort
