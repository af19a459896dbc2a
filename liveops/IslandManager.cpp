/*
 * Runs the island screen on top of the stored island, area and paid count. A finished area arrives
 * at SetCurrentAreaIndex, which moves to the next area or, past the last one, marks the island
 * complete and calls SetCurrentIslandIndex. Drawing goes from ShowCurrentIsland through
 * SetPagination to ShowIsland, which hands the indices to an IslandController and lets it paint
 * itself. The selected island is separate from the stored one: the arrow buttons move only the
 * selection, and ShowCurrentIsland brings it back. Area counts come from the controllers, so Awake
 * collects their references before it checks the stored progress.
 */
#include "liveops/IslandManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "core/sound/SoundManager.h"
#include "core/timers/TimerUtils.h"
#include "core/utils/HelperHaptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "flow/narrator/CaptainController.h"
#include "liveops/EyaletManager.h"
#include "liveops/HitAreaButton.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace IslandSpace {

using Zelta::Utils::ZeltaLogger;

namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::IslandDataModel;

// The first of a run of text ids: ShowIsland adds the island's index, so island 2 uses 933.
constexpr int32_t kIslandNameId = 931;
constexpr int32_t kGreetingId = 902;
constexpr int32_t kStateMapLineId = 904;
constexpr float kNarratorY = -550.0f;
constexpr float kStateMapNarratorY = -555.0f;
// Past the last island the state stays on its fifth area, whatever the area count.
constexpr int32_t kLastAreaIndex = 4;
// The built-in price of every area of an island, by island (also the stored table's default).
constexpr int32_t kBuiltInPrices[] = {40, 60, 80, 100, 120, 200};
// Used by IslandName when the stored list has no entry for the island.
constexpr const char* kFallbackNames[] = {"Hollywood", "Manhattan", "Las Vegas", "New York", "Texas", "Washington"};

bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

// Tries the stored list, then the built-in names, then the bare index: island 7 with no stored
// name gives "7".
std::string IslandName(int32_t island) {
    const auto& names = DataModel::IslandNames().Value();
    if (names && InRange(island, names->size())) return (*names)[static_cast<size_t>(island)];
    ZeltaLogger::LogWarning(fmt::format("[Island] island {} has no name; the built-in one is sent.", island));
    return InRange(island, std::size(kFallbackNames)) ? kFallbackNames[island] : std::to_string(island);
}

}  // namespace

// ---- properties ---------------------------------------------------------------------------------------

engine::Camera* IslandManager::MainCam() {
    // Looked up again whenever the kept reference is empty, so callers should ask here rather than
    // hold the camera.
    if (!mainCam) mainCam = engine::Camera::main();
    return mainCam.Get();
}

// The progress getters read the data model on every call, so a value changed by SetValue is seen
// at once by the next drawing step.
int32_t IslandManager::currentIslandIndex() const { return IslandDataModel::CurrentIslandIndex().Value(); }
int32_t IslandManager::currentAreaIndex() const { return IslandDataModel::CurrentAreaIndex().Value(); }
int32_t IslandManager::currentAreaPriceGiven() const { return IslandDataModel::CurrentAreaPriceGiven().Value(); }
void IslandManager::SetCurrentAreaPriceGiven(int32_t value) { IslandDataModel::CurrentAreaPriceGiven().SetValue(value); }

// Null when the selection is outside the list or its entry is empty; callers test for it.
IslandController* IslandManager::currentIsland() const {
    return InRange(_selectedIslandIndex, islandControllers.size())
               ? islandControllers[static_cast<size_t>(_selectedIslandIndex)].Get()
               : nullptr;
}

void IslandManager::SetSelectedIslandIndex(int32_t value) {
    _selectedIslandIndex = value;
    // Only a negative area is corrected here; the stored area is taken over by ShowCurrentIsland.
    if (_selectedAreaIndex < 0) _selectedAreaIndex = 0;
}

