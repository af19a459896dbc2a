/*
 * Runs three daily quests and one weekly quest: it rolls or restores them, counts game actions,
 * pays claims and draws the page. Progress sits in the data model as one number per quest: below
 * the total it is running, at the total it can be claimed, and one above the total it has been
 * claimed. LogQuest raises it up to the total and the claim buttons take the last step. Update
 * rolls new quests when a stored start time is old enough, while the countdowns on the page are
 * for display and are recomputed from the same start times. The stored ids, the progress and the
 * rows on the page share one order, so they must change together.
 */
#include "progression/QuestSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/localization/Localizator.h"
#include "core/pelko/PelkoUtils.h"
#include "core/utils/HelperGeneral.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"
#include "engine/objects/Ref.h"
#include "flow/game/GameManager.h"

namespace ZeltaSDK {

namespace {

// The first instance to wake is kept, and it is released only by its own destruction.
engine::Ref<QuestSystem> g_instance;

// A stored element, or `fallback` when the stored array is too short (a damaged save).
int32_t StoredAt(const ZeltaIntArray& array, int32_t index, int32_t fallback) {
    // The fallback is picked by the caller to suit its check, such as -1 for a missing id or the
    // quest's total to stop counting.
    const auto& live = array.Value();
    if (!live || index < 0 || static_cast<size_t>(index) >= live->size()) return fallback;
    return (*live)[static_cast<size_t>(index)];
}

// A null parent gives null, so calls can be nested along a path and a missing link simply ends in
// an empty reference.
engine::GameObject* ChildAt(engine::GameObject* parent, size_t index) {
    if (!parent || index >= parent->transform().childCount()) return nullptr;
    return &parent->transform().GetChild(index)->gameObject();
}

template <class T>
engine::Ref<T> ComponentAt(engine::GameObject* go) {
    return go ? engine::Ref<T>(go->GetComponent<T>()) : engine::Ref<T>();
}

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* o = go.Get()) o->SetActive(active);
}

void ShowToast(int32_t localID) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance())
        toasts->ShowQuestMessage(Localizator::Localize(localID, ""));
}

}  // namespace

QuestSystem* QuestSystem::Instance() { return g_instance.Get(); }

void QuestSystem::Awake() {
    if (!g_instance) g_instance = this;
}

void QuestSystem::OnDestroy() {
    if (g_instance.Get() == this) g_instance = engine::Ref<QuestSystem>();
}

// A first stored id of -1, or no stored id, means that nothing has been rolled yet. Otherwise the
// saved roll is restored with its progress.
void QuestSystem::Init() {
    if (StoredAt(DataModel::SelectedQuestIDs(), 0, -1) == -1) {
        RollQuests();
        RollWeeklyQuest();
    } else {
        SetQuestTime(0.1f);
        ReSetQuests();
        ReSetWeeklyQuests();
    }
    SetActive(questButtonMain, true);
    SetUIPanel(false);
}

