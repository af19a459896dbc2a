/*
 * Draws the state map each time the object is enabled and moves it under the finger. The saved
 * island index decides which locks show, which name is written and where the badge stands. A
 * pointer press records where the finger and the map are, and each drag event works out its target
 * from that pair, so the press has to come first. Closing hands the screen back to the island
 * manager and switches this object off.
 */
#include "liveops/EyaletManager.h"

#include <algorithm>

#include "core/localization/Localizator.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "liveops/IslandManager.h"
#include "persistence/IslandDataModel.h"

namespace IslandSpace {

namespace {

// Pointer pixels over which the map crosses its whole range.
constexpr float kDragSpan = 2000.0f;

void SetShown(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

// Where the map stands: its anchored position on a canvas, else its local position.
engine::Vector3 MapPosition(const engine::Transform& map) {
    if (const auto* rect = engine::RectTransform::Of(map.gameObject()))
        return {rect->anchoredPosition().x, rect->anchoredPosition().y, map.localPosition().z};
    return map.localPosition();
}

}  // namespace

int32_t EyaletManager::islandIndex() const { return ZeltaSDK::IslandDataModel::CurrentIslandIndex().Value(); }

void EyaletManager::OnEnable() { Show(); }

// Runs in one go: the badge, the name's parent and the close button are hidden, the locks set, and
// the three shown again before the name and the badge's place are filled in.
void EyaletManager::Show() {
    _isReady = false;
    _isDown = false;
    auto* badge = hereBadgeTra.Get();
    auto* nameParent = eyaletTxt ? eyaletTxt->transform().parent() : nullptr;
    if (badge) badge->gameObject().SetActive(false);
    if (nameParent) nameParent->gameObject().SetActive(false);
    SetShown(closeBtnObj, false);
    _mapIcComeTwe.Kill();
    const int32_t current = islandIndex();
    // With current at 2, locks 0 to 2 are hidden and those from 3 up are shown.
    for (size_t i = 0; i < eyalets.size(); ++i) SetShown(eyalets[i].lockObj, current < static_cast<int32_t>(i));
    if (nameParent) nameParent->gameObject().SetActive(true);
    if (badge) badge->gameObject().SetActive(true);
    SetShown(closeBtnObj, true);
    // An index outside the list leaves the name and the badge's place as they were.
    if (current >= 0 && static_cast<size_t>(current) < eyalets.size()) {
        const Eyalet& here = eyalets[static_cast<size_t>(current)];
        if (auto* text = eyaletTxt.Get()) text->SetText(here.eyaletNameId >= 0 ? Localizator::Localize(here.eyaletNameId, here.eyaletName) : here.eyaletName);
        // The current state's lock was hidden above, but its transform still marks where the state
        // lies on the map.
        if (auto* lock = here.lockObj.Get(); lock && badge) badge->SetPosition(lock->transform().position());
    }
    _isReady = true;
}

void EyaletManager::CloseEyaletButtonClick() { Hide(); }

void EyaletManager::Hide() {
    if (auto* badge = hereBadgeTra.Get()) badge->gameObject().SetActive(false);
    SetShown(closeBtnObj, false);
    // The island manager's object is activated before it is given its state, and this object goes
    // off last, once the handover is done.
    if (auto* manager = islandManager.Get()) {
        manager->gameObject().SetActive(true);
        manager->SetState(IslandManager::ShowState::MainScene);
    }
    gameObject().SetActive(false);
}

void EyaletManager::OnPointerDown(engine::PointerEventData& eventData) {
    _isDown = true;
    _mouseStartPos = eventData.position;
    if (auto* map = mapParentTra.Get()) _mapStartPos = MapPosition(*map);
}

// The event's own data is not used; the pointer is read from the input instead.
void EyaletManager::OnDrag(engine::PointerEventData&) { OnMouseInputMove(); }

void EyaletManager::OnMouseInputMove() {
    auto* map = mapParentTra.Get();
    if (!map) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    // The offset is taken from the press, not from the last event, so steps don't add up errors.
    // With bounds of -500 and 500, 200 pixels move the target 200 * 1000 / 2000 = 100 units. The
    // min and max keep the clamp's limits in order, which std::clamp requires, even when the
    // bounds are entered the other way round.
    const float tx = std::clamp(_mapStartPos.x + (pointer.x - _mouseStartPos.x) * (maximumX - minimumX) / kDragSpan,
                                std::min(minimumX, maximumX), std::max(minimumX, maximumX));
    const float ty = std::clamp(_mapStartPos.y + (pointer.y - _mouseStartPos.y) * (maximumY - minimumY) / kDragSpan,
                                std::min(minimumY, maximumY), std::max(minimumY, maximumY));
    const engine::Vector3 at = MapPosition(*map);
    const engine::Vector3 target{tx, ty, _mapStartPos.z};
    // Each event covers half of the remaining way: a target 100 units off is approached by 50,
    // then 25, then 12.5.
    const engine::Vector3 next = at + (target - at) * 0.5f;
    if (auto* rect = engine::RectTransform::Of(map->gameObject()))
        rect->SetAnchoredPosition({next.x, next.y});  // the layout keeps anchored positions
    else
        map->SetLocalPosition(next);
}

}  // namespace IslandSpace
