#pragma once
// The older developer panel: direct input fields, toggles and a level-loop drop-down, bound to the
// handlers below by the scene builder. Eight taps on its invisible button in a run (the count never
// starts over) show the password panel; after the right password every tap from the second on
// shows the panel. Text fields read a text that is not a whole number as 0.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Dropdown;
class GameObject;
class InputField;
class Toggle;
class UIText;
}  // namespace engine
class Rank3DHelper;

class CheatPanel : public engine::Behaviour {
public:
    // The loop drop-down's options: option n (1 to 14) stands for level type n - 1.
    enum class Levels {
        none = 0,
        street_patrol_people = 1,
        pull_over = 2,
        border_check = 3,
        airport_alcohol = 4,
        street_patrol_car = 5,
        xray_body = 6,
        xray_baggage = 7,
        read_plate = 8,
        car_shoot = 9,
        car_cops = 10,
        airport_passport = 11,
        catch_immigrant = 12,
        fence_push = 13,
        field_runner = 14,
    };
    static const std::vector<std::string>& LevelOptionNames();

    // Editor-set.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> ingamedebug;
    engine::Ref<engine::GameObject> passwordPanel;
    engine::Ref<engine::InputField> passwordInput;
    engine::Ref<engine::UIText> adsOn;
    engine::Ref<engine::Toggle> inGameDebugToogle;
    engine::Ref<engine::Toggle> IsAfterEndGameAdActive;
    engine::Ref<engine::InputField> InLevelAds;
    engine::Ref<engine::InputField> Section1LevelCount;
    engine::Ref<engine::InputField> diaInput;
    engine::Ref<engine::InputField> goldInput;
    engine::Ref<engine::InputField> ticketInput;
    engine::Ref<engine::InputField> islandInput;
    engine::Ref<engine::InputField> levelIndexInput;
    engine::Ref<engine::InputField> crimeIndexInput;
    engine::Ref<engine::InputField> rankIndexInput;
    engine::Ref<engine::InputField> CharSkinIndexInput;
    engine::Ref<engine::InputField> DogSkinIndexInput;
    engine::Ref<engine::InputField> CarSkinIndexInput;
    engine::Ref<engine::Dropdown> levelDropDown;
    std::vector<engine::Ref<engine::UIText>> diaTexts;
    std::vector<engine::Ref<engine::UIText>> goldTexts;
    std::vector<engine::Ref<engine::UIText>> ticketTexts;
    std::vector<engine::Ref<Rank3DHelper>> helper;

    std::vector<int32_t> hardLevelOrder;
    bool cheatPanelActivated = false;
    Levels selectedLevel = Levels::none;
    int32_t clickCounter = 0;
    float timer = 0.0f;
    std::vector<std::string> dropDownOptions;

    void Awake() override;

    void OpenCheatPanel();
    void OnSubmitPasswordButtonClicked();

    void PlayButtonPressed();
    void OnOpenConsoleChanged();
    void OnAdToogleChanged();
    void OnIsAfterEndGameAdActiveToogleChanged();
    void OnInLevelAdsCountChanged();
    void OnSection1LevelCountChanged();
    void OnDiamondCountChanged();
    void OnGoldCountChanged();
    void OnTicketCountChanged();
    void OnLevelIndexChanged();
    void OnCharSkinIndexChanged();
    void OnDogSkinChanged();
    void OnCarSkinIndexChanged();
    void OnRankIndexChanged();
    void OnCrimeIndexChanged();
    void LevelLoop();
    void GoMainMenuSuccess();
    void GoMainMenuFail();
    void ClearPlayerPrefs();
    void OpenMaxDebugger();
    void OnCoinBoostCheatClick();
    void OnExpBoostCheatClick();

private:
    void RefreshAdsText();
    void HidePanelAndConsole();
};
