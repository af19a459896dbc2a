/*
 * Builds the leaderboard page and connects it to the league data and the list view, both placed on
 * the managers object. The league manager and the list view refer to each other and share the main
 * page's avatar manager. The leagues are loaded first because the road of badges is laid out from
 * them. The page's controls then call back through checked references: mode buttons to the list
 * view, the countdown's end to the manager. Showing the tab runs the manager's handler and then
 * the list view's start.
 */
#include "flow/scenes/LeaderboardContent.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "core/ui/CountdownManager.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/JsonResource.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/RankRoadMap.h"
#include "progression/AvatarManager.h"
#include "progression/LeadItem.h"
#include "progression/LeadSetter.h"
#include "progression/RewardPopup.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::ShowTextId;
using Widgets::TextButton;

// The spacing from one row to the next; the row itself is drawn 10 shorter, which leaves the gap.
constexpr float kRowHeight = 110.0f;
constexpr int kTextLeagueButton = 6056;
constexpr int kTextGlobalButton = 6057;
constexpr int kTextRewardTitle = 6058;

// Builds one row and hands its parts to the row component, with avatar and frame centred on the
// same point. Sprites and texts stay empty here, and the two background sprites are only named for
// the row to choose between. The pool rows and the player's own row both come from here, so a
// layout change reaches both.
LeadItem& AddRow(GameObject& parent, const std::string& name, float y) {
    GameObject& go = UIBuilder::CreateElement(parent, name, {940, kRowHeight - 10}, {0, y});
    auto& row = go.AddComponent<LeadItem>();
    auto& back = go.AddComponent<engine::Image>();
    // The background takes no taps, so it does not get in the way of what lies behind it.
    back.raycastTarget = false;
    row.backImg = back;
    row.selectedSprite = "lead_row_you";
    row.unselectedSprite = "lead_row";
    row.lineNumTxt = AddText(go, "Place", {120, 80}, {-400, 0});
    row.avatarImg = AddImage(go, "Avatar", "", {80, 80}, {-290, 0});
    row.frameImg = AddImage(go, "Frame", "", {96, 96}, {-290, 0});
    row.nickTxt = AddText(go, "Name", {380, 80}, {-20, 0});
    row.rankImg = AddImage(go, "Icon", "", {60, 60}, {250, 0});
    row.cupsTxt = AddText(go, "Cups", {180, 80}, {370, 0});
    return row;
}

// Creates the two mode buttons and gives the list view their highlight images. Button id 0 is the
// league and 1 the global board, and that id is what the press handler passes on.
void AddModeButtons(GameObject& page, LeadSetter& setter) {
    engine::Ref<LeadSetter> self(setter);
    struct Mode {
        const char* name;
        int id;
        const char* fallback;
        int buttonID;
        float x;
    };
    for (const Mode& m : {Mode{"LeagueButton", kTextLeagueButton, "LEAGUE", 0, -200},
                          Mode{"GlobalButton", kTextGlobalButton, "GLOBAL", 1, 200}}) {
        auto& button = TextButton(page, m.name, {360, 90}, {m.x, 610}, m.id, m.fallback);
        // Copied out because the listener outlives the loop's list of modes.
        const int id = m.buttonID;
        button.onClick.AddPersistentListener([self, id] {
            if (self) self->OnChangeLocalGlobalPressed(id);
        });
        // The chosen mode's highlight: shown at full alpha on one button, at none on the other.
        engine::Image& mark = AddImage(button.gameObject(), "Selected", "mode_select_glow", {360, 90}, {0, 0});
        // The league starts as the chosen mode, matching the list view's start when the tab is
        // shown.
        mark.color.a = id == 0 ? 1.0f : 0.0f;
        (id == 0 ? setter.leaugeButtonImage : setter.globalButtonImage) = mark;
    }
}

