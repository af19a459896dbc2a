/*
 * Adds an item's reward to the owned stock and steps through the popup pair that reports to a
 * waiting caller. UnlockItem swaps the reward popup for the unlock popup; the end of the animation
 * or the close button then answers through InvokeResponse. The popup steps do not touch the stock,
 * which changes in AddItem alone.
 */
#include "progression/ItemUnlocker.h"

#include <fmt/format.h>

#include <array>

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/scene/SceneManager.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {

engine::Ref<ItemUnlocker> g_instance;

void Show(const engine::Ref<engine::GameObject>& go, bool active) {
    if (auto* o = go.Get()) o->SetActive(active);
}

}  // namespace

ItemUnlocker* ItemUnlocker::Instance() { return g_instance.Get(); }

void ItemUnlocker::Awake() {
    if (g_instance) return;
    g_instance = this;
    if (!gameObject().transform().parent()) engine::DontDestroyOnLoad(gameObject());
}

void ItemUnlocker::OnDestroy() {
    // A later unlocker that never became the instance must not clear the first one's reference.
    if (g_instance.Get() == this) g_instance = engine::Ref<ItemUnlocker>();
}

void ItemUnlocker::AddItem(GameItemType type) {
    const auto index = static_cast<int32_t>(type);
    const auto& stock = DataModel::OwnedGameItems().Value();
    // The item list and the stock can each be shorter than nine, so both sizes are checked before
    // indexing. With 2 owned and a rewardCount of 3, SetItem stores 5.
    if (index < 0 || index >= kItemCount || static_cast<size_t>(index) >= items.size() || !stock ||
        static_cast<size_t>(index) >= stock->size()) {
        engine::Debug::LogError(fmt::format("[ItemUnlocker] {} is not a game item; nothing is added.", index), this);
        return;
    }
    DataModel::OwnedGameItems().SetItem(index, (*stock)[static_cast<size_t>(index)] + items[index].rewardCount);
}

std::string ItemUnlocker::GetItemName(GameItemType type) {
    static const std::array<const char*, kItemCount> kNames = {
        "motorcycle", "helicopter", "tazer", "dog", "pepper_spray", "detector", "spike", "car_tow", "car_plate"};
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < kItemCount ? kNames[static_cast<size_t>(index)] : "";
}

void ItemUnlocker::UnlockItem() {
    Show(rewardPopup, false);
    Show(unlockPopup, true);
}

void ItemUnlocker::OnUnlockItemAnimComplete() {
    InvokeResponse(true);
    Show(unlockPopup, false);
}

void ItemUnlocker::OnCloseButtonClick() {
    InvokeResponse(false);
    Show(rewardPopup, false);
}

void ItemUnlocker::InvokeResponse(bool value) {
    // Cleared before the call, so an answer that opens the pair again waits for its own answer.
    auto answer = std::move(response);
    // A moved-from std::function is not guaranteed to be empty, hence the explicit reset.
    response = nullptr;
    if (answer) answer(value);
}
