/*
 * Runs a seven-day login calendar on one persisted reward counter. The counter's remainder by
 * seven is the current cell and its quotient is the week, which together choose the entries of the
 * reward table. StartCor fills the cells one frame after the start, and the open methods refuse to
 * work before that. A tap on the current cell pays what the cell holds, stores the claim time and
 * moves the counter on. Closing reports back to the main page's popup queue, as does an automatic
 * opening with nothing to claim.
 */
#include "liveops/DailyAttendanceController.h"

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/mainmenu/UFOItem.h"
#include "flow/toasts/InGameNotiManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryManager.h"

using RewardType = DailyReward::RewardType;
using Zelta::Utils::ZeltaDateUtils;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

namespace {

constexpr const char* kContext = "daily_login_award";
// Cells count from 0, so the seventh day is index 6.
constexpr int32_t kLastDay = DailyAttendanceController::kDays - 1;
// The bundle of the built-in seventh day: character skin 11 and car 8.
constexpr int32_t kBundleCharacter = 11;
constexpr int32_t kBundleCar = 8;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* target = image.Get()) target->sprite = sprite;
}

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) {
    if (engine::UIText* target = text.Get()) target->SetText(value);
}

// Tests a range of enumerator values, so a kind inserted between Detector and Spike would count as
// a free tool too.
bool IsFreeToolKind(RewardType kind) {
    const auto value = static_cast<int32_t>(kind);
    return value >= static_cast<int32_t>(RewardType::Detector) && value <= static_cast<int32_t>(RewardType::Spike);
}

const std::vector<DailyReward>& Table() {
    // Built once and kept, because the function returns a reference. SetContentOfItems takes a
    // remainder by the table's length, so an empty remote table is passed over.
    static const std::vector<DailyReward> builtIn = DailyReward::DefaultTable();
    const GameManager* game = GameManager::instance();
    // The calendar needs a day to show; an empty table never comes from the remote step.
    if (game && !game->DailyRewards().empty()) return game->DailyRewards();
    return builtIn;
}

// Only shows the reward flying in; the balance itself is changed by GivePrize. The amount is set
// before the object is activated, and without a start point the object keeps its own position.
void Fly(UFOItem* ufo, int32_t amount, const engine::Transform* from) {
    if (!ufo) return;
    ufo->SetRewardAmount(amount);
    ufo->gameObject().SetActive(true);
    if (from) ufo->transform().SetPosition(from->position());
}

}  // namespace

engine::GameObject& DailyAttendanceController::Popup() {
    // Without an assigned popup the controller's own object is the one shown and hidden.
    engine::GameObject* shown = popup.Get();
    return shown ? *shown : gameObject();
}

const std::string& DailyAttendanceController::Sprite(const std::vector<std::string>& sprites, size_t index) const {
    // The function returns a reference, so the result for an index out of range has to be an
    // object that outlives the call.
    static const std::string none;
    return index < sprites.size() ? sprites[index] : none;
}

// ---- start -------------------------------------------------------------------------------------------

void DailyAttendanceController::Start() { StartCoroutine(StartCor(engine::Ref<DailyAttendanceController>(this))); }

engine::Routine DailyAttendanceController::StartCor(engine::Ref<DailyAttendanceController> self) {
    // A counter of 16 gives week 2 here, and its remainder 2 makes the third cell the current one.
    self->currentWeek = DataModel::DailyRewardWillGivenRewardID().Value() / kDays;
    // The outer button stays hidden until the cells are filled at the end of this routine.
    SetActive(self->outerButton, false);
    co_await engine::NextFrame{};
    // The controller may be destroyed during the frame's wait, so nothing is touched before this
    // check.
    if (!self) co_return;
    self->isDataFetch = true;
    // The time is read once. A claim stores this same value, which is why IsNewDay turns false
    // right after it.
    self->_dateTimeNow = ZeltaDateUtils::GetServerTime();
    SetActive(self->buttonUnlem, false);
    self->SetLastDayItem();
    self->SetCollectedItems();
    self->SetActiveDay();
    self->SetContentOfItems();
    if (self->IsNewDay()) SetActive(self->buttonUnlem, true);
    SetActive(self->outerButton, true);
}

void DailyAttendanceController::SetLastDayItem() {
    // Weeks 0, 1 and 2 have their own picture index, and later weeks stay on the third.
    SetSprite(lastDayImageHolder, Sprite(lastDayImages, static_cast<size_t>(std::min(currentWeek, 2))));
}