// Gives the area to show for the selected island. With island 2 stored at area 3, an earlier
// island of five areas gives 4, a later island gives 0, and island 2 itself gives
// _selectedAreaIndex.
int32_t IslandManager::SelectedAreaIndex() const {
    const int32_t current = currentIslandIndex();
    if (_selectedIslandIndex < current) {
        const IslandController* island = currentIsland();
        return (island ? island->TotalAreaCount() : kLastAreaIndex + 1) - 1;
    }
    if (_selectedIslandIndex > current) return 0;
    return _selectedAreaIndex;
}

// Answers for the selected island, not the stored one; a missing list or entry counts as
// incomplete.
bool IslandManager::currentIslandState() const {
    const auto& states = IslandDataModel::IslandState().Value();
    return states && InRange(_selectedIslandIndex, states->size()) && (*states)[static_cast<size_t>(_selectedIslandIndex)];
}

// Writes the flag of the selected island, so it must be called before the selection moves to the
// next one.
void IslandManager::SetCurrentIslandState(bool value) {
    const auto& states = IslandDataModel::IslandState().Value();
    if (!states || !InRange(_selectedIslandIndex, states->size())) {
        ZeltaLogger::LogError(fmt::format("[Island] no complete flag stored for island {}.", _selectedIslandIndex));
        return;
    }
    IslandDataModel::IslandState().SetItem(_selectedIslandIndex, value);
}

bool IslandManager::currentAreaState() const { return GetState(SelectedAreaIndex(), _selectedIslandIndex); }

void IslandManager::SetCurrentAreaState(bool value) {
    const int32_t area = SelectedAreaIndex();
    // The list, the island's row and the area are each checked before the write, because rows may
    // be null or shorter than the island's area count; a failed check is logged and nothing is
    // stored.
    const auto& rows = IslandDataModel::IslandShowState().Value();
    if (!rows || !InRange(_selectedIslandIndex, rows->size()) || !(*rows)[static_cast<size_t>(_selectedIslandIndex)] ||
        !InRange(area, (*rows)[static_cast<size_t>(_selectedIslandIndex)]->size())) {
        ZeltaLogger::LogError(fmt::format("[Island] no revealed flag stored for island {} area {}.", _selectedIslandIndex, area));
        return;
    }
    IslandDataModel::IslandShowState().SetItem(_selectedIslandIndex, area, value);
}

int32_t IslandManager::currentAreaPriceTotal() const { return GetAreaPriceTotal(SelectedAreaIndex(), _selectedIslandIndex); }

engine::Transform* IslandManager::CollectAmountTransform() const {
    auto* holder = collectAmountHolder.Get();
    return holder ? &holder->transform() : nullptr;
}

// Missing data reads as not revealed, so the area is drawn grey unless its progress says it is
// built.
bool IslandManager::GetState(int32_t areaIndex, int32_t islandIndex) const {
    const auto& rows = IslandDataModel::IslandShowState().Value();
    if (!rows || !InRange(islandIndex, rows->size())) return false;
    const auto& row = (*rows)[static_cast<size_t>(islandIndex)];
    return row && InRange(areaIndex, row->size()) && (*row)[static_cast<size_t>(areaIndex)];
}

int32_t IslandManager::GetAreaPriceGiven() const { return currentAreaPriceGiven(); }

// Returns at least 1 whatever is stored, which callers rely on when they divide by it.
int32_t IslandManager::GetAreaPriceTotal(int32_t areaIndex, int32_t islandIndex) const {
    const auto& rows = DataModel::IslandAreaPrices().Value();
    if (rows && InRange(islandIndex, rows->size())) {
        const auto& row = (*rows)[static_cast<size_t>(islandIndex)];
        if (row && InRange(areaIndex, row->size()) && (*row)[static_cast<size_t>(areaIndex)] >= 1)
            return (*row)[static_cast<size_t>(areaIndex)];
    }
    // The built-in price depends on the island alone, and an index past the table takes its last
    // entry: island 9 costs 200 per area.
    const int32_t builtIn = kBuiltInPrices[std::clamp<int32_t>(islandIndex, 0, static_cast<int32_t>(std::size(kBuiltInPrices)) - 1)];
    ZeltaLogger::LogWarning(fmt::format("[Island] the stored price of island {} area {} is missing or below 1; {} is used.",
                                        islandIndex, areaIndex, builtIn));
    return builtIn;
}

