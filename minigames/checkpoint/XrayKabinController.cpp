/*
 * Sets up an x-ray cabin level and answers which stage, resist flag and catalogue entry apply. The
 * stored cabin counter drives both choices through Wrap, so they repeat endlessly as it grows.
 * OnLevelInit resets the score and the panel, hides the catalogue's objects and then hands the
 * stage to the men manager, which runs the level from there.
 */
#include "minigames/checkpoint/XrayKabinController.h"

#include "core/events/ZeltaBus.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinRayEvent.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {
// A function-local static is built on first use, so access does not depend on the order of static
// initialisation.
engine::Ref<XrayKabinController>& Registered() {
    static engine::Ref<XrayKabinController> ref;
    return ref;
}

// Adding n before the second remainder keeps negative values in range: -1 of 3 gives 2, and 7 of 3
// gives 1. The count must not be 0.
size_t Wrap(int32_t value, size_t count) {
    const auto n = static_cast<int64_t>(count);
    return static_cast<size_t>(((static_cast<int64_t>(value) % n) + n) % n);
}
}  // namespace

// The names must stay in the order of the enum, because its value is the index.
const char* ToString(XrayKabinController::FindItem item) {
    static const char* const kNames[XrayKabinController::kFindItemCount] = {
        "Emzik", "HesapMakinesi", "Hamburger", "Ruj",     "Muz",   "Pizza", "Domates",  "Kupa",      "Tren",
        "Yuzuk", "Kilic",         "Balta",     "Bomba",   "Bicak", "Tabanca", "Keles", "ElBombasi", "Testere"};
    const auto i = static_cast<int32_t>(item);
    return i >= 0 && i < XrayKabinController::kFindItemCount ? kNames[i] : "?";
}

XrayKabinController* XrayKabinController::instance() { return Registered().Get(); }

void XrayKabinController::Awake() {
    if (!Registered()) Registered() = engine::Ref<XrayKabinController>(this);
}

const XrayKabinController::Stage* XrayKabinController::SelectedStage() const {
    if (stages.empty()) return nullptr;
    return &stages[Wrap(DataModel::XrayKabinNumber().Value(), stages.size())];
}

// The pattern has ten entries, so cabin 13 reads index 3, which is true.
bool XrayKabinController::SelectedResisterPattern() const {
    return _resisterPatterns[Wrap(DataModel::XrayKabinNumber().Value(), _resisterPatterns.size())];
}

const XrayKabinController::Item* XrayKabinController::GetItem(FindItem itemType) const {
    for (const Item& item : itemSet)
        if (item.itemType == itemType) return &item;
    return nullptr;
}

void XrayKabinController::OnLevelInit() {
    SetGameSuccessPercentage(1.0f);
    // A level played again without being shown anew starts from a clean panel.
    if (kabinUI) kabinUI->ResetPanel();
    Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirport, true);
    // A find shown by the frisk may still be active from an earlier run.
    for (const Item& item : itemSet)
        if (auto* o = item.obj3D.Get()) o->SetActive(false);
    const Stage* stage = SelectedStage();
    if (!stage) {
        engine::Debug::LogError("[XrayKabin] no cabin stages", this);
        return;
    }
    if (menManager) menManager->Init(*stage);
}

void XrayKabinController::OnLevelClose() { Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirport, false); }
