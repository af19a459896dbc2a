#pragma once
// The seven-day login calendar, a popup of the main menu. On each new server day the player claims
// the next unclaimed cell: gold or diamonds, a free use of a level tool, and on the seventh day a
// skin bundle once and 500 gold afterwards. The view (week, contents, claimed cells, the day taken
// as today) is fixed when the calendar starts; only claims change it afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "liveops/DailyAttendanceUIObject.h"

namespace engine {
class GameObject;
class Image;
class Transform;
class UIText;
}  // namespace engine
class UFOItem;

class DailyAttendanceController : public Singleton<DailyAttendanceController> {
public:
    static constexpr int32_t kDays = 7;
    static constexpr int32_t kDayTextId = 911;
    static constexpr int32_t kTitleId = 912;
    static constexpr int32_t kClaimedTodayId = 915;
    static constexpr int32_t kSeventhDayGold = 500;

    // Editor-set.
    std::vector<DailyAttendanceUIObject> dailyAttendanceUIObjects;  // index 0 = day 1, 6 = the seventh day
    engine::Ref<engine::UIText> attendanceText;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Image> dimImage;
    std::vector<std::string> lastDayImages;  // week 0, week 1, weeks 2 and later
    engine::Ref<engine::Image> lastDayImageHolder;
    engine::Ref<UFOItem> goldUFO;
    engine::Ref<UFOItem> diamondUFO;
    std::vector<std::string> contentSprites;  // [0] normal or claimed, [1] the day that can be claimed
    std::vector<std::string> itemSprites;     // one per reward type, by its number
    engine::Ref<engine::Transform> normalDaysParentTransform;
    engine::Ref<engine::Transform> lastDayParentTransform;
    engine::Ref<engine::GameObject> buttonUnlem;  // the menu button's "!" marker
    engine::Ref<engine::GameObject> outerButton;  // the menu button
    engine::Ref<engine::GameObject> popup;        // the popup object the animations show and hide

    bool isDataFetch = false;
    int32_t currentWeek = 0;
    engine::DateTime _dateTimeNow;

    void Start() override;

    void OnOpenDailyAttendance();
    void OnOpenDailyAttendanceForced();
    void OnCloseDailyAttendance();
    void OnItemClicked(int32_t itemId);
    void UfoCompleted(bool isGold);
    bool IsNewDay() const;

    // Developer commands.
    void NextDay();
    void CheckValues() const;

    // Internal steps, public for their tests.
    void SetLastDayItem();
    void SetCollectedItems();
    void SetActiveDay();
    void SetContentOfItems();
    void SetLocalizator();
    void ChangeWillGivenReward(int32_t itemId);
    void GivePrize(int32_t itemId);
    void DailyAttendanceOpenAnimation();
    void DailyAttendanceCloseAnimation();

private:
    static engine::Routine StartCor(engine::Ref<DailyAttendanceController> self);
    engine::GameObject& Popup();
    const std::string& Sprite(const std::vector<std::string>& sprites, size_t index) const;
    void ShowMarker();
    void ReportEnd();
};