// Sums the prices of the areas before the selected one: at area 2 with prices of 40 each it gives
// 80. What is already paid into the selected area is not included.
int32_t IslandManager::GetGivenIslandPrice() const {
    const IslandController* island = currentIsland();
    int32_t sum = 0;
    for (int32_t a = 0; a < SelectedAreaIndex() && island && a < island->TotalAreaCount(); ++a)
        sum += GetAreaPriceTotal(a, _selectedIslandIndex);
    return sum;
}

int32_t IslandManager::GetTotalIslandPrice() const {
    const IslandController* island = currentIsland();
    int32_t sum = 0;
    for (int32_t a = 0; island && a < island->TotalAreaCount(); ++a) sum += GetAreaPriceTotal(a, _selectedIslandIndex);
    return sum;
}

// ---- advancing -------------------------------------------------------------------------------------

void IslandManager::SetCurrentAreaIndex(int32_t value) {
    // The area's index, its paid count and a completed island's next one move together.
    engine::SaveBatch oneAdvance;
    // Read before the write, because the test below compares against it to recognise an advance.
    const int32_t old = currentAreaIndex();
    IslandDataModel::CurrentAreaIndex().SetValue(value);
    _selectedAreaIndex = value;
    // Setting the same or a lower index ends here: no event is sent and the paid count stays.
    if (value <= old) return;
    const IslandController* island = currentIsland();
    const int32_t count = island ? island->TotalAreaCount() : kLastAreaIndex + 1;
    // Sent while the stored island is still the one being built, since IslandEvent reads its index
    // and name. Finishing the third of five areas sends "3/5".
    IslandEvent(fmt::format("{}/{}", value, count));
    // Zeroed before the redraw, which takes the bar fill and the remaining price from this count.
    IslandDataModel::CurrentAreaPriceGiven().SetValue(0);
    if (value < count) {
        ShowCurrentIsland(false);
        if (IslandController* shown = currentIsland()) shown->SetBadgePos();
        SetFakeGiven(0);
        return;
    }
    // The island is complete.
    IslandDataModel::CurrentAreaIndex().SetValue(0);
    // Comes before the island index moves, because SetCurrentIslandIndex also moves the selection
    // this flag is written for.
    SetCurrentIslandState(true);
    SetCurrentIslandIndex(currentIslandIndex() + 1);
    // The selection has moved by now, so this event opens the new island with none of its areas
    // done.
    const IslandController* next = currentIsland();
    IslandEvent(fmt::format("0/{}", next ? next->TotalAreaCount() : kLastAreaIndex + 1));
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::IslandComplete);
    // Read back rather than set to 0, since SetCurrentIslandIndex puts the area on the fifth when
    // no island is left.
    _selectedAreaIndex = currentAreaIndex();
    if (auto* confetti = confettiEffect.Get()) {
        // SetState switches this object off, so it has to be active again before it plays.
        confetti->gameObject().SetActive(true);
        confetti->Play(true);
    }
    AmplitudeManager::SetLevelPropertyCity(currentIslandIndex());
}

// Stores the island and makes it the selection. Only a higher index counts as an advance with its
// effects; an equal or lower one just selects and reports.
void IslandManager::SetCurrentIslandIndex(int32_t value) {
    const int32_t old = currentIslandIndex();
    IslandDataModel::CurrentIslandIndex().SetValue(value);
    if (value > old) {
        const int32_t count = IslandCount();
        if (value > count - 1) {
            // Past the last island the index goes back to it: with six islands, 6 becomes 5. The
            // area index, zeroed by the caller, is then set to the fifth.
            IslandDataModel::CurrentIslandIndex().SetValue(std::max(count - 1, 0));
            IslandDataModel::CurrentAreaIndex().SetValue(kLastAreaIndex);
            engine::Ref<IslandManager> self(this);
            After(2.0f, [self] {
                // The delay and the ad can both outlast this object, so the reference is tested in
                // each callback.
                if (!self) return;
                ZeltaSDK::AdManager::ShowIntersititialAfterEndGame("after_island", [self] {
                    if (self) self->OnCloseButtonClick();
                });
            });
        }
        // Uses the stored index instead of value, which may have been brought back into range
        // above.
        SetSelectedIslandIndex(currentIslandIndex());
        if (_myState == ShowState::SuccessScene) {
            ZeltaSDK::Helper::Vibrate(VibrationType::Success);
            // The selection is already the new island, yet the completed one stays up and bounces
            // for two seconds before ShowCurrentIsland replaces it.
            HideAllIsland(old, true);
            engine::Ref<IslandManager> self(this);
            After(2.0f, [self] {
                if (!self) return;
                self->ShowCurrentIsland(true);
                self->SetFakeGiven(0);
            });
        }
    } else {
        SetSelectedIslandIndex(currentIslandIndex());
    }
    SendIslandUserProperties();
}