void QuestSystem::RollQuests() {
    const auto n = static_cast<int32_t>(stdQuests.size());
    const auto m = static_cast<int32_t>(vipQuests.size());
    // A roll half saved would restore a mix of two days' quests.
    engine::SaveBatch oneRoll;
    // The timer restarts first, so that a failed roll is tried again only when the next one is due.
    DataModel::QuestDailyTimer().SetValue(engine::DateTime::Now());
    if (n == 0 || m == 0) {
        // Nothing to roll from: the page stays empty rather than dividing by an empty table.
        engine::Debug::LogError("[QuestSystem] a quest table is empty; no daily quests are rolled.", this);
        currentDailyQuests.clear();
        return;
    }
    DataModel::ClaimedQuestDiamond().SetValue(0);
    DataModel::CompletedQuestAmount().SetValue(0);

    // Brings a stored index into the table even if it is negative or the table has shrunk: with 5
    // quests, 7 becomes 2 and -1 becomes 4.
    const auto wrap = [](int32_t value, int32_t size) { return ((value % size) + size) % size; };
    const int32_t std1 = wrap(DataModel::StandartQuest_1().Value(), n);
    const int32_t std2 = wrap(DataModel::StandartQuest_2().Value(), n);
    const int32_t vip = wrap(DataModel::VipQuest_1().Value(), m);
    currentDailyQuests = {stdQuests[std1], stdQuests[std2], vipQuests[vip]};
    // The shuffled order is the one saved below, so a restored page shows the quests in the same
    // places.
    Helper::ShuffleArray(currentDailyQuests);

    // After the shuffle the VIP quest has to be found again by its action. Its position is saved
    // because ReSetQuests uses it to choose the table to search.
    int32_t vipPosition = 0;
    for (int32_t i = 0; i < kDailyCount; ++i)
        if (currentDailyQuests[i].questEnum == vipQuests[vip].questEnum) {
            vipPosition = i;
            break;
        }
    DataModel::VipQuestID().SetValue(vipPosition);

    auto ids = std::make_shared<std::vector<int32_t>>();
    for (const Quest& quest : currentDailyQuests) ids->push_back(static_cast<int32_t>(quest.questEnum));
    DataModel::SelectedQuestIDs().SetValue(ids);
    // Progress is stored by position, parallel to the ids just saved, and starts again at 0 with
    // them.
    DataModel::QuestDatas().SetValue(std::make_shared<std::vector<int32_t>>(kDailyCount, 0));

    // The two standard picks move on by two places and wrap around: with 5 quests, picks 3 and 4
    // are followed by 0 and 1. The VIP pick moves on by one.
    const int32_t nextStd1 = (std1 + 2) % n;
    DataModel::StandartQuest_1().SetValue(nextStd1);
    DataModel::StandartQuest_2().SetValue((nextStd1 + 1) % n);
    DataModel::VipQuest_1().SetValue((vip + 1) % m);

    SetActive(diamondPrizeTextObj, true);
    SetActive(diamondClaimButton, false);
    UpdateQuestToUI();
}

// The week counter starts at 1 for the first entry and wraps: with 4 quests, week 5 gives index 0
// again. The second wrap handles a counter of 0, which gives index 3. An empty table gives -1.
int32_t QuestSystem::WeeklyIndex() const {
    const auto w = static_cast<int32_t>(WeeklyQuests.size());
    if (w == 0) return -1;
    return (((DataModel::QuestWeekCounter().Value() - 1) % w) + w) % w;
}

// The quest follows from the week counter, so a caller that wants the next one must raise the
// counter first, as Update does.
void QuestSystem::RollWeeklyQuest() {
    DataModel::QuestWeeklyTimer().SetValue(engine::DateTime::Now());
    DataModel::WeeklyQuestData().SetValue(0);
    ReSetWeeklyQuests();
    UpdateQuestToUI();
}

// The weekly quest itself is not saved; it is picked again from the counter, and the stored
// progress is left as it is.
void QuestSystem::ReSetWeeklyQuests() {
    const int32_t index = WeeklyIndex();
    if (index < 0) {
        engine::Debug::LogError("[QuestSystem] the weekly quest table is empty.", this);
        currentWeeklyQuest = Quest{};
        return;
    }
    currentWeeklyQuest = WeeklyQuests[static_cast<size_t>(index)];
}

