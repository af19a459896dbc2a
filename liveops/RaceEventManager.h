#pragma once
// The level race against bots: offered by a starter panel that takes over the play and next
// buttons, joined with its start button; the player's bar follows the levels won since joining,
// the four bots' bars follow finishing times drawn at the join against the wall-clock time since
// the race started. The first three places win gold. Everything is kept in RaceEventDataModel, so
// a race survives a restart and the bots catch up at the first refresh.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "liveops/Racer.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine
class UFOItem;

namespace RaceEvent {

class RaceCountdown;

class RaceEventManager : public Singleton<RaceEventManager> {
public:
    using Racer = RaceEvent::Racer;

    // Editor-set.
    engine::Ref<engine::Image> playerCurrentPanelImage;
    std::vector<std::string> profileSprites;  // by DataModel.SelectedCharacter
    engine::Ref<RaceCountdown> raceCountdown;
    engine::Ref<engine::GameObject> starterPanel;
    engine::Ref<engine::GameObject> racePanel;
    engine::Ref<engine::GameObject> noThanksBtnObj;
    engine::Ref<engine::GameObject> mainRaceBtnObj;
    engine::Ref<engine::UIText> starterInfoTxt;
    engine::Ref<engine::UIText> raceInfoTxt;
    engine::Ref<engine::UIText> claimInfoText;
    std::vector<Racer> racers;  // slot 0 first
    std::vector<std::string> medalSprites;  // by place, 0 = first
    std::vector<std::string> chestSprites;
    engine::Ref<engine::Image> rewardChestImg;
    engine::Ref<engine::Image> rewardMedalImg;
    engine::Ref<engine::GameObject> claimPanel;
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::GameObject> unlem;  // the exclamation badge of a waiting result
    engine::Ref<UFOItem> goldUFO;

    engine::Coroutine _noThanksCor;
    float _elapsedTime = 0.0f;
    float _duration = 1.0f;
    int32_t _yourIndex = 10;
    std::array<int32_t, 3> _goldRewardAmounts{1500, 1000, 500};

    int32_t YourIndex() const { return _yourIndex; }
    void SetYourIndex(int32_t value) { _yourIndex = value; }

    // Called by the game flow and the main menu.
    // True when the starter panel opened: the caller then leaves the level's start to the panel.
    bool ShowStarterPanel();
    void HideStarterPanel();
    void IncreaseCurrentCount();
    void Init();

    // Bound to buttons and events.
    void OnStartBtnClick();
    void OnNoThanksBtnClick();
    void OnMainRaceBtnClick();
    void OnRaceCloseBtnClick();
    void OnClaimBtnClick() { GiveReward(); }
    void OnFailOkBtnClick();
    void OnCountdownComplete();
    void OnUFOEnd();

    void StartRace();
    void PrepareRace();
    void ProcessStartRace();
    void CreateBotValues();
    void SetYou();
    void SetRaceSliderValues(bool fromInit);
    void SetMedalsAndTxts();
    void OnSliderComplete() { SetMedalsAndTxts(); }
    void CheckFinishers(bool fromCountdownEnd);
    void CheckFinisherOnButton(bool fromCountdownEnd);
    void GiveReward();
    void ShowRacePanel();
    void HideRacePanel();

    // A joined race that has not been collected yet, also one whose result waits.
    static bool InRace();

    void Update() override;

private:
    void SetPanelTexts();
    // The finish check's ranking and result panels; false when the race is not over. `report`
    // sends the fail event of a lost race.
    bool RankAndShow(bool fromCountdownEnd, bool report);
    void StopNoThanks();
    void SetBar(Racer& racer, float value);
    void TweenBar(size_t slot, float value);
    bool RacePanelShown() const;
    void StopCountdown();
};

}  // namespace RaceEvent