// ---- the screen ------------------------------------------------------------------------------------

void IslandManager::Awake() {
    Singleton<IslandManager>::Awake();
    _afterScaleTwe.resize(scaleAfterPassiveMainView.size());
    // Every island knows its areas from the start: the advance counts them before an island is shown.
    for (auto& island : islandControllers)
        if (IslandController* c = island.Get()) c->SetReferences(false);
    // Needs the area counts gathered by the loop above; with empty lists the stored area would be
    // cut to 0.
    ClampStoredProgress();
}

void IslandManager::ClampStoredProgress() {
    // Writes and logs only when the value is out of range, so sound progress is left as stored.
    auto clamp = [](ZeltaSDK::ZeltaInt& stored, int32_t low, int32_t high, const char* what) {
        const int32_t value = stored.Value();
        if (value >= low && value <= high) return;
        const int32_t kept = std::clamp(value, low, high);
        ZeltaLogger::LogError(fmt::format("[Island] the stored {} {} is outside {}..{}; {} is used.", what, value, low, high, kept));
        stored.SetValue(kept);
    };
    // With no islands the upper limit would be -1, below the lower one, which std::clamp does not
    // allow.
    if (islandControllers.empty()) return;
    clamp(IslandDataModel::CurrentIslandIndex(), 0, IslandCount() - 1, "island");
    // The island index has just been brought into range, so it can index the list directly; the
    // area limit depends on this island, hence the order.
    const IslandController* island = islandControllers[static_cast<size_t>(currentIslandIndex())].Get();
    const int32_t areas = island ? island->TotalAreaCount() : kLastAreaIndex + 1;
    clamp(IslandDataModel::CurrentAreaIndex(), 0, std::max(areas - 1, 0), "area");
    // There is no upper limit here, so only a negative count is changed.
    clamp(IslandDataModel::CurrentAreaPriceGiven(), 0, std::numeric_limits<int32_t>::max(), "paid count");
}

void IslandManager::OnOpenIsland() {
    // Taken before SetState, whose redraw prints it. It stays fixed while the screen is open,
    // until the next opening.
    _newComingAmount = DataModel::CurrentBadgeAmount().Value();
    if (auto* t = goldCollectText.Get()) t->SetText(std::to_string(DataModel::IslandBuildingCompleteGoldAmount().Value()));
    if (auto* t = cupCollectText.Get()) t->SetText(std::to_string(DataModel::IslandBuildingCompleteCupAmount().Value()));
    for (const auto& go : openAfterPassiveMainView) Show(go, false);
    _afterScaleTwe.resize(scaleAfterPassiveMainView.size());
    for (size_t i = 0; i < scaleAfterPassiveMainView.size(); ++i) {
        _afterScaleTwe[i].Kill();
        if (auto* go = scaleAfterPassiveMainView[i].Get()) _afterScaleTwe[i] = engine::Tweens::Scale(go->transform(), 0.0f, 0.5f);
    }
    SetState(ShowState::SuccessScene);
    // The greeting is tied to a stored flag, so it plays on the first opening only.
    if (!DataModel::IsCaptainShowedIsland().Value()) {
        Narrate(kGreetingId, CaptainPose::Pointing2, kNarratorY);
        DataModel::IsCaptainShowedIsland().SetValue(true);
    }
}