void QuestSystem::ReSetQuests() {
    const int32_t vipPosition = DataModel::VipQuestID().Value();
    std::vector<Quest> restored;
    for (int32_t i = 0; i < kDailyCount; ++i) {
        const int32_t id = StoredAt(DataModel::SelectedQuestIDs(), i, -1);
        // The table is chosen by position, so an action found in both tables still restores the
        // right quest.
        const std::vector<Quest>& table = i == vipPosition ? vipQuests : stdQuests;
        const auto found = std::find_if(table.begin(), table.end(),
                                        [id](const Quest& q) { return static_cast<int32_t>(q.questEnum) == id; });
        if (found == table.end()) {
            // The tables changed under a stored roll (an update): an empty stand-in quest would be
            // claimable for nothing, so the player gets a fresh roll instead.
            engine::Debug::LogWarning(
                fmt::format("[QuestSystem] stored daily quest {} (action {}) is in no quest table; new quests are rolled.",
                            i, id),
                this);
            RollQuests();
            return;
        }
        restored.push_back(*found);
    }
    // The present list is replaced only once the three quests have been found; a miss has already
    // left through the fresh roll.
    currentDailyQuests = std::move(restored);
    // Reading the last element is enough to show a short array. The value -2 can stand for
    // missing, since progress is written from 0 upwards.
    if (StoredAt(DataModel::QuestDatas(), kDailyCount - 1, -2) == -2) {
        // A progress array cut short: the roll's progress is unknown, so it starts again from 0.
        engine::Debug::LogWarning("[QuestSystem] the stored quest progress is incomplete; it restarts at 0.", this);
        DataModel::QuestDatas().SetValue(std::make_shared<std::vector<int32_t>>(kDailyCount, 0));
    }
}

// An action counts towards the first daily quest that matches it, and the call ends there. The
// weekly quest is looked at when no daily quest took the action.
void QuestSystem::LogQuest(QuestEnum questID) {
    // Actions may be logged before the quests have been set up, so they are rolled or restored
    // here.
    if (currentDailyQuests.empty()) Init();

    for (size_t i = 0; i < currentDailyQuests.size(); ++i) {
        const Quest& quest = currentDailyQuests[i];
        if (quest.questEnum != questID) continue;
        if (quest.questEnum == QuestEnum::QuestID_0) break;
        // A missing element reads as the full total, so nothing is written outside a short array.
        const int32_t progress = StoredAt(DataModel::QuestDatas(), static_cast<int32_t>(i), quest.totalAmount);
        // Counting stops at the total because the next number up means claimed. The message
        // therefore appears once, on the step that reaches the total.
        if (progress < quest.totalAmount) {
            DataModel::QuestDatas().SetItem(static_cast<int32_t>(i), progress + 1);
            if (progress + 1 == quest.totalAmount) ShowToast(quest.localID);
        }
        CheckMainPageQuestAlert();
        return;
    }

    const auto weekly = std::find_if(WeeklyQuests.begin(), WeeklyQuests.end(),
                                     [questID](const Quest& q) { return q.questEnum == questID; });
    // The action must belong to this week's entry; a match on another week's quest is ignored.
    if (weekly != WeeklyQuests.end() && questID != QuestEnum::QuestID_0 &&
        weekly - WeeklyQuests.begin() == WeeklyIndex()) {
        const int32_t progress = DataModel::WeeklyQuestData().Value();
        if (progress < weekly->totalAmount) {
            DataModel::WeeklyQuestData().SetValue(progress + 1);
            if (progress + 1 == weekly->totalAmount) ShowToast(weekly->localID);
        }
    }
    CheckMainPageQuestAlert();
}

// Relies on the order of children in the page: in a row, child 0 is the title and progress, 1 the
// running state, 2 the claimable state and 3 the claimed state. A child out of order would fill
// the wrong field, while a missing one leaves an empty reference that drawing skips.
void QuestSystem::BuildQuestRows() {
    engine::Transform* holder = itemsHolder.Get();
    if (!holder) return;
    for (size_t i = 0; i < static_cast<size_t>(kDailyCount) && i < holder->childCount(); ++i) {
        engine::GameObject* row = &holder->GetChild(i)->gameObject();
        engine::GameObject* info = ChildAt(row, 0);
        engine::GameObject* slider = ChildAt(info, 1);
        engine::GameObject* inProgress = ChildAt(row, 1);
        engine::GameObject* claimable = ChildAt(row, 2);
        QuestUIElems elems;
        elems.questDescText = ComponentAt<engine::UIText>(ChildAt(info, 0));
        // The bar is the progress object's own slider or its first one below it.
        elems.questCompleteSlider = slider ? engine::Ref<engine::Slider>(slider->GetComponentInChildren<engine::Slider>(true))
                                           : engine::Ref<engine::Slider>();
        elems.questCompleteAmountText = ComponentAt<engine::UIText>(ChildAt(slider, 1));
        elems.questnotCompRewardText = ComponentAt<engine::UIText>(ChildAt(inProgress, 2));
        elems.questCompRewardText = ComponentAt<engine::UIText>(ChildAt(ChildAt(claimable, 1), 1));
        elems.questNotCompletedObj = inProgress;
        elems.questCompletedObj = claimable;
        elems.claimedObj = ChildAt(row, 3);
        questUIElems.push_back(elems);
    }
    if (questUIElems.size() < static_cast<size_t>(kDailyCount))
        engine::Debug::LogError("[QuestSystem] the quest page holds fewer than three quest rows.", this);
}