void DailyAttendanceController::SetCollectedItems() {
    // The cells before the current one are already taken: a counter of 9 marks cells 0 and 1. A
    // counter of 7 has remainder 0 and marks none, as a new week begins.
    const int32_t k = DataModel::DailyRewardWillGivenRewardID().Value() % kDays;
    for (int32_t i = 0; i < k && i < static_cast<int32_t>(dailyAttendanceUIObjects.size()); ++i) {
        DailyAttendanceUIObject& cell = dailyAttendanceUIObjects[static_cast<size_t>(i)];
        cell.isCollected = true;
        SetActive(cell.collectedStatePanel, true);
    }
}

void DailyAttendanceController::SetActiveDay() {
    const int32_t k = DataModel::DailyRewardWillGivenRewardID().Value() % kDays;
    // The seventh day is today's reward on its day too, like any other.
    if (k >= static_cast<int32_t>(dailyAttendanceUIObjects.size())) return;
    DailyAttendanceUIObject& cell = dailyAttendanceUIObjects[static_cast<size_t>(k)];
    SetActive(cell.glowAnimation, true);
    // Sprite 1 is the background of the current day and sprite 0 the plain one that a claim puts
    // back.
    SetSprite(cell.contentBgImage, Sprite(contentSprites, 1));
}

void DailyAttendanceController::SetContentOfItems() {
    const std::vector<DailyReward>& table = Table();
    const auto length = static_cast<int64_t>(table.size());
    for (int32_t d = 0; d < kDays && d < static_cast<int32_t>(dailyAttendanceUIObjects.size()); ++d) {
        // The table repeats when the weeks run past its end. Cell 3 in week 2 asks for entry 17,
        // which is entry 3 in a table of 14.
        const DailyReward& entry = table[static_cast<size_t>((d + int64_t{kDays} * currentWeek) % length)];
        DailyAttendanceUIObject& cell = dailyAttendanceUIObjects[static_cast<size_t>(d)];
        // GivePrize pays from these stored values, so they are filled for the seventh cell too,
        // before the loop skips its picture and amount.
        cell.containedItem = entry.rewardType;
        cell.amount = entry.rewardAmount;
        // The seventh cell keeps its own picture and shows no amount.
        if (d == kLastDay) continue;
        SetSprite(cell.itemImage, Sprite(itemSprites, static_cast<size_t>(entry.rewardType)));
        SetText(cell.amountText, std::string("X").append(std::to_string(entry.rewardAmount)));
    }
}

bool DailyAttendanceController::IsNewDay() const {
    const engine::DateTime claimed = DataModel::DailyRewardTimer().Value();
    // Day and month: the year is not compared.
    return claimed.Day() != _dateTimeNow.Day() || claimed.Month() != _dateTimeNow.Month();
}

// ---- opening and closing -----------------------------------------------------------------------------

void DailyAttendanceController::ShowMarker() { SetActive(buttonUnlem, !DataModel::HasTakenDailyReward().Value()); }

void DailyAttendanceController::ReportEnd() {
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::DailyReward);
}

void DailyAttendanceController::OnOpenDailyAttendance() {
    // The popup queue waits for a report, so an opening with nothing to show must still send one.
    if (!isDataFetch || !IsNewDay()) {
        ReportEnd();
        return;
    }
    SetLocalizator();
    // A new day makes claiming possible again. The flag is cleared before ShowMarker, which reads
    // it.
    DataModel::HasTakenDailyReward().SetValue(false);
    DailyAttendanceOpenAnimation();
    ShowMarker();
}

// Opens the calendar even when today's reward is taken. The flag is cleared only on a new day, so
// reopening after a claim does not allow a second one.
void DailyAttendanceController::OnOpenDailyAttendanceForced() {
    if (!isDataFetch) return;
    SetLocalizator();
    DailyAttendanceOpenAnimation();
    if (IsNewDay()) {
        DataModel::HasTakenDailyReward().SetValue(false);
        ShowMarker();
    }
}

void DailyAttendanceController::SetLocalizator() {
    SetText(attendanceText, Localizator::Localize(kTitleId, ""));
    const std::string day = Localizator::Localize(kDayTextId, "");
    for (size_t i = 0; i < dailyAttendanceUIObjects.size(); ++i)
        SetText(dailyAttendanceUIObjects[i].dayText, day + " " + std::to_string(i + 1));
}