// Builds the countdown box and its time text, and reports the end of the time to the league
// manager. The time itself is not set here.
CountdownManager& AddCountdown(GameObject& page, LeadManager& manager) {
    GameObject& go = UIBuilder::CreateElement(page, "Countdown", {360, 70}, {0, 530});
    auto& back = go.AddComponent<engine::Image>();
    back.sprite = "countdown_back";
    back.raycastTarget = false;
    auto& countdown = go.AddComponent<CountdownManager>();
    countdown.backImg = back;
    countdown.timeTxt = AddText(go, "Time", {340, 60}, {0, 0});
    engine::Ref<LeadManager> managerRef(manager);
    // The manager is captured as a checked reference, so a countdown that ends after it is gone
    // calls nothing.
    countdown.onTimeComplete.AddPersistentListener([managerRef] {
        if (managerRef) managerRef->CountdownEndCallstack();
    });
    return countdown;
}

// The leagues as badges in a strip, the reached ones lit; tapping a badge shows its name.
void AddLeagueRoad(GameObject& page, const std::vector<LeadManager::League>& leagues) {
    GameObject& strip = UIBuilder::CreateElement(page, "LeagueRoad", {960, 100}, {0, 440});
    auto& road = strip.AddComponent<RankRoadMap>();
    engine::Ref<RankRoadMap> roadRef(road);
    // The strip's 900 units are shared equally among the leagues; the check avoids dividing by
    // zero when none were loaded.
    const float step = leagues.empty() ? 0.0f : 900.0f / static_cast<float>(leagues.size());
    for (size_t i = 0; i < leagues.size(); ++i) {
        // The half step centres each badge in its share. With five leagues the step is 180 and the
        // centres are -360, -180, 0, 180 and 360.
        const float x = -450.0f + step * (static_cast<float>(i) + 0.5f);
        auto& badge = AddButton(strip, "League" + std::to_string(i), {90, 90}, {x, 0});
        // Relies on the button's object having an Image, which is recoloured here instead of
        // adding another picture.
        auto& picture = *badge.gameObject().GetComponent<engine::Image>();
        picture.sprite = leagues[i].sprite;
        // Badges start grey, with shine and name hidden, so a league looks unreached until the
        // road component changes it.
        picture.color = engine::Color::grey;
        const int32_t index = static_cast<int32_t>(i);
        badge.onClick.AddPersistentListener([roadRef, index] {
            if (roadRef) roadRef->ShowNameButtonEVENT(index);
        });
        // Pictures, shines and names are each added once per league, so one index finds all three
        // parts of a badge. The click handler passes that same index.
        road.ranks.emplace_back(picture);
        GameObject& shine = AddImage(badge.gameObject(), "Shine", "league_shine", {110, 110}, {0, 0}).gameObject();
        shine.SetActive(false);
        road.shines.emplace_back(shine);
        // The name is a child of the strip, not of the badge, so it takes the badge's x to sit
        // below it.
        auto& label = AddText(strip, "LeagueName" + std::to_string(i), {260, 50}, {x, -70});
        ShowTextId(label, leagues[i].localID, leagues[i].name);
        label.gameObject().SetActive(false);
        road.rankNames.emplace_back(label.gameObject());
    }
}

// Builds the league reward popup with its badge, league name and gold amount left empty for the
// popup component to fill. Only the title is set here.
RewardPopup& AddRewardPopup(GameObject& page) {
    GameObject& go = UIBuilder::CreateElement(page, "RewardPopup", {700, 600}, {0, 0});
    go.AddComponent<engine::Image>().sprite = "reward_popup_back";
    auto& popup = go.AddComponent<RewardPopup>();
    ShowTextId(AddText(go, "Title", {640, 80}, {0, 220}), kTextRewardTitle, "LEAGUE REWARD!");
    popup.rankImg = AddImage(go, "Badge", "", {200, 200}, {0, 60});
    popup.rankTxt = AddText(go, "League", {640, 70}, {0, -90});
    AddImage(go, "GoldIcon", "icon_gold", {70, 70}, {-90, -190});
    popup.goldTxt = AddText(go, "Gold", {200, 70}, {30, -190});
    // Hidden after its parts are in place; it stays so until something activates it.
    go.SetActive(false);
    return popup;
}

}  // namespace