// Shows one of the three states and hides the other two: 0 is running, 1 claimable, 2 claimed.
void QuestSystem::ShowQuestItemClaim(const QuestUIElems& row, int32_t slotID) {
    SetActive(row.questNotCompletedObj, slotID == 0);
    SetActive(row.questCompletedObj, slotID == 1);
    SetActive(row.claimedObj, slotID == 2);
}

void QuestSystem::ShowQuestItemClaim(int32_t index, int32_t slotID) {
    if (index >= 0 && static_cast<size_t>(index) < questUIElems.size())
        ShowQuestItemClaim(questUIElems[static_cast<size_t>(index)], slotID);
}

void QuestSystem::DrawRow(const QuestUIElems& row, const Quest& quest, int32_t progress) {
    const int32_t total = quest.totalAmount;
    // A quest not yet set (the weekly row while the first daily roll draws) has no title.
    SetText(row.questDescText, quest.localID >= 0 ? Localizator::Localize(quest.localID, "") : "");
    SetText(row.questnotCompRewardText, std::to_string(quest.rewardAmount));
    SetText(row.questCompRewardText, std::to_string(quest.rewardAmount));
    // A claimed quest holds one more than its total, which is taken off for display. With a total
    // of 5, progress 5 and progress 6 both show 5/5, the first as claimable and the second as
    // claimed.
    const int32_t shown = progress > total ? progress - 1 : progress;
    SetText(row.questCompleteAmountText, fmt::format("{}/{}", shown, total));
    if (auto* slider = row.questCompleteSlider.Get())
        slider->SetValue(total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0.0f);
    ShowQuestItemClaim(row, progress == total ? 1 : progress > total ? 2 : 0);
}

void QuestSystem::UpdateQuestToUI() {
    // The rows are collected on the first draw and reused afterwards.
    if (questUIElems.empty()) BuildQuestRows();
    for (size_t i = 0; i < currentDailyQuests.size() && i < questUIElems.size(); ++i)
        DrawRow(questUIElems[i], currentDailyQuests[i], StoredAt(DataModel::QuestDatas(), static_cast<int32_t>(i), 0));
    CheckMainPageQuestAlert();

    DrawRow(questWeeklyUIElems, currentWeeklyQuest, DataModel::WeeklyQuestData().Value());
    const std::string& icon = currentWeeklyQuest.questReward == QuestRewardType::Diamond ? diamondSprite : goldSprite;
    if (auto* image = weeklyRewardImage.Get()) image->sprite = icon;
    if (auto* image = weeklyNonRewardImage.Get()) image->sprite = icon;

    SetDiamondClaimButton();
    // Drawing also recomputes the countdowns, which corrects them for the time the page was closed
    // and did not tick.
    SetQuestTime(0.1f);
}

void QuestSystem::CheckMainPageQuestAlert() {
    bool claimable = false;
    // Exact equality leaves out claimed quests, which stand one above their total. The weekly
    // quest does not light the alert.
    for (size_t i = 0; i < currentDailyQuests.size(); ++i)
        if (StoredAt(DataModel::QuestDatas(), static_cast<int32_t>(i), -1) == currentDailyQuests[i].totalAmount)
            claimable = true;
    SetActive(questButtonAlert, claimable);
}