void DailyAttendanceController::DailyAttendanceOpenAnimation() {
    Popup().SetActive(true);
    engine::Transform* body = content.Get();
    if (body) {
        // A tween left from an earlier opening or closing is ended first, or it would overwrite
        // the scale set next.
        engine::Tweens::Kill(*body);
        body->SetLocalScale(engine::Vector3::zero);
    }
    if (engine::Image* dim = dimImage.Get()) {
        engine::Tweens::Kill(*dim);
        dim->color.a = 0.0f;
        engine::Tweens::Fade(*dim, 1.0f, 0.3f);
        dim->gameObject().SetActive(true);
    }
    const bool newDay = IsNewDay();
    const int32_t today = DataModel::DailyRewardWillGivenRewardID().Value() % kDays;
    // The pointer appears on today's cell only, and only while its reward can still be claimed.
    for (size_t i = 0; i < dailyAttendanceUIObjects.size(); ++i)
        SetActive(dailyAttendanceUIObjects[i].tutorial, newDay && static_cast<int32_t>(i) == today);
    // The delay equals the 0.3 second fade of the dim image, so the body grows once the background
    // is dark.
    if (body) engine::Tweens::Scale(*body, 1.0f, 0.4f).SetDelay(0.3f);
}

void DailyAttendanceController::OnCloseDailyAttendance() {
    GameManager::PlayButtonClick();
    DailyAttendanceCloseAnimation();
}

void DailyAttendanceController::DailyAttendanceCloseAnimation() {
    engine::Ref<DailyAttendanceController> self(this);
    // Runs at the end of the closing sequence and holds a Ref, since the controller may be gone by
    // then.
    auto finish = [self] {
        if (!self) return;
        if (engine::Image* dim = self->dimImage.Get()) dim->gameObject().SetActive(false);
        self->ReportEnd();
        self->Popup().SetActive(false);
    };
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.SetTarget(*this);
    // Each part is optional. With both present the body shrinks for 0.4 seconds and the dim image
    // then fades for 0.3; with neither, the sequence holds just the finishing callback.
    if (engine::Transform* body = content.Get()) {
        engine::Tweens::Kill(*body);
        body->SetLocalScale(engine::Vector3::one * 1.2f);
        sequence.Append(engine::Tweens::Scale(*body, 0.0f, 0.4f));
    }
    if (engine::Image* dim = dimImage.Get()) {
        engine::Tweens::Kill(*dim);
        dim->color.a = 1.0f;
        sequence.Append(engine::Tweens::Fade(*dim, 0.0f, 0.3f));
    }
    sequence.AppendCallback(finish);
}

// ---- claiming ----------------------------------------------------------------------------------------

void DailyAttendanceController::OnItemClicked(int32_t itemId) {
    // This only tells the player why nothing happens; the claim itself is refused by the condition
    // further down.
    if (DataModel::HasTakenDailyReward().Value()) {
        if (InGameNotiManager* toasts = InGameNotiManager::instance())
            toasts->ShowMessage(Localizator::Localize(kClaimedTodayId, ""));
    }
    const bool known = itemId >= 0 && itemId < static_cast<int32_t>(dailyAttendanceUIObjects.size());
    // Only the current, uncollected cell pays, once a day. With a counter of 9 that is item 2, and
    // a tap on another cell or an unknown id only refreshes the marker.
    if (known && !dailyAttendanceUIObjects[static_cast<size_t>(itemId)].isCollected &&
        itemId == DataModel::DailyRewardWillGivenRewardID().Value() % kDays && !DataModel::HasTakenDailyReward().Value())
        ChangeWillGivenReward(itemId);
    ShowMarker();
}

void DailyAttendanceController::ChangeWillGivenReward(int32_t itemId) {
    // The day's mark, its prize, the next day and the time land in one commit.
    engine::SaveBatch oneClaim;
    // The flag is set before the prize is paid, so a further tap is refused from here on.
    DataModel::HasTakenDailyReward().SetValue(true);
    GivePrize(itemId);
    // Stores the time read at the start, the value IsNewDay compares with, so the calendar has no
    // new day after this.
    DataModel::DailyRewardTimer().SetValue(_dateTimeNow);
    DailyAttendanceUIObject& cell = dailyAttendanceUIObjects[static_cast<size_t>(itemId)];
    cell.isCollected = true;
    SetActive(cell.collectedStatePanel, true);
    // The seventh cell has no successor to highlight; the next week's cells are laid out by
    // StartCor.
    if (itemId >= kLastDay) return;
    SetActive(cell.glowAnimation, false);
    SetSprite(cell.contentBgImage, Sprite(contentSprites, 0));
    // The next cell is highlighted ahead of its day, but OnItemClicked refuses it until an opening
    // on a new day clears the flag.
    const auto next = static_cast<size_t>(itemId + 1);
    if (next <= static_cast<size_t>(kLastDay) && next < dailyAttendanceUIObjects.size()) {
        SetActive(dailyAttendanceUIObjects[next].glowAnimation, true);
        SetSprite(dailyAttendanceUIObjects[next].contentBgImage, Sprite(contentSprites, 1));
        ShowMarker();
    }
}

