/*
 * Runs the wanted board, where a person's saved state goes from wanted to captured to claimed and
 * the posters are drawn from it. SetWantedArrested stores a capture and shows the popup,
 * Button_OpenPanel redraws the posters before showing them, and OnClaimObject stores the claim,
 * pays the reward and redraws. One person number serves as index into the saved states, as dataID
 * and as position in wantedPeoples, so the three have to agree.
 */
#include "progression/WantedPosterSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/localization/Localizator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/currency/ResourceManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace {

engine::Ref<WantedPosterSystem> g_instance;

void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* o = go.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::UIText>& text, int32_t id) {
    if (auto* t = text.Get()) t->SetText(Localizator::Localize(id, ""));
}

}  // namespace

WantedPosterSystem* WantedPosterSystem::Instance() { return g_instance.Get(); }

void WantedPosterSystem::Awake() {
    // The first board awake stays the instance, and only its own OnDestroy clears it.
    if (!g_instance) g_instance = this;
}

void WantedPosterSystem::OnDestroy() {
    if (g_instance.Get() == this) g_instance = engine::Ref<WantedPosterSystem>();
}

// The names must follow the order of WantedPersonEnum, since the value is used as the index. A
// claim sends the name to analytics; a value out of range gives an empty text.
std::string WantedPosterSystem::PersonName(int32_t value) {
    static const std::array<const char*, kPersonCount> kNames = {
        "Level_ReadPlate_Ulkucudayi", "Level_Xray_HapMan",     "LevelStreetCop_Rostavik",
        "LevelStreetCop_Bodyguard",   "LevelPullOver_Regularman", "LevelStreetCop_lsdMan",
        "LevelStreetCop_Thief",       "Xray_Gorbleton",        "LevelStreetCop_Vardel"};
    return value >= 0 && value < kPersonCount ? kNames[static_cast<size_t>(value)] : "";
}

std::string WantedPosterSystem::ShownName(const WantedPerson& person) {
    return person.personNameID > 0 ? Localizator::Localize(person.personNameID, person.personName) : person.personName;
}

int32_t WantedPosterSystem::State(int32_t person) {
    const auto& states = DataModel::WantedPersonCaptured().Value();
    // A missing list, or one too short for this person, reads as kWanted, so a new save needs no
    // entries. Numbers out of range read the same way.
    if (!states || person < 0 || static_cast<size_t>(person) >= states->size()) return kWanted;
    return (*states)[static_cast<size_t>(person)];
}

void WantedPosterSystem::Init() {
    for (const auto& slot : itemHolders) Show(slot, false);
    FillWantedUIelemsList();
    SetPopupCaptions();
    Show(popupPanel, false);
    Show(exclamationMark, false);
    // One captured person whose reward is still unclaimed is enough to show the mark.
    for (int32_t j = 0; j < kPersonCount; ++j)
        if (State(j) == kCaptured) Show(exclamationMark, true);
}

void WantedPosterSystem::FillWantedUIelemsList() {
    wantedUIElems.clear();
    for (size_t j = 0; j < wantedPeoples.size(); ++j) {
        if (j >= itemHolders.size() || !itemHolders[j]) {
            engine::Debug::LogError(fmt::format("[WantedPosterSystem] wanted person {} has no poster slot.", j), this);
            // Stops instead of skipping the slot, so that wantedUIElems[j] stays the poster of
            // wantedPeoples[j], which UpdateUIElems relies on.
            break;
        }
        engine::GameObject& slot = *itemHolders[j];
        WantedUIElems elems = WantedUIElems::FromSlot(slot);
        slot.SetActive(true);
        const WantedPerson& person = wantedPeoples[j];
        elems.CacheDATA(person.personSprite, ShownName(person), person.personCapturedMoney, person.dataID);
        wantedUIElems.push_back(elems);
    }
}

void WantedPosterSystem::SetPopupCaptions() {
    SetText(popupItem.wantedTextMP, wantedLocalizedID);
    SetText(popupItem.CapturedCaption(), kCapturedCaptionId);
}