void QuestSystem::Button_OnQuestPanel(bool active) {
    GameManager::PlayButtonClick();
    // Drawn before the page is shown, so that it does not open with old progress.
    UpdateQuestToUI();
    SetUIPanel(active);
    // Until this is set, Update leaves both timers unchecked, so no timed roll happens before the
    // page has been used once.
    DataModel::QuestIsInitialized().SetValue(true);
    HomeLayoutManager::PopupIsOpen = active;
}

void QuestSystem::SetUIPanel(bool active) {
    SetActive(newQuestPanel, active);
    // Update counts the clocks down only while this is set.
    isQuestPageOpen = active;
}

void QuestSystem::Button_OnClaimClicked(int32_t questIndex) {
    if (questIndex < 0 || static_cast<size_t>(questIndex) >= currentDailyQuests.size()) return;
    const Quest& quest = currentDailyQuests[static_cast<size_t>(questIndex)];
    const int32_t progress = StoredAt(DataModel::QuestDatas(), questIndex, -1);
    if (progress != quest.totalAmount) {
        // Only a claimable quest pays: a second tap in the frame of the claim must not pay twice.
        engine::Debug::LogWarning(fmt::format("[QuestSystem] daily quest {} is not claimable.", questIndex), this);
        return;
    }
    // The quest's mark, the count and the gold land in one commit.
    engine::SaveBatch oneClaim;
    // One above the total marks the quest as claimed: with a total of 10, progress goes from 10 to
    // 11, and the check above then refuses another claim.
    DataModel::QuestDatas().SetItem(questIndex, progress + 1);
    // This count drives the bonus bar, and at three it opens the diamond claim.
    DataModel::CompletedQuestAmount().SetValue(DataModel::CompletedQuestAmount().Value() + 1);
    // Daily quests pay gold whatever their table says.
    ResourceManager::SetGoldCount(quest.rewardAmount, "daily_quest_claim");
    AmplitudeManager::DailyQuestEvents("coin", quest.rewardAmount, "daily_" + std::to_string(questIndex));
    if (auto* page = mainPage.Get()) page->RefreshGold();
    UpdateQuestToUI();
    GameManager::PlayButtonClick();
}

// There is one weekly quest, so the index does not choose anything here; it only labels the
// analytics event.
void QuestSystem::Button_OnWeeklyClaimClicked(int32_t questIndex) {
    const int32_t progress = DataModel::WeeklyQuestData().Value();
    if (progress != currentWeeklyQuest.totalAmount) {
        engine::Debug::LogWarning("[QuestSystem] the weekly quest is not claimable.", this);
        return;
    }
    engine::SaveBatch oneClaim;
    // Moves progress past the total before paying, in the same batch, so the paid quest no longer
    // passes the check above.
    DataModel::WeeklyQuestData().SetValue(progress + 1);
    const bool diamonds = currentWeeklyQuest.questReward == QuestRewardType::Diamond;
    if (diamonds)
        ResourceManager::SetDiamondCount(currentWeeklyQuest.rewardAmount, "weekly_quest_claim");
    else
        ResourceManager::SetGoldCount(currentWeeklyQuest.rewardAmount, "weekly_quest_claim");
    AmplitudeManager::DailyQuestEvents(diamonds ? "diamond" : "coin", currentWeeklyQuest.rewardAmount,
                                       "weekly_" + std::to_string(questIndex));
    if (auto* page = mainPage.Get()) {
        page->RefreshGold();
        page->RefreshDiamond();
    }
    UpdateQuestToUI();
    GameManager::PlayButtonClick();
}

void QuestSystem::SetDiamondClaimButton() {
    const int32_t completed = DataModel::CompletedQuestAmount().Value();
    engine::Slider* bar = fillbarSlider.Get();
    if (bar) {
        bar->SetValue(static_cast<float>(completed) / 3.0f);
        bar->gameObject().SetActive(true);
    }
    // Three quests of 33 would stop at 99, so the full count is written as 100/100 further down;
    // two quests show 66/100.
    SetText(fillBarText, fmt::format("{}/100", completed * 33));
    // Below three the prize text and the claim button are left as RollQuests set them.
    if (completed < kDailyCount) return;
    if (bar) bar->SetValue(1.0f);
    SetText(fillBarText, "100/100");
    const bool claimed = DataModel::ClaimedQuestDiamond().Value() == 1;
    SetActive(diamondPrizeTextObj, false);
    // The button takes the place of the bar until the bonus is claimed, after which the full bar
    // comes back.
    SetActive(diamondClaimButton, !claimed);
    if (bar) bar->gameObject().SetActive(claimed);
}