void IslandManager::SetState(ShowState showState) {
    if (auto* confetti = confettiEffect.Get()) confetti->gameObject().SetActive(false);
    // Kept because the target height further down depends on the state being left, and _myState is
    // overwritten next.
    const ShowState left = _myState;
    _myState = showState;
    _seritSira = 0;
    const float targetY = left == ShowState::PassiveMainScene ? _parentScene_mainpassiveY : _parentScene_mainY;
    // The map and both lists go off first, so a state only has to switch on what it needs.
    if (auto* map = eyaletManager.Get()) map->gameObject().SetActive(false);
    for (const auto& go : afterSuccessObjs) Show(go, false);
    for (const auto& go : afterMainViewObj) Show(go, false);
    switch (showState) {
        case ShowState::MainScene:
            for (const auto& go : afterMainViewObj) Show(go, true);
            break;
        case ShowState::SuccessScene:
            for (const auto& go : afterSuccessObjs) Show(go, true);
            _afterScaleTwe.resize(scaleAfterPassiveMainView.size());
            for (size_t i = 0; i < scaleAfterPassiveMainView.size(); ++i) {
                // A running scale tween would write over the zero, so it is stopped first.
                _afterScaleTwe[i].Kill();
                if (auto* go = scaleAfterPassiveMainView[i].Get()) go->transform().SetLocalScale(engine::Vector3::zero);
            }
            break;
        case ShowState::PassiveMainScene:
            PassMainPage(false);
            break;
    }
    // Needs the new _myState: the arrows, the backdrop list and the counters' places are chosen
    // from it.
    ShowCurrentIsland(false);
    MovePlatformTo(showState == ShowState::PassiveMainScene, true);
    _insideParentTwePos.Kill();
    if (auto* inside = insideParentObj.Get()) _insideParentTwePos = engine::Tweens::LocalMoveY(inside->transform(), targetY, 1.0f);
}

void IslandManager::MovePlatformTo(bool passive, bool animated) {
    engine::Transform& root = transform();
    const engine::Vector3 pos = passive ? _passivePos : _activePos;
    const engine::Vector3 rot = passive ? _passiveRot : _activeRot;
    const engine::Vector3 sca = passive ? _passiveSca : _activeSca;
    // The old tweens are stopped first, or they would pull the platform toward the former place
    // along with the new ones.
    _rootTwePos.Kill();
    _rootTweRot.Kill();
    _rootTweSca.Kill();
    if (!animated) {
        root.SetLocalPosition(pos);
        root.SetLocalScale(sca);
        root.SetLocalEulerAngles(rot);
        return;
    }
    _rootTweRot = engine::Tweens::LocalRotate(root, rot, 0.5f);
    _rootTweSca = engine::Tweens::Scale(root, sca, 0.5f);
    engine::Ref<IslandManager> self(this);
    // Counters are placed from projected screen points, which shift while the platform moves, so
    // they are placed again once it stands still.
    _rootTwePos = engine::Tweens::LocalMove(root, pos, 0.5f).OnComplete([self] {
        if (!self) return;
        if (IslandController* island = self->currentIsland()) island->SetBadgePos();
        // SetBadgePos may just have shown the counters, and the backdrop view does not keep them.
        if (self->_myState == ShowState::PassiveMainScene) self->SetCurrencyTransformActives(false);
    });
}

void IslandManager::PassMainPage(bool fromFullState) {
    // Set before the redraw, so that ShowIsland shows the backdrop list and SetBadgePos uses its
    // fixed spot.
    _myState = ShowState::PassiveMainScene;
    // A caller passing true skips the redraw and gets only the state change and the slide.
    if (!fromFullState) ShowCurrentIsland(false);
    _insideParentTwePos.Kill();
    if (auto* inside = insideParentObj.Get())
        _insideParentTwePos = engine::Tweens::LocalMoveY(inside->transform(), _parentScene_mainpassiveY, 1.0f);
}

void IslandManager::ShowCurrentIsland(bool showAnimation) {
    if (_islandTwes.size() != islandControllers.size()) _islandTwes.resize(islandControllers.size());
    // Both selections go back to the stored progress, which ends any browsing with the arrows.
    _selectedAreaIndex = currentAreaIndex();
    SetSelectedIslandIndex(currentIslandIndex());
    SetPagination(showAnimation);
}