// Turns the shipped rows into the manager's leagues, keeping their order, which is also the order
// of the badges on the road. A failed load gives an empty list, and the page is then built without
// badges.
std::vector<LeadManager::League> LeagueTable::Load() {
    std::vector<LeadManager::League> out;
    const auto table = engine::LoadJsonResource<LeagueTable>(kResource, "Leaderboard");
    if (!table) return out;
    for (const Row& row : table->leagues) {
        LeadManager::League league;
        league.name = row.name;
        league.localID = row.localID;
        league.hours = row.hours;
        league.minutes = row.minutes;
        league.seconds = row.seconds;
        league.goldReward = row.goldReward;
        league.sprite = row.sprite;
        out.push_back(std::move(league));
    }
    return out;
}

// Call it after the main page has its avatar manager, since the reference is copied here once. The
// tab's entry in the bottom bar must exist too, because its show event is bound at the end.
LeadManager& BuildLeaderboard(GameObject& managers, GameObject& page, HomeLayoutManager& tabs, MainPageManager& mainPage,
                              GameManager& game) {
    auto& manager = managers.AddComponent<LeadManager>();
    auto& setter = managers.AddComponent<LeadSetter>();
    manager.nicknames = engine::Resources::Load(LeagueTable::kNicknames);
    // Has to come before the league road, which reads this list to place its badges.
    manager.leagues = LeagueTable::Load();
    manager.avatarManager = mainPage.avatarManager;
    manager.leadSetter = setter;
    setter.leadManager = manager;
    setter.avatarManager = mainPage.avatarManager;
    setter.cupSprite = "icon_cup";
    setter.rankSprite = "icon_rank";
    game.leadManager = manager;

    // The page's placeholder line gives way to the board's own title.
    if (GameObject* line = page.Find("Line")) line->SetActive(false);
    setter.leaderboardText = AddText(page, "BoardTitle", {900, 90}, {0, 710});
    AddModeButtons(page, setter);
    setter.countdownManager = AddCountdown(page, manager);
    AddLeagueRoad(page, manager.leagues);

    // The rows' container: placed by the list view, nine rows from the top, the player's row last so
    // it lies over them.
    GameObject& area = UIBuilder::CreateElement(page, "LeadList", {960, 10}, {0, -400});
    GameObject& rows = UIBuilder::CreateElement(area, "Rows", {960, kRowHeight * kLeaderboardRows}, {0, 0});
    setter.listContainer = UIBuilder::Rect(rows);
    // Centres the nine rows on the container: half of eight spacings of 110 is 440. Row 0 sits at
    // 440, row 4 at 0 and row 8 at -440.
    const float top = kRowHeight * (kLeaderboardRows - 1) / 2.0f;
    for (int i = 0; i < kLeaderboardRows; ++i)
        setter.leadPool.emplace_back(AddRow(rows, "Row" + std::to_string(i), top - kRowHeight * static_cast<float>(i)));
    // Starts on top of row 0 and is not part of the pool, so the pool size stays at nine.
    setter.youLeadItem = AddRow(rows, "YouRow", top);
    setter.poolSize = kLeaderboardRows;

    // Takes the same place as the countdown, so the two are meant to be shown one at a time.
    GameObject& completed = AddImage(page, "LeagueCompleted", "league_completed", {400, 80}, {0, 530}).gameObject();
    completed.SetActive(false);
    setter.completedObj = completed;
    manager.rewardPopup = AddRewardPopup(page);

    engine::Ref<LeadManager> managerRef(manager);
    engine::Ref<LeadSetter> setterRef(setter);
    auto& leaderboardTab = tabs.bottomItems[HomeLayoutManager::kLeaderboardTab];
    // Bound before the list view's start, so the manager has handled the show by the time the list
    // starts.
    leaderboardTab.onPageShowing.AddPersistentListener([managerRef] {
        if (managerRef) managerRef->OnShow();
    });
    // Then the list view's own start, as the league button: the countdown is set with it.
    leaderboardTab.onPageShowing.AddPersistentListener([setterRef] {
        if (setterRef) setterRef->OnStart();
    });
    return manager;
}

}  // namespace MainSceneNew