void QuestSystem::Button_ClaimDiamond() {
    // The bonus needs three claimed quests and pays once per roll, since the mark set below is
    // cleared by RollQuests.
    if (DataModel::CompletedQuestAmount().Value() < kDailyCount || DataModel::ClaimedQuestDiamond().Value() == 1) {
        engine::Debug::LogWarning("[QuestSystem] the three-quest bonus is not claimable.", this);
        return;
    }
    engine::SaveBatch oneClaim;
    DataModel::ClaimedQuestDiamond().SetValue(1);
    ResourceManager::SetDiamondCount(kBonusDiamonds, "quest_claim_diamond");
    GameManager::PlayButtonClick();
    if (auto* page = mainPage.Get()) page->RefreshDiamond();
    SetDiamondClaimButton();
}

void QuestSystem::Event_OnCountTimerEnded() {
    DataModel::QuestDayCounter().SetValue(DataModel::QuestDayCounter().Value() + 1);
    RollQuests();
}

// Counts whole seconds, dropping the fraction. A start later than the present gives a negative
// number, which TimerEnded treats as not yet due.
int64_t QuestSystem::SecondsSince(const engine::DateTime& start) {
    return (engine::DateTime::Now().Ticks() - start.Ticks()) / engine::TimeSpan::TicksPerSecond;
}

bool QuestSystem::TimerEnded(const engine::DateTime& start, int32_t hours) const {
    // Widened to 64 bits before multiplying, so that a large number of hours cannot overflow.
    return SecondsSince(start) >= static_cast<int64_t>(hours) * 3600;
}

// Rolling restarts a timer from the present moment, so a long absence raises the counter by one
// step and rolls once, however many periods have passed.
void QuestSystem::Update() {
    const LevelManager* levels = LevelManager::instance();
    // Outside context 0 neither the clocks nor the rolls advance; rolls that came due meanwhile
    // happen on the first update back in context 0.
    if (levels && levels->game_context != 0) return;

    if (isQuestPageOpen) {
        const float dt = engine::Time::deltaTime();
        Tick(dailyRemainingHours, dailyRemainingMinutes, dailyRemainingSeconds, _dailyRemainingSeconds, dt);
        Tick(weeklyRemainingHours, weeklyRemainingMinutes, weeklyRemainingSeconds, _weeklyRemainingSeconds, dt);
        SetText(dailyCounterText, GetTimeStringFromDateData(dailyRemainingHours, dailyRemainingMinutes, dailyRemainingSeconds));
        SetText(weeklyCounterText,
                GetTimeStringFromDateData(weeklyRemainingHours, weeklyRemainingMinutes, weeklyRemainingSeconds));
    }
    if (!DataModel::QuestIsInitialized().Value()) return;

    if (TimerEnded(DataModel::QuestWeeklyTimer().Value(), weeklyQuestTimerHours)) {
        DataModel::QuestWeekCounter().SetValue(DataModel::QuestWeekCounter().Value() + 1);
        RollWeeklyQuest();
    }
    if (TimerEnded(DataModel::QuestDailyTimer().Value(), dailyQuestTimerHours)) {
        DataModel::QuestDayCounter().SetValue(DataModel::QuestDayCounter().Value() + 1);
        RollQuests();
    }
}