// Pays the cell's reward and moves the counter on. Each call advances it by one, so this must run
// once per claim, and itemId must already be checked against the cell count.
void DailyAttendanceController::GivePrize(int32_t itemId) {
    const DailyAttendanceUIObject& cell = dailyAttendanceUIObjects[static_cast<size_t>(itemId)];
    const RewardType kind = cell.containedItem;
    const bool seventh = itemId >= kLastDay;
    // Gold and diamonds are paid on whichever day they fall, a free tool only on days 1 to 6. The
    // remaining cases reach the last branch, which gives the bundle or a fixed sum of gold.
    if (kind == RewardType::Gold) {
        Fly(goldUFO.Get(), cell.amount, cell.dayText ? &cell.dayText->transform() : nullptr);
        ResourceManager::SetGoldCount(cell.amount, kContext);
    } else if (kind == RewardType::Diamond) {
        Fly(diamondUFO.Get(), cell.amount, cell.itemImage ? &cell.itemImage->transform() : nullptr);
        ResourceManager::SetDiamondCount(cell.amount, kContext);
    } else if (!seventh && IsFreeToolKind(kind)) {
        if (GameManager* game = GameManager::instance()) game->SetButtonState(kind, true);
        else ZeltaLogger::LogWarning("[DailyAttendance] No game manager; the free tool is not granted.", this);
    } else {
        // A tool kind without a free-tool mark (Robocop) on days 1 to 6 is paid as a seventh day.
        if (!seventh)
            ZeltaLogger::LogWarning(fmt::format("[DailyAttendance] Day {} names {}, which has no free tool; it pays as the "
                                                "seventh day does.",
                                                itemId + 1, DailyReward::RewardTypeName(kind)),
                                    this);
        // Both pieces must be owned for the gold to replace the bundle. A player with only the
        // character still gets the bundle, which adds the car.
        const bool ownsBundle = DataModel::InventoryStates().Item(0, kBundleCharacter) && DataModel::InventoryStates().Item(2, kBundleCar);
        if (kind == RewardType::Robocop && !ownsBundle) {
            DataModel::InventoryStates().SetItem(0, kBundleCharacter, true);
            DataModel::InventoryStates().SetItem(2, kBundleCar, true);
            if (InventoryManager* inventory = InventoryManager::instance()) {
                // The pieces are marked as owned before they are selected.
                inventory->OnSelectEvent(0, kBundleCharacter, false);
                inventory->OnSelectEvent(2, kBundleCar, false);
            }
        } else {
            // Pays the fixed seventh-day sum, not the amount stored in the cell.
            Fly(goldUFO.Get(), kSeventhDayGold, cell.dayText ? &cell.dayText->transform() : nullptr);
            ResourceManager::SetGoldCount(kSeventhDayGold, kContext);
        }
    }
    for (const DailyAttendanceUIObject& each : dailyAttendanceUIObjects) SetActive(each.tutorial, false);
    // The counter keeps growing instead of wrapping. Going from 6 to 7 makes cell 0 current, and
    // the next start computes week 1 from it.
    DataModel::DailyRewardWillGivenRewardID().SetValue(DataModel::DailyRewardWillGivenRewardID().Value() + 1);
}

void DailyAttendanceController::UfoCompleted(bool isGold) {
    // The balance was already changed when the prize was given; this brings the main page's
    // matching counter up to date.
    if (MainPageManager* page = MainPageManager::instance()) {
        if (isGold) page->RefreshGold();
        else page->RefreshDiamond();
    }
    // The fly-in hides itself once its counter has popped: hidden here, at the landing, it would
    // leave the counter's landing effect on.
}

// ---- developer commands ------------------------------------------------------------------------------

void DailyAttendanceController::NextDay() { DataModel::DailyRewardTimer().SetValue(_dateTimeNow.AddDays(1)); }

// Logs the kinds held by the cells, not the reward table, so it shows what a claim would read.
// Before StartCor has filled the cells, these are just their initial values.
void DailyAttendanceController::CheckValues() const {
    for (size_t i = 0; i < dailyAttendanceUIObjects.size(); ++i)
        ZeltaLogger::Log(fmt::format("[DailyAttendance] Day {}: {}", i + 1,
                                     DailyReward::RewardTypeName(dailyAttendanceUIObjects[i].containedItem)));
}
