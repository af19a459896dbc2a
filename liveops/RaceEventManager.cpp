/*
 * Carries a race from offer to payout through three stored flags: started, joined and finished.
 * Showing the offer starts the clock, and joining draws the bots' finishing times. Refreshes then
 * compare those times with the elapsed seconds and move the bars, and the ranking reads bars and
 * level counts to decide whether the race is over. Collecting the result clears the flags and
 * advances RaceIndex, which also selects the next race's bot pattern.
 */
#include "liveops/RaceEventManager.h"

#include <algorithm>
#include <numeric>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "liveops/RaceCountdown.h"
#include "persistence/DataModel.h"
#include "persistence/RaceEventDataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace RaceEvent {

namespace {

using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::RaceEventDataModel;

constexpr int32_t kStarterTextId = 916;
constexpr int32_t kRaceTextId = 917;
constexpr int32_t kClaimTextId = 62;
constexpr int32_t kLevelTextId = 947;
// Has to stay above 2 and outside _goldRewardAmounts: RankAndShow takes an index over 2 as a lost
// race, and GiveReward refuses one without a prize.
constexpr int32_t kNotPlaced = 10;
// The starter panel's no-thanks button shows a moment after the panel, so the offer is read first.
constexpr float kNoThanksDelay = 1.5f;

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

std::string WithCount(int32_t id, const char* fallback, int32_t count) {
    std::string text = Localizator::Localize(id, fallback);
    const std::string number = std::to_string(count);
    // Replaces each XX and resumes behind the inserted digits: "LEVEL XX" with 7 becomes "LEVEL
    // 7". A text without XX is returned as it is.
    for (size_t at = text.find("XX"); at != std::string::npos; at = text.find("XX", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

// At least 1: it divides the paces and the bars.
int32_t Aimed() {
    const int32_t aimed = RaceEventDataModel::AimedLevelCount().Value();
    if (aimed >= 1) return aimed;
    ZeltaLogger::LogWarning("[Race] AimedLevelCount " + std::to_string(aimed) + " is below 1; 1 is used.");
    return 1;
}

std::vector<std::vector<int32_t>> Rows(const ZeltaSDK::Array2D<int32_t>& table) {
    std::vector<std::vector<int32_t>> rows;
    if (!table) return rows;
    // A null row becomes an empty one instead of being dropped, because row numbers are racer
    // slots and the later rows would shift.
    for (const auto& row : *table) rows.push_back(row ? *row : std::vector<int32_t>());
    return rows;
}

int32_t CurrentIndexOf(size_t slot) {
    const auto& current = RaceEventDataModel::BotCurrentIndex().Value();
    return current && slot < current->size() ? (*current)[slot] : 0;
}

// The reference is taken by value because the routine outlives the call that starts it, and it is
// tested again after the wait since the object may be gone by then.
engine::Routine ShowAfter(engine::Ref<engine::GameObject> object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (object) object->SetActive(true);
}

}  // namespace

bool RaceEventManager::InRace() {
    // A finished race whose result waits is still this race until it is collected: offering a new
    // one then would throw the result away.
    return RaceEventDataModel::IsJoinedRace().Value() &&
           (RaceEventDataModel::RaceEventStarted().Value() || RaceEventDataModel::RaceEventFinished().Value());
}

// ---- offer, start, join ---------------------------------------------------------------------------------

bool RaceEventManager::ShowStarterPanel() {
    // Holds back only the very first offer. With a CheckCount of 3, wins 1 and 2 leave the panel
    // closed and the third lets it open. Once a race has started or RaceIndex has moved on, the
    // counter no longer matters.
    const bool beforeFirstOffer = !RaceEventDataModel::RaceEventStarted().Value() &&
                                  RaceEventDataModel::RaceIndex().Value() == 0 &&
                                  RaceEventDataModel::CheckCurrentCount().Value() < RaceEventDataModel::CheckCount().Value();
    if (InRace() || beforeFirstOffer) return false;
    // The race clock starts here, at the offer, so time spent on the starter panel counts towards
    // the race. An offer that was not joined is started afresh the next time.
    PrepareRace();
    SetPanelTexts();
    Show(noThanksBtnObj, false);
    Show(starterPanel, true);
    if (noThanksBtnObj && gameObject().activeInHierarchy())
        _noThanksCor = StartCoroutine(ShowAfter(noThanksBtnObj, kNoThanksDelay));
    return true;
}

void RaceEventManager::HideStarterPanel() {
    StopNoThanks();
    Show(starterPanel, false);
}

void RaceEventManager::StopNoThanks() {
    // A delayed show left from an earlier opening would reveal the button too soon on the next
    // one. Clearing the handle keeps a later call from stopping a routine that has already been
    // dealt with.
    if (_noThanksCor) StopCoroutine(_noThanksCor);
    _noThanksCor = engine::Coroutine();
}

void RaceEventManager::PrepareRace() {
    StopNoThanks();
    StartRace();
}

void RaceEventManager::StartRace() {
    // Groups the writes below until the function returns, so a crash cannot leave a half-reset
    // race in the save.
    engine::SaveBatch oneStart;
    RaceEventDataModel::PlayedLevelCount().SetValue(0);
    RaceEventDataModel::CheckCurrentCount().SetValue(0);
    RaceEventDataModel::IsJoinedRace().SetValue(false);
    RaceEventDataModel::RaceEventStarted().SetValue(true);
    RaceEventDataModel::RaceEventFinished().SetValue(false);
    RaceEventDataModel::IsRewardTaken().SetValue(false);
    // The zero point for both the countdown and the bots' finishing times.
    RaceEventDataModel::RaceLastEnterTime().SetValue(engine::DateTime::Now());
    // Comes last because it reads back the flags and the start time set above.
    Init();
}

void RaceEventManager::OnStartBtnClick() {
    // The join is stored before the play action runs; from then on InRace is true, and a
    // ShowStarterPanel call on the way to the level returns false.
    ProcessStartRace();
    if (MainPageManager* page = MainPageManager::instance()) page->OnPlayAction();
    GameManager::PlayButtonClick();
}

// Declining changes no flag. The race stays started but not joined, a state that Update,
// CheckFinishers and OnCountdownComplete all ignore.
void RaceEventManager::OnNoThanksBtnClick() {
    GameManager::PlayButtonClick();
    if (MainPageManager* page = MainPageManager::instance()) page->OnPlayAction();
}

void RaceEventManager::ProcessStartRace() {
    engine::SaveBatch oneJoin;
    // Runs before the join flag is set. After StartRace that flag is false, so the CheckFinishers
    // call at the end of CreateBotValues returns without ranking.
    CreateBotValues();
    RaceEventDataModel::IsJoinedRace().SetValue(true);
    Show(mainRaceBtnObj, true);
}

void RaceEventManager::Init() {
    // Both result panels begin closed; only RankAndShow opens them.
    Show(failPanel, false);
    Show(claimPanel, false);
    if (UFOItem* ufo = goldUFO.Get()) ufo->gameObject().SetActive(false);
    const bool started = RaceEventDataModel::RaceEventStarted().Value();
    const bool finished = RaceEventDataModel::RaceEventFinished().Value();
    const bool joined = RaceEventDataModel::IsJoinedRace().Value();
    if (started) {
        if (finished) {
            StopCountdown();
        } else if (RaceCountdown* countdown = raceCountdown.Get()) {
            // Recomputed from the stored start on each Init, so time spent outside the game is
            // counted. A race that is already overdue completes through the countdown's event.
            countdown->CalculateTime(RaceEventDataModel::RaceLastEnterTime().Value());
            countdown->StartCountdown();
        }
    } else {
        StopCountdown();
    }
    // A result that waits (also one the countdown ended) shows its rows and its badge after a
    // restart as it did before.
    if (started || (joined && finished)) {
        SetYou();
        SetRaceSliderValues(true);
        SetMedalsAndTxts();
    }
    // The flags were read before the refresh above. A race that ends during that refresh gets its
    // badge from RankAndShow instead.
    if (joined && finished) Show(unlem, true);
    Show(mainRaceBtnObj, joined && (started || finished));
}

void RaceEventManager::SetYou() {
    const int32_t you = RaceEventDataModel::YouIndex().Value();
    for (size_t i = 0; i < racers.size(); ++i) {
        Racer& racer = racers[i];
        racer.isYou = static_cast<int32_t>(i) == you;
        Show(racer.youObj, racer.isYou);
        // The player's progress comes from PlayedLevelCount, a bot's from the stored
        // BotCurrentIndex, which counts as 0 when the slot has no entry.
        racer.currentLevelIndex = racer.isYou ? RaceEventDataModel::PlayedLevelCount().Value() : CurrentIndexOf(i);
    }
}

// Draws a rising list of finishing times for each slot, in seconds since the race started, one per
// level. The times are saved, so later refreshes only compare them with the clock and the bots'
// results do not depend on the game running.
void RaceEventManager::CreateBotValues() {
    const int32_t aimed = Aimed();
    const int32_t total = raceCountdown ? raceCountdown->TotalSeconds() : 0;
    // Upper limits in seconds for one level. With 5 levels to finish, a fast one takes at most 600
    // / 5 = 120 s and a medium one 360 s; a slow one takes a fifth of the race length.
    const int32_t fast = 600 / aimed;
    const int32_t medium = 1800 / aimed;
    const int32_t slow = total / aimed;

    const auto patterns = Rows(RaceEventDataModel::BotCharacters().Value());
    std::vector<int32_t> pattern;
    if (!patterns.empty()) {
        const int32_t count = static_cast<int32_t>(patterns.size());
        const int32_t raceIndex = RaceEventDataModel::RaceIndex().Value();
        // The double modulo keeps the index in range for negative values too: with 4 patterns, 5
        // gives 1 and -1 gives 3.
        pattern = patterns[static_cast<size_t>(((raceIndex % count) + count) % count)];
    }
    if (pattern.empty()) {
        ZeltaLogger::LogWarning("[Race] BotCharacters has no pattern for this race; every level is fast.");
        pattern = {0};
    }
    std::vector<int32_t> steps;
    for (int32_t k = 0; k < aimed; ++k) {
        // A short pattern repeats: {0, 2} over 5 levels gives fast, slow, fast, slow, fast. Values
        // other than 0 and 1 count as slow.
        const int32_t pace = pattern[static_cast<size_t>(k) % pattern.size()];
        steps.push_back(pace == 0 ? fast : pace == 1 ? medium : slow);
    }

    auto table = std::make_shared<std::vector<ZeltaSDK::Array<int32_t>>>();
    // The player's slot gets a row too, although SetRaceSliderValues skips its times, so that row
    // numbers and slots stay equal.
    for (Racer& racer : racers) {
        racer.twe.Kill();
        SetBar(racer, 0.0f);
        Show(racer.youObj, false);
        racer.isYou = false;
        racer.currentLevelIndex = 0;
        auto times = std::make_shared<std::vector<int32_t>>();
        int32_t running = 0;
        for (int32_t j = 0; j < aimed; ++j) {
            const int32_t step = steps[static_cast<size_t>(j % aimed)];
            // A level takes between 66% and 100% of its limit, so a 120 s step gives 79 to 120
            // whole seconds.
            const float drawn = engine::Random::Range(0.66f * static_cast<float>(step), static_cast<float>(step));
            running += static_cast<int32_t>(drawn);
            // No time lies beyond the race's end. Capping the running sum also keeps the list from
            // ever falling, which the counting loop in SetRaceSliderValues relies on.
            if (running >= total) running = total;
            times->push_back(running);
        }
        table->push_back(times);
    }
    if (!racers.empty()) {
        racers[0].isYou = true;
        Show(racers[0].youObj, true);
    }
    RaceEventDataModel::YouIndex().SetValue(0);
    RaceEventDataModel::BotAimValues().SetValue(table);
    RaceEventDataModel::BotCurrentIndex().SetValue(std::make_shared<std::vector<int32_t>>(racers.size(), 0));
    // Makes the first Update after the join refresh the bars at once instead of waiting a full
    // interval.
    _elapsedTime = _duration;
    SetMedalsAndTxts();
}

// ---- progress ---------------------------------------------------------------------------------------------

void RaceEventManager::Update() {
    if (!RaceEventDataModel::RaceEventStarted().Value() || !RaceEventDataModel::IsJoinedRace().Value() ||
        RaceEventDataModel::RaceEventFinished().Value())
        return;
    // Counted in fixed steps per frame: the bots' progress itself follows the wall clock.
    _elapsedTime += engine::Time::fixedDeltaTime();
    // With a fixed step of 0.02 s and a _duration of 1, a refresh comes about every 50 frames,
    // whatever the frame rate.
    if (_elapsedTime < _duration) return;
    _elapsedTime = 0.0f;
    SetRaceSliderValues(false);
}

// Brings all racers up to the present. With fromInit set, bots without new progress are redrawn as
// well, which is needed when the sliders do not yet show the stored state.
void RaceEventManager::SetRaceSliderValues(bool fromInit) {
    const double since = (engine::DateTime::Now() - RaceEventDataModel::RaceLastEnterTime().Value()).TotalSeconds();
    const int64_t elapsed = static_cast<int64_t>(since);
    const int32_t aimed = Aimed();
    const int32_t you = RaceEventDataModel::YouIndex().Value();
    const auto rows = Rows(RaceEventDataModel::BotAimValues().Value());
    auto& current = RaceEventDataModel::BotCurrentIndex();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= racers.size()) {
            ZeltaLogger::LogWarning("[Race] BotAimValues has more rows than the panel has racers.", this);
            break;
        }
        Racer& racer = racers[i];
        if (static_cast<int32_t>(i) == you) {
            const int32_t played = RaceEventDataModel::PlayedLevelCount().Value();
            current.SetItem(static_cast<int32_t>(i), played);
            racer.currentLevelIndex = played;
            SetBar(racer, static_cast<float>(played) / static_cast<float>(aimed));
            continue;
        }
        // Counting resumes from the stored value, so a bot never loses levels even if the device
        // clock is set back. With times 95, 190 and 300, one level stored and 200 s elapsed, the
        // loop passes 190, stops at 300 and yields 2.
        const int32_t before = CurrentIndexOf(i);
        int32_t done = before;
        const auto& times = rows[i];
        while (done < static_cast<int32_t>(times.size()) && times[static_cast<size_t>(done)] <= elapsed) ++done;
        if (done == before && !fromInit) continue;
        current.SetItem(static_cast<int32_t>(i), done);
        racer.currentLevelIndex = done;
        // A tween still running would keep writing its old target over the new value.
        racer.twe.Kill();
        const float value = static_cast<float>(done) / static_cast<float>(aimed);
        // While the panel is visible the finish check waits for OnSliderComplete, because the
        // ranking sorts by what the bars show. Hidden bars jump to their value and can be checked
        // immediately.
        if (RacePanelShown()) {
            TweenBar(i, value);
        } else {
            SetBar(racer, value);
            CheckFinishers(false);
        }
    }
}

void RaceEventManager::TweenBar(size_t slot, float value) {
    Racer& racer = racers[slot];
    engine::Slider* slider = racer.slider.Get();
    if (!slider) return;
    engine::Ref<RaceEventManager> self(this);
    // The manager may be destroyed while the bar is moving, so the callback holds a reference and
    // tests it rather than using a bare this.
    racer.twe = engine::Tweens::Value(*slider, value, 1.0f).OnComplete([self] {
        if (self) self->OnSliderComplete();
    });
}

void RaceEventManager::SetBar(Racer& racer, float value) {
    if (engine::Slider* slider = racer.slider.Get()) slider->SetValue(value);
}

bool RaceEventManager::RacePanelShown() const {
    const engine::GameObject* panel = racePanel.Get();
    return panel && panel->activeInHierarchy();
}

void RaceEventManager::IncreaseCurrentCount() {
    // Before joining, a win counts towards the first offer; after joining, it counts as race
    // progress.
    if (!RaceEventDataModel::IsJoinedRace().Value()) {
        auto& count = RaceEventDataModel::CheckCurrentCount();
        count.SetValue(count.Value() + 1);
        return;
    }
    auto& played = RaceEventDataModel::PlayedLevelCount();
    played.SetValue(played.Value() + 1);
    const int32_t you = RaceEventDataModel::YouIndex().Value();
    if (you >= 0) RaceEventDataModel::BotCurrentIndex().SetItem(you, played.Value());
    if (you >= 0 && static_cast<size_t>(you) < racers.size()) {
        Racer& racer = racers[static_cast<size_t>(you)];
        racer.currentLevelIndex = played.Value();
        SetBar(racer, static_cast<float>(played.Value()) / static_cast<float>(Aimed()));
    }
    // The win may be the one that reaches the goal: with 5 levels to finish, the fifth fills the
    // bar to 1.0 and ends the race here.
    CheckFinishers(false);
}

void RaceEventManager::SetMedalsAndTxts() {
    for (Racer& racer : racers)
        if (engine::UIText* text = racer.levelTxt.Get()) text->SetText(WithCount(kLevelTextId, "LEVEL XX", racer.currentLevelIndex));
    CheckFinishers(false);
}

// ---- the finish -------------------------------------------------------------------------------------------

void RaceEventManager::CheckFinishers(bool fromCountdownEnd) {
    // Lets a race be decided once: after RankAndShow has set the finished flag, later refreshes no
    // longer get past this test.
    if (!RaceEventDataModel::IsJoinedRace().Value() || !RaceEventDataModel::RaceEventStarted().Value() ||
        RaceEventDataModel::RaceEventFinished().Value())
        return;
    RankAndShow(fromCountdownEnd, false);
}

// Skips the tests of CheckFinishers, so the ranking also runs for a race already marked finished.
// Only this path reports a loss, which keeps background refreshes from sending the event.
void RaceEventManager::CheckFinisherOnButton(bool fromCountdownEnd) { RankAndShow(fromCountdownEnd, true); }

bool RaceEventManager::RankAndShow(bool fromCountdownEnd, bool report) {
    const int32_t aimed = Aimed();
    const int32_t you = RaceEventDataModel::YouIndex().Value();
    std::vector<size_t> order(racers.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Racers are ordered by the visible bar, not by currentLevelIndex; a racer without a slider
    // ranks as 0.
    auto shown = [this](size_t slot) {
        const engine::Slider* slider = racers[slot].slider.Get();
        return slider ? slider->value() : 0.0f;
    };
    // Stable: on equal bars the lower slot (the player's, slot 0) comes first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return shown(a) > shown(b); });

    _yourIndex = kNotPlaced;
    int32_t finished = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        const size_t slot = order[p];
        // Until time runs out, only racers at the goal count as placed. At the countdown's end
        // everyone does: with bars at 1.0, 0.4 for the player and 0.2 for the rest, the player
        // gets index 1, the second prize of 1000.
        if (racers[slot].currentLevelIndex < aimed && !fromCountdownEnd) continue;
        ++finished;
        if (static_cast<int32_t>(slot) == you) _yourIndex = static_cast<int32_t>(p);
    }
    // Three racers at the goal end the race even without the player, whose index then stays at
    // kNotPlaced and leads to the fail panel.
    const bool over = finished >= 3 || _yourIndex != kNotPlaced || fromCountdownEnd;
    Show(unlem, over);
    Show(failPanel, false);
    Show(claimPanel, false);
    if (!over) return false;

    // Stopped before the result is stored, so the countdown cannot run out on a race that is
    // already decided.
    StopCountdown();
    RaceEventDataModel::RaceEventFinished().SetValue(true);
    if (_yourIndex > 2) {
        Show(failPanel, true);
        // Places are reported from 1, while _yourIndex counts from 0.
        if (report) AmplitudeManager::RaceEvents("fail", 0, _yourIndex + 1);
        return true;
    }
    Show(claimPanel, true);
    if (engine::GameObject* claim = claimPanel.Get()) {
        const Racer* player = you >= 0 && static_cast<size_t>(you) < racers.size() ? &racers[static_cast<size_t>(you)] : nullptr;
        if (player && player->slider) {
            engine::Vector3 at = claim->transform().position();
            // Only the height is taken from the player's row, so the claim panel lines up with it
            // and keeps its own horizontal position.
            at.y = player->slider->gameObject().transform().position().y;
            claim->transform().SetPosition(at);
        }
    }
    // From 0 to 2 here, since higher values returned above. A sprite list that is too short leaves
    // the picture as it was.
    const size_t place = static_cast<size_t>(_yourIndex);
    if (engine::Image* chest = rewardChestImg.Get(); chest && place < chestSprites.size()) chest->sprite = chestSprites[place];
    if (engine::Image* medal = rewardMedalImg.Get(); medal && place < medalSprites.size()) medal->sprite = medalSprites[place];
    return true;
}

void RaceEventManager::OnCountdownComplete() {
    if (!RaceEventDataModel::IsJoinedRace().Value() || !RaceEventDataModel::RaceEventStarted().Value()) return;
    // Has to come before the started flag is cleared, because CheckFinishers ignores a race that
    // is not started. The finished flag it sets keeps InRace true until the result is collected.
    CheckFinishers(true);
    RaceEventDataModel::RaceEventStarted().SetValue(false);
}

void RaceEventManager::StopCountdown() {
    if (RaceCountdown* countdown = raceCountdown.Get()) countdown->StopCountdown();
}

// ---- collecting the result ----------------------------------------------------------------------------------

void RaceEventManager::GiveReward() {
    // Once per won race: the panel's button is the only way here, and only a placed finish pays.
    if (!RaceEventDataModel::IsJoinedRace().Value() || !RaceEventDataModel::RaceEventFinished().Value() ||
        _yourIndex < 0 || static_cast<size_t>(_yourIndex) >= _goldRewardAmounts.size()) {
        // _yourIndex is not saved and begins at 10, so after a restart a claim ends here until a
        // ranking has given the player a place.
        ZeltaLogger::LogWarning("[Race] No placed result to claim.", this);
        return;
    }
    // The prize and the race's end land together: a crash between them would pay the race again.
    engine::SaveBatch oneClaim;
    auto& index = RaceEventDataModel::RaceIndex();
    // Selects the next bot pattern and, being above 0 from now on, lifts the win count required
    // before the first offer.
    index.SetValue(index.Value() + 1);
    const int32_t amount = _goldRewardAmounts[static_cast<size_t>(_yourIndex)];
    ResourceManager::SetGoldCount(amount, "race_event_reward");
    AmplitudeManager::RaceEvents("coin", amount, _yourIndex + 1);
    if (UFOItem* ufo = goldUFO.Get()) {
        // Amount and position are set before the object is activated, so anything it runs on
        // activation already finds them.
        ufo->SetRewardAmount(amount);
        if (const engine::GameObject* claim = claimPanel.Get())
            if (const auto* rect = claim->GetComponent<engine::RectTransform>()) ufo->showPos = rect->anchoredPosition();
        ufo->gameObject().SetActive(true);
    }
    RaceEventDataModel::RaceEventStarted().SetValue(false);
    RaceEventDataModel::RaceEventFinished().SetValue(false);
    // With the join flag down, a second press on the claim button fails the test at the top and
    // pays nothing.
    RaceEventDataModel::IsJoinedRace().SetValue(false);
    HideRacePanel();
    Show(mainRaceBtnObj, false);
}

void RaceEventManager::OnFailOkBtnClick() {
    // Keeps a second press from advancing RaceIndex twice. The race is closed as in GiveReward,
    // but without a prize.
    if (!RaceEventDataModel::IsJoinedRace().Value()) return;
    engine::SaveBatch oneClose;
    auto& index = RaceEventDataModel::RaceIndex();
    index.SetValue(index.Value() + 1);
    RaceEventDataModel::RaceEventStarted().SetValue(false);
    RaceEventDataModel::RaceEventFinished().SetValue(false);
    RaceEventDataModel::IsJoinedRace().SetValue(false);
    HideRacePanel();
    Show(mainRaceBtnObj, false);
}

void RaceEventManager::OnUFOEnd() {
    if (MainPageManager* page = MainPageManager::instance()) page->RefreshGold();
}

// ---- panels -------------------------------------------------------------------------------------------------

void RaceEventManager::SetPanelTexts() {
    const int32_t aimed = RaceEventDataModel::AimedLevelCount().Value();
    if (engine::UIText* t = starterInfoTxt.Get()) t->SetText(WithCount(kStarterTextId, "Finish XX levels first!", aimed));
    if (engine::UIText* t = raceInfoTxt.Get()) t->SetText(WithCount(kRaceTextId, "Finish XX levels first!", aimed));
    if (engine::UIText* t = claimInfoText.Get()) t->SetText(Localizator::Localize(kClaimTextId, "CLAIM"));
}

void RaceEventManager::OnMainRaceBtnClick() {
    GameManager::PlayButtonClick();
    if (engine::Image* picture = playerCurrentPanelImage.Get(); picture && !profileSprites.empty()) {
        const int32_t selected = ZeltaSDK::DataModel::SelectedCharacter().Value();
        // An unknown character only logs a warning and keeps the previous picture; the panel still
        // opens.
        if (selected >= 0 && static_cast<size_t>(selected) < profileSprites.size())
            picture->sprite = profileSprites[static_cast<size_t>(selected)];
        else
            ZeltaLogger::LogWarning("[Race] No profile picture for character " + std::to_string(selected) + ".", this);
    }
    // Levels and bars are refreshed first, because the ranking that follows reads both.
    ShowRacePanel();
    CheckFinisherOnButton(false);
}

void RaceEventManager::ShowRacePanel() {
    SetPanelTexts();
    // Done while the panel is still hidden, so the bars jump to the present state instead of
    // sliding there after opening.
    SetRaceSliderValues(true);
    SetMedalsAndTxts();
    Show(racePanel, true);
}

void RaceEventManager::OnRaceCloseBtnClick() {
    GameManager::PlayButtonClick();
    HideRacePanel();
}

// Changes visibility only. A running race goes on, and later refreshes set the bars directly.
void RaceEventManager::HideRacePanel() { Show(racePanel, false); }

}  // namespace RaceEvent