void WantedPosterSystem::UpdateUIElems() {
    if (wantedUIElems.empty()) FillWantedUIelemsList();
    Show(exclamationMark, false);
    for (size_t j = 0; j < wantedUIElems.size(); ++j) {
        WantedUIElems& elems = wantedUIElems[j];
        const int32_t state = State(wantedPeoples[j].dataID);
        elems.SetCaptured(state > kWanted);
        // Only kCaptured passes false here; a person still wanted passes true, just like a claimed
        // one.
        elems.SetClaimed(state != kCaptured);
        if (state == kCaptured) Show(exclamationMark, true);
        // The name too, so that a language chosen since the start shows.
        if (auto* name = elems.charNameTextMP.Get()) name->SetText(ShownName(wantedPeoples[j]));
        SetText(elems.wantedTextMP, wantedLocalizedID);
        SetText(elems.rewardTextMP, rewardLocalizedID);
        SetText(elems.ClaimLabel(), kClaimCaptionId);
        SetText(elems.CapturedCaption(), kCapturedCaptionId);
    }
    SetPopupCaptions();
    Show(popupPanel, false);
}

void WantedPosterSystem::SetWantedArrested(WantedPersonEnum wantedPerson) {
    const auto p = static_cast<int32_t>(wantedPerson);
    if (p < 0 || p >= kPersonCount) {
        engine::Debug::LogError(fmt::format("[WantedPosterSystem] {} is not a wanted person.", p), this);
        return;
    }
    // A repeated arrest ends here, so it does not replay the popup or turn a claimed person back
    // into a captured one, whose reward could then be paid again.
    if (State(p) == kCaptured || State(p) == kClaimed) return;
    SetPopupCaptions();
    engine::SaveBatch oneCapture;
    DataModel::WantedPersonCaptured().SetItem(p, kCaptured);
    Show(exclamationMark, true);
    const WantedPerson person = GetFromDataID(p);
    popupItem.CacheDATA(person.personSprite, ShownName(person), person.personCapturedMoney, person.dataID);
    // Off and on again, so that its appearance plays again.
    Show(popupPanel, false);
    Show(popupPanel, true);
}

void WantedPosterSystem::Button_OpenPanel() {
    // Redrawn before the panel shows, so captures and a language change since the last opening
    // appear.
    UpdateUIElems();
    Show(holderPanel, true);
}

void WantedPosterSystem::Button_ClosePanel() {
    GameManager::PlayButtonClick();
    Show(holderPanel, false);
}

void WantedPosterSystem::OnClaimObject(int32_t objectID) {
    // Only a captured person passes: a second tap finds kClaimed and pays nothing.
    if (State(objectID) != kCaptured || objectID < 0 || static_cast<size_t>(objectID) >= wantedPeoples.size()) return;
    // The claimed mark and the gold land together or not at all.
    engine::SaveBatch oneClaim;
    DataModel::WantedPersonCaptured().SetItem(objectID, kClaimed);
    // Asked after the new state is stored, so the last claim counts itself: with eight of nine
    // claimed before, the ninth reports true.
    const bool complete = IsBoardComplete();
    const int32_t reward = wantedPeoples[static_cast<size_t>(objectID)].personCapturedMoney;
    AmplitudeManager::WantedPosterEvent("coin", reward, PersonName(objectID), objectID, complete);
    if (auto* ufo = goldUfo.Get()) {
        // The amount is set before the object is activated, so it is in place when the object
        // comes on.
        ufo->SetRewardAmount(reward);
        ufo->gameObject().SetActive(true);
    }
    ResourceManager::SetGoldCount(reward, "wanted_poster");
    if (auto* page = MainPageManager::instance()) page->RefreshGold();
    // Reads the new state, so the exclamation mark goes out unless another reward is waiting.
    UpdateUIElems();
}

bool WantedPosterSystem::IsBoardComplete() {
    // A person still wanted or only captured keeps the board incomplete.
    for (int32_t j = 0; j < kPersonCount; ++j)
        if (State(j) != kClaimed) return false;
    return true;
}

// Searches by dataID, not by position. An id that no entry carries gives a default person with
// empty texts and a reward of 0, so the caller has no null to handle.
WantedPerson WantedPosterSystem::GetFromDataID(int32_t id) const {
    const auto found = std::find_if(wantedPeoples.begin(), wantedPeoples.end(),
                                    [id](const WantedPerson& p) { return p.dataID == id; });
    return found != wantedPeoples.end() ? *found : WantedPerson{};
}