void IslandManager::SetPagination(bool showAnimation) {
    // Arrows show only in MainScene and only where an island lies that way: on the first of six,
    // just the next arrow.
    const bool browsing = _myState == ShowState::MainScene;
    Show(preButtonObj, _selectedIslandIndex > 0 && browsing);
    Show(nextButtonObj, _selectedIslandIndex < IslandCount() - 1 && IslandCount() > 1 && browsing);
    ShowIsland(showAnimation);
}

// Leaves only the given island active; an index outside the list hides them all. The island kept
// need not be the selected one, which the completion bounce uses.
void IslandManager::HideAllIsland(int32_t selected, bool showAnimation) {
    if (_islandTwes.size() != islandControllers.size()) _islandTwes.resize(islandControllers.size());
    for (auto& tween : _islandTwes) tween.Kill();
    for (size_t i = 0; i < islandControllers.size(); ++i) {
        IslandController* island = islandControllers[i].Get();
        if (!island) continue;
        const bool keep = static_cast<int32_t>(i) == selected;
        island->gameObject().SetActive(keep);
        if (keep && showAnimation) {
            // Starts squashed to 0.7 of its height, so the elastic tween back to 1 reads as a
            // bounce.
            island->transform().SetLocalScale({1.0f, 0.7f, 1.0f});
            _islandTwes[i] = engine::Tweens::Scale(island->transform(), 1.0f, 1.0f).SetEase(engine::Ease::OutElastic);
        }
    }
}

void IslandManager::ShowIsland(bool showAnimation) {
    const int32_t selected = _selectedIslandIndex;
    HideAllIsland(selected, showAnimation);
    IslandController* island = currentIsland();
    if (!island) {
        ZeltaLogger::LogError(fmt::format("[Island] the scene has no island {}.", selected));
        return;
    }
    // SetQuickView reads both indices from the controller, so they are handed over before it runs.
    island->SetMyIslandIndex(selected);
    island->SetMyAreaIndex(SelectedAreaIndex());
    island->SetQuickView();
    Show(goEyaletButtonObj, false);
    Show(eyaletCloseBtn, false);
    // The backdrop view keeps its list (with the state-map button) on show.
    if (_myState == ShowState::PassiveMainScene)
        for (const auto& go : openAfterPassiveMainView) Show(go, true);
    // The building counter has meaning only for the island being built, so it is hidden while
    // another one is browsed.
    if (auto* t = buildingCountTxt.Get()) t->gameObject().SetActive(selected == currentIslandIndex());
    _islandGivenPrice = GetGivenIslandPrice();
    _islandTotalPrice = GetTotalIslandPrice();
    if (auto* t = newComingCountTxt.Get()) t->SetText(std::to_string(_newComingAmount));
    // What is still to be paid: a price of 60 with 25 paid shows 35. The paid count belongs to the
    // stored island, and SetBadgePos hides these counters on the others.
    const std::string left = std::to_string(currentAreaPriceTotal() - currentAreaPriceGiven());
    if (auto* t = rightCurrencyCountTxt.Get()) t->SetText(left);
    if (auto* t = leftCurrencyCountTxt.Get()) t->SetText(left);
    if (auto* t = buildingCountTxt.Get()) t->SetText(fmt::format("{}/{}", SelectedAreaIndex() + 1, island->TotalAreaCount()));
    if (auto* t = islandNameTxt.Get()) t->SetText(Localizator::Localize(kIslandNameId + selected, IslandName(selected)));
    SetSerit(showAnimation);
}

