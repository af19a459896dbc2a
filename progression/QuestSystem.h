#pragma once
// The daily and weekly quests. Three daily quests (two from the standard table, one from the second
// table) and one weekly quest each count repetitions of one game action that the levels and menus
// report through LogQuest. A quest that reaches its target is claimed for its reward; claiming all
// three daily quests unlocks a bonus of 3 diamonds. New quests are rolled on the main menu when a
// roll's hours have run out on the device clock, and only once the player has opened the page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "progression/Quest.h"
#include "progression/QuestEnum.h"
#include "progression/QuestUIElems.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Transform;
class UIText;
}  // namespace engine
class MainPageManager;

namespace ZeltaSDK {

class QuestSystem : public engine::Behaviour {
public:
    static constexpr int32_t kDailyCount = 3;
    static constexpr int32_t kBonusDiamonds = 3;

    // The first quest system created, or null.
    static QuestSystem* Instance();

    // Editor-set tables and roll lifetimes.
    std::vector<Quest> stdQuests;
    std::vector<Quest> vipQuests;
    std::vector<Quest> WeeklyQuests;
    int32_t questTimerHours = 0;     // not read
    int32_t questTimersSeconds = 0;  // not read
    int32_t dailyQuestTimerHours = 24;
    int32_t weeklyQuestTimerHours = 168;

    // Editor-set page.
    engine::Ref<engine::GameObject> newQuestPanel;
    engine::Ref<engine::Transform> itemsHolder;  // parent of the three daily rows
    engine::Ref<engine::GameObject> uiHolder;    // not read
    float fillMin = 0.0f;                        // not read
    float fillMax = 1.0f;                        // not read
    engine::Ref<engine::Slider> fillbarSlider;   // the three-quest bonus bar
    engine::Ref<engine::UIText> fillBarText;
    engine::Ref<engine::GameObject> diamondClaimButton;
    engine::Ref<engine::GameObject> diamondPrizeTextObj;
    std::string goldSprite = "icon_gold";
    std::string diamondSprite = "icon_diamond";
    engine::Ref<engine::Image> weeklyRewardImage;
    engine::Ref<engine::Image> weeklyNonRewardImage;
    engine::Ref<engine::GameObject> questButtonAlert;
    engine::Ref<engine::GameObject> questButtonMain;
    engine::Ref<MainPageManager> mainPage;
    // Built from itemsHolder's rows when empty.
    std::vector<QuestUIElems> questUIElems;
    QuestUIElems questWeeklyUIElems;

    std::vector<Quest> currentDailyQuests;
    Quest currentWeeklyQuest;

    // The countdowns shown.
    int32_t dailyRemainingHours = 0;
    int32_t dailyRemainingMinutes = 0;
    int32_t dailyRemainingSeconds = 0;
    int32_t weeklyRemainingHours = 0;
    int32_t weeklyRemainingMinutes = 0;
    int32_t weeklyRemainingSeconds = 0;
    engine::Ref<engine::UIText> dailyCounterText;
    engine::Ref<engine::UIText> weeklyCounterText;

    engine::Coroutine _timeRoutine;
    bool isQuestPageOpen = false;
    // The running seconds of the two countdowns.
    float _dailyRemainingSeconds = 0.0f;
    float _weeklyRemainingSeconds = 0.0f;
    bool isDailyEnded = false;
    bool isWeeklyEnded = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Restores the stored quests, or rolls the first ones; shows the quest button, hides the page.
    void Init();
    // Counts one unit of the action; any time, also during a level.
    void LogQuest(QuestEnum questID);

    void RollQuests();
    void RollWeeklyQuest();
    void ReSetQuests();
    void ReSetWeeklyQuests();
    void UpdateQuestToUI();

    // Bound to the page's opening and closing.
    void Button_OnQuestPanel(bool active);
    void Button_OnClaimClicked(int32_t questIndex);
    void Button_OnWeeklyClaimClicked(int32_t questIndex);
    void Button_ClaimDiamond();
    void Button_OnRerollQuests() {}
    void Event_OnCountTimerEnded();

    void SetUIPanel(bool active);
    // Slot 0 in progress, 1 claimable, 2 claimed: only that object of the row shows.
    static void ShowQuestItemClaim(const QuestUIElems& row, int32_t slotID);
    void ShowQuestItemClaim(int32_t index, int32_t slotID);
    void CheckMainPageQuestAlert();
    void SetDiamondClaimButton();
    // Recomputes both countdowns from the stored roll starts after `wait` seconds.
    void SetQuestTime(float wait);
    // "H:M:S" without leading zeros, or "{d}D {h}H" beyond a day.
    static std::string GetTimeStringFromDateData(int32_t hours, int32_t minutes, int32_t seconds);

    // One countdown's frame: the running seconds go down by `dt`, shown as their ceiling; a minute
    // or hour is borrowed when they run out, each minute lasting 60 s. False once all is zero.
    static bool Tick(int32_t& hours, int32_t& minutes, int32_t& seconds, float& running, float dt);
    // Whole seconds since `start` on the device clock.
    static int64_t SecondsSince(const engine::DateTime& start);

private:
    void BuildQuestRows();
    void DrawRow(const QuestUIElems& row, const Quest& quest, int32_t progress);
    bool TimerEnded(const engine::DateTime& start, int32_t hours) const;
    static engine::Routine QuestTimeRoutine(engine::Ref<QuestSystem> self, float wait);
    void ComputeCountdowns();
    int32_t WeeklyIndex() const;
};

}  // namespace ZeltaSDK