// Counts one clock down by dt and returns false once it stands at zero. The running value keeps
// the fraction and the display rounds it up, so 4.2 shows as 5. From 2:5:0 with dt 0.016, running
// falls to -0.016, borrows a minute to become 59.984 and rounds up to 60; the borrow is then
// undone and 2:5:0 stays. Once running reaches -1 the borrow gives 59, and the clock shows 2:4:59.
bool QuestSystem::Tick(int32_t& hours, int32_t& minutes, int32_t& seconds, float& running, float dt) {
    running -= dt;
    seconds = static_cast<int32_t>(std::ceil(running));
    if (seconds > 0) return true;
    if (minutes > 0) {
        --minutes;
        running += 60.0f;
    } else if (hours > 0) {
        --hours;
        // An hour is borrowed as 59 minutes here plus the 60 seconds added to the running value.
        minutes = 59;
        running += 60.0f;
    } else {
        // Ended: it stays at zero.
        seconds = 0;
        running = 0.0f;
        return false;
    }
    seconds = static_cast<int32_t>(std::ceil(running));
    if (seconds >= 60) {
        // The borrowed minute has not started to run: the last second of the old one still shows ":0".
        ++minutes;
        seconds -= 60;
        running -= 60.0f;
        // Undoing a borrow across the hour needs a second carry: 1:0:0 became 0:59 with 60
        // seconds, which turns into 0:60 and then back into 1:0:0.
        if (minutes == 60) {
            minutes = 0;
            ++hours;
        }
    }
    return true;
}

// Works from the stored start time rather than from the ticking values. With 24 hours and 3725
// seconds gone, 82675 remain, which split into 22 hours, 57 minutes and 55 seconds.
void QuestSystem::ComputeCountdowns() {
    const auto compute = [](const engine::DateTime& start, int32_t totalHours, int32_t& h, int32_t& m, int32_t& s,
                            float& running, bool& ended) {
        const int64_t elapsed = SecondsSince(start);
        const int64_t limit = static_cast<int64_t>(totalHours) * 3600;
        // Held at zero once the period is over, so an overdue timer shows 0:0:0 instead of
        // negative parts.
        const int64_t remaining = std::max<int64_t>(0, limit - elapsed);
        h = static_cast<int32_t>(remaining / 3600);
        m = static_cast<int32_t>((remaining % 3600) / 60);
        s = static_cast<int32_t>(remaining % 60);
        // The clock's fraction starts at a whole second and must match the seconds just set,
        // because Tick derives the seconds from it.
        running = static_cast<float>(s);
        ended = elapsed >= limit;
    };
    compute(DataModel::QuestDailyTimer().Value(), dailyQuestTimerHours, dailyRemainingHours, dailyRemainingMinutes,
            dailyRemainingSeconds, _dailyRemainingSeconds, isDailyEnded);
    compute(DataModel::QuestWeeklyTimer().Value(), weeklyQuestTimerHours, weeklyRemainingHours, weeklyRemainingMinutes,
            weeklyRemainingSeconds, _weeklyRemainingSeconds, isWeeklyEnded);
}

engine::Routine QuestSystem::QuestTimeRoutine(engine::Ref<QuestSystem> self, float wait) {
    co_await engine::WaitForSeconds{wait};
    // The object may have been destroyed during the wait, so the reference is tested before use.
    if (self) self->ComputeCountdowns();
}

void QuestSystem::SetQuestTime(float wait) {
    // An earlier wait is dropped, so repeated redraws leave one recomputation due.
    MoreUtils::PelkoUtils::TryStopRoutine(this, _timeRoutine);
    // An inactive object gets its countdowns at once, without starting a coroutine.
    if (!gameObject().activeInHierarchy()) {
        ComputeCountdowns();
        return;
    }
    _timeRoutine = StartCoroutine(QuestTimeRoutine(engine::Ref<QuestSystem>(this), wait));
}

// From 24 hours on, minutes and seconds are left out: 50 hours give "2D 2H". Below that the parts
// are not padded, so 5 minutes and 9 seconds give "0:5:9".
std::string QuestSystem::GetTimeStringFromDateData(int32_t hours, int32_t minutes, int32_t seconds) {
    if (hours > 23) return fmt::format("{}D {}H", hours / 24, hours % 24);
    return fmt::format("{}:{}:{}", hours, minutes, seconds);
}

}  // namespace ZeltaSDK