// Each call uses the next ribbon in turn and brings it to the front, so the new one covers the one
// before.
void IslandManager::SetSerit(bool showAnimation) {
    if (buyukSeritImgs.empty()) return;
    // Guards against a turn left over from a longer list.
    if (_seritSira < 0 || static_cast<size_t>(_seritSira) >= buyukSeritImgs.size()) _seritSira = 0;
    const size_t turn = static_cast<size_t>(_seritSira);
    // White remains when there is no map or the map has no entry for this island.
    engine::Color colour = engine::Color::white;
    if (auto* map = eyaletManager.Get(); map && InRange(_selectedIslandIndex, map->eyalets.size()))
        colour = map->eyalets[static_cast<size_t>(_selectedIslandIndex)].titleColor;
    if (turn < buyukSeritAnims.size())
        if (auto* anim = buyukSeritAnims[turn].Get()) {
            anim->gameObject().SetActive(true);
            anim->gameObject().SetAsLastSibling();
            if (showAnimation) anim->Play("idle", 0, 0.0f);
        }
    if (auto* img = buyukSeritImgs[turn].Get()) img->color = colour;
    if (turn < kucukSeritImgs.size())
        if (auto* img = kucukSeritImgs[turn].Get()) img->color = colour;
    // Wraps at the number of large ribbons: with two, the turns run 0, 1, 0. The other two lists
    // may be shorter and are checked by index.
    _seritSira = static_cast<int32_t>((turn + 1) % buyukSeritImgs.size());
}

void IslandManager::SetCurrencyTransformActives(bool isActive) {
    // The reward bubble is switched together with the two counters.
    for (engine::Transform* t : {leftCurrencyTra.Get(), rightCurrencyTra.Get(), CollectAmountTransform()})
        if (t) t->gameObject().SetActive(isActive);
}

// ---- buttons ---------------------------------------------------------------------------------------

void IslandManager::OnCloseButtonClick() {
    PassMainPage(false);
    for (const auto& go : openAfterPassiveMainView) Show(go, true);
    _afterScaleTwe.resize(scaleAfterPassiveMainView.size());
    for (size_t i = 0; i < scaleAfterPassiveMainView.size(); ++i) {
        _afterScaleTwe[i].Kill();
        auto* go = scaleAfterPassiveMainView[i].Get();
        if (!go) continue;
        // An object without a stored scale grows back to 1 on each axis.
        const engine::Vector3 to = i < _afterScales.size() ? _afterScales[i] : engine::Vector3::one;
        _afterScaleTwe[i] = engine::Tweens::Scale(go->transform(), to, 0.5f);
    }
}

void IslandManager::OnPreButtonClick() {
    if (_selectedIslandIndex <= 0) return;
    // Moves the selection only; progress is untouched, and the redraw gives an earlier island its
    // finished look.
    SetSelectedIslandIndex(_selectedIslandIndex - 1);
    SetPagination(true);
    if (IslandController* island = currentIsland()) island->SetBadgePos();
}

void IslandManager::OnNextButtonClick() {
    // At the last island nothing happens, so the selection cannot run past the list.
    if (_selectedIslandIndex >= IslandCount() - 1) return;
    SetSelectedIslandIndex(_selectedIslandIndex + 1);
    SetPagination(true);
    if (IslandController* island = currentIsland()) island->SetBadgePos();
}

void IslandManager::OnGoEyaletBtnClick() {
    Show(eyaletCloseBtn, true);
    if (auto* map = eyaletManager.Get()) map->gameObject().SetActive(true);
    if (!DataModel::IsCaptainShowedIslandState().Value()) {
        Narrate(kStateMapLineId, CaptainPose::Victory, kStateMapNarratorY);
        DataModel::IsCaptainShowedIslandState().SetValue(true);
    }
    SetCurrencyTransformActives(false);
    Show(goEyaletButtonObj, false);
    Show(mainCloseBtn, false);
    Show(nextButtonObj, false);
    Show(preButtonObj, false);
    // Hides the platform itself, so it comes after everything else; delays started through After
    // still run.
    gameObject().SetActive(false);
}

void IslandManager::OnCupImageClicked() { Zelta::Events::ZeltaBus::Publish("island.on_go_to_leaderboard"); }

// ---- what the platform shows ---------------------------------------------------------------------------

std::string IslandManager::ViewState() const {
    if (!gameObject().activeInHierarchy()) return "";
    // The island on the platform: the selected one, or the one just completed while it bounces.
    int32_t shownIndex = -1;
    // Looks at which island object is active instead of the selection, because the two differ
    // while a completed island bounces.
    for (size_t i = 0; i < islandControllers.size(); ++i)
        if (const IslandController* c = islandControllers[i].Get(); c && c->gameObject().activeSelf()) shownIndex = static_cast<int32_t>(i);
    if (shownIndex < 0) return "";
    const IslandController& island = *islandControllers[static_cast<size_t>(shownIndex)];
    const int32_t current = currentIslandIndex();
    // Read for the shown island; currentIslandState would answer for the selected one.
    const auto& states = IslandDataModel::IslandState().Value();
    const bool complete = states && InRange(shownIndex, states->size()) && (*states)[static_cast<size_t>(shownIndex)];
    const bool onCurrent = shownIndex == current && island.MyIslandIndex() == current && !complete;
    // An earlier or complete island reports its last area, a later one its first, and the current
    // one the stored area.
    const int32_t areaIndex = shownIndex < current || complete ? island.TotalAreaCount() - 1
                              : shownIndex > current            ? 0
                                                                : currentAreaIndex();
    std::string built, revealed;
    for (int32_t a = 0; a < island.TotalAreaCount(); ++a) {
        // Numbers are written from 1: with area index 2 under way on the current island, "1 2" is
        // listed as built.
        if (complete || shownIndex < current || (shownIndex == current && a < areaIndex))
            built.append(built.empty() ? "" : " ").append(std::to_string(a + 1));
        if (GetState(a, shownIndex)) revealed.append(revealed.empty() ? "" : " ").append(std::to_string(a + 1));
    }
    std::string line = fmt::format("island {} of {}{}, area {}/{}, built: {}, revealed: {}", shownIndex + 1, IslandCount(),
                                   complete ? " (complete)" : "", areaIndex + 1, island.TotalAreaCount(),
                                   built.empty() ? "none" : built, revealed.empty() ? "none" : revealed);
    // Paid count and fill are added only for the island under construction, since the stored count
    // says nothing about the others.
    if (onCurrent && InRange(areaIndex, island.areaControllers.size()))
        if (const AreaController* area = island.areaControllers[static_cast<size_t>(areaIndex)].Get())
            line += fmt::format(", paid {}/{}, building fill {:.2f}", currentAreaPriceGiven(),
                                GetAreaPriceTotal(areaIndex, shownIndex), area->Fill());
    return line;
}

void IslandManager::LateUpdate() {
    auto* text = viewStateTxt.Get();
    if (!text) return;
    std::string line = ViewState();
    // The line is built every frame but the text is set only when it differs from the last one
    // shown.
    if (line == _shownViewState) return;
    _shownViewState = std::move(line);
    text->SetText(_shownViewState);
}

void IslandManager::OnDisable() {
    // The kept line is cleared along with the text; otherwise an unchanged state would look
    // already shown and the text would stay empty.
    _shownViewState.clear();
    if (auto* text = viewStateTxt.Get()) text->SetText("");
}

// ---- services --------------------------------------------------------------------------------------

void IslandManager::SendIslandUserProperties() const {
    const int32_t island = currentIslandIndex();
    // The two keys as the analytics expect them: the index under "name", the name under "number".
    AmplitudeManager::SetUserProperty("current_island_name", island);
    AmplitudeManager::SetUserProperty("current_island_number", IslandName(island));
}

void IslandManager::IslandEvent(const std::string& progress) const {
    // Reports the stored island, whichever one is selected, so the order of calls around an
    // advance decides which island an event names.
    AmplitudeManager::IslandEvent(IslandDataModel::CurrentIslandIndex(), IslandName(currentIslandIndex()), progress);
}

void IslandManager::Narrate(int32_t localID, CaptainPose pose, float posY) {
    if (auto* captain = CaptainController::instance()) captain->SendCaptainMessage(localID, pose, true, posY, 0.0f);
}

// The count lives in HitAreaButton, so this is const here and does nothing when there is no
// button.
void IslandManager::SetFakeGiven(int32_t value) const {
    if (auto* hit = HitAreaButton::instance()) hit->SetFakeGiven(value);
}

// The action may run after this object is gone, so callers capture a Ref and test it instead of
// capturing this.
void IslandManager::After(float seconds, std::function<void()> action) {
    // A delay task rather than a routine: the state map hides the platform, which would end a routine.
    Zelta::Utils::TimerUtils::Delay(seconds)->OnComplete(std::move(action));
}

}  // namespace IslandSpace
