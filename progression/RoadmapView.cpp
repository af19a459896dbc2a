/*
 * Lays a run of consecutive levels over the roadmap's items, with bubbles for coming level types
 * and inventory tabs. OnSetupView drives it: SetLevelDataSyncronize places the bubbles on levels
 * and reads which were seen, then the items get their level, look and unseen bubble, and the
 * scroll and road lines are fitted to the current one. WriteLevelTypeBubbles marks a bubble as
 * seen, saves the list and updates the tab lock.
 */
#include "progression/RoadmapView.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "core/localization/Localizator.h"
#include "core/runtime/BubbleWrap.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/levels/LevelManager.h"
#include "persistence/DataModel.h"
#include "progression/InventoryTabManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;
using Zelta::Game::Level::LevelShowData;

namespace Zelta::Game::Component::Roadmap {

namespace {

constexpr int kTextPlay = 314;

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// A whole decimal number, or an exception as a strict parse gives.
int32_t ParseIndex(const std::string& piece) {
    const std::string text = Trim(piece);
    size_t used = 0;
    const int value = std::stoi(text, &used);
    // std::stoi stops at the first character it can't use, so "12x" would pass as 12 without this
    // check.
    if (used != text.size()) throw std::invalid_argument("not a level index: \"" + piece + "\"");
    return value;
}

bool ParseSeen(const std::string& piece) {
    std::string text = Trim(piece);
    // The list is saved with "True" and "False", so case is dropped before comparing.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::invalid_argument("not a seen flag: \"" + piece + "\"");
}

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The loop runs one step past the end to add the last piece. A text ending in the separator
    // therefore gives an empty last piece, and an empty text gives one empty piece.
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

engine::RectTransform* RectOf(RoadmapItem* item) {
    if (!item) return nullptr;
    if (engine::RectTransform* rect = item->rectTra.Get()) return rect;
    return dynamic_cast<engine::RectTransform*>(&item->transform());
}

}  // namespace

// Searches one full cycle of the level order from the current level on, and returns a level number
// rather than a place in the order. With 5 entries, current level 7 and the type at place 1, k = 4
// gives (7 + 4) % 5 = 1 and the result is 11. The current level itself may match; -1 means the
// order does not hold the type.
int32_t RoadmapView::GetNextMechanicLevelIndex(int32_t levelTypeIndex) const {
    const LevelManager* levels = LevelManager::instance();
    const std::vector<int32_t>& order = levels ? levels->GetLevelOrder() : LevelManager::DefaultLevelOrder();
    const int32_t n = static_cast<int32_t>(order.size());
    const int32_t current = DataModel::CurrentLevel().Value();
    for (int32_t k = 0; k < n; ++k) {
        const int32_t at = ((current + k) % n + n) % n;
        if (order[static_cast<size_t>(at)] == levelTypeIndex) return current + k;
    }
    return -1;
}

bool RoadmapView::GetBubbleState(int32_t index) const {
    for (const auto& entry : _levelBubblePassed)
        if (entry.first == index) return entry.second;
    // A level without a saved mark counts as unseen, so a new bubble shows.
    return false;
}

// The pointer leads into _levelShowDataBubbles and must not be kept past the next
// SetLevelDataSyncronize, which clears it.
const LevelShowData* RoadmapView::BubbleAt(int32_t index) const {
    for (const auto& entry : _levelShowDataBubbles)
        if (entry.first == index) return &entry.second;
    return nullptr;
}

void RoadmapView::ReadLevelTypeBubbles() {
    // Set before parsing, so a text that fails to parse is not read again by
    // WriteLevelTypeBubbles.
    _levelBubblePassedRead = true;
    BubbleWrap::Execute([this] {
        for (const std::string& part : Split(DataModel::LevelTypeBubbleIndex().Value(), ',')) {
            const std::vector<std::string> pieces = Split(part, ':');
            // The saved text ends in a comma, as in "4:True,9:False,", and the empty part after it
            // is skipped here.
            if (pieces.size() != 2) continue;
            AddToDict(ParseIndex(pieces[0]), ParseSeen(pieces[1]), _levelBubblePassed);
        }
    });
}

void RoadmapView::WriteLevelTypeBubbles(int32_t index, bool) {
    BubbleWrap::Execute([this, index] {
        if (!BubbleAt(index)) return;
        // The whole list is written back below, so the saved marks must be loaded first or they
        // would be lost.
        if (!_levelBubblePassedRead) ReadLevelTypeBubbles();
        // The mark goes in before SetSkinTabState, which reads it to decide the lock.
        AddToDict(index, true, _levelBubblePassed);
        std::string text;
        for (const auto& entry : _levelBubblePassed) text += fmt::format("{}:{},", entry.first, entry.second ? "True" : "False");
        DataModel::LevelTypeBubbleIndex().SetValue(text);
        bool applied = false;
        SetSkinTabState(index, applied);
        if (applied)
            if (InventoryTabManager* tabs = inventoryTabManager.Get()) tabs->SetLockedButtons();
    });
}

// Locks the inventory tab a bubble announces while that bubble is unseen, and unlocks it once
// seen. A bubble without a tab changes nothing. `applied` is only ever raised, so a caller can
// pass one flag through many calls and refresh the buttons once at the end.
void RoadmapView::SetSkinTabState(int32_t i, bool& applied) {
    const LevelShowData* bubble = BubbleAt(i);
    if (!bubble) return;
    const int32_t tab = LevelShowData::InventoryTab(bubble->showItem);
    if (tab < 0) return;
    if (InventoryTabManager* tabs = inventoryTabManager.Get()) {
        // The states are read, changed in one slot and written back whole, which keeps the other
        // tabs as they were.
        std::array<bool, 4> locks = tabs->TabLockStates();
        locks[static_cast<size_t>(tab)] = !GetBubbleState(i);
        tabs->SetTabLockStates(locks);
    }
    applied = true;
}

void RoadmapView::ResetBubble() {
    bubbleCounter = 0;
    _isBubbleSetup = false;
}

void RoadmapView::SetLevelDataSyncronize() {
    // After ResetBubble the next two calls rebuild, taking the counter to 1 and then 2; from the
    // third on the lists are kept until another reset.
    if (_isBubbleSetup && bubbleCounter > 1) return;
    _isBubbleSetup = true;
    ++bubbleCounter;
    _levelShowDataBubbles.clear();
    _levelBubblePassed.clear();
    _levelBubblePassedRead = false;
    BubbleWrap::Execute([this] {
        for (const LevelShowData& data : levelShowDatas) {
            const auto item = static_cast<int32_t>(data.showItem);
            // Values below 1000 are level types, searched for in the order from the current level;
            // the others carry a fixed level. A type not found lands on -1, which no item shows.
            const int32_t at = item < 1000 ? GetNextMechanicLevelIndex(item) : data.showLevelIndex;
            AddToDict(at, data, _levelShowDataBubbles);
        }
    });
    ReadLevelTypeBubbles();
}

void RoadmapView::OnSetupView() {
    // The items are collected only while the list is empty; their order decides which level each
    // one shows.
    if (_roadmapItems.empty())
        if (engine::Transform* parent = itemParent.Get())
            for (RoadmapItem* item : parent->gameObject().GetComponentsInChildren<RoadmapItem>(true))
                _roadmapItems.emplace_back(*item);
    SetLevelDataSyncronize();

    const int32_t current = DataModel::CurrentLevel().Value();
    if (!DataModel::FtueMainSceneShow().Value() && current != 0) {
        DataModel::FtueMainSceneShow().SetValue(true);
        AmplitudeManager::SendFTUEEvent(4, "Main Menu", 1, "mainmenu_enter", true);
    }
    // With _showPassedCount 2 and current level 5 the first item shows level 3 and the current one
    // sits in slot 2. At level 1 there are too few passed levels, so the run starts at 0.
    const int32_t first = current >= _showPassedCount ? current - _showPassedCount : 0;
    bool rightAlign = false;
    bool anyLock = false;
    for (size_t i = 0; i < _roadmapItems.size(); ++i) {
        RoadmapItem* item = _roadmapItems[i].Get();
        if (!item) continue;
        const int32_t level = first + static_cast<int32_t>(i);
        if (level == current) _currentItemIndex = static_cast<int32_t>(i);
        if (engine::Animator* anim = item->animator.Get()) anim->SetEnabled(level == current);
        const float scale = level == current ? 1.8f : 1.0f;
        item->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
        if (engine::Image* back = item->backImg.Get())
            back->sprite = level < current ? passedSprite : level == current ? currentSprite : passiveSprite;
        item->levelIndex = level;
        item->itemType = level < current ? ItemType::Passed : level == current ? ItemType::Current : ItemType::Future;
        const LevelShowData* bubble = BubbleAt(level);
        // A bubble already seen is dropped, so the tab call below only meets unseen ones and sets
        // their locks.
        if (bubble && GetBubbleState(level)) bubble = nullptr;
        if (bubble) SetSkinTabState(level, anyLock);
        item->SetLevelTxt(level, bubble, bubble ? bubble->sprite : std::string(), rightAlign);
        // Only a shown bubble switches the side, so successive bubbles alternate however many
        // levels lie between them.
        if (bubble) rightAlign = !rightAlign;
    }
    if (anyLock)
        if (InventoryTabManager* tabs = inventoryTabManager.Get()) tabs->SetLockedButtons();

    RoadmapItem* currentItem = _currentItemIndex < static_cast<int32_t>(_roadmapItems.size())
                                   ? _roadmapItems[static_cast<size_t>(_currentItemIndex)].Get()
                                   : nullptr;
    if (engine::Transform* pattern = currentItemPattern.Get(); pattern && currentItem) {
        // The pattern moves to the new current item and takes on its 1.8 scale: the 67 set below
        // becomes 120.6 in the item's parent.
        pattern->SetParent(&currentItem->transform(), false);
        pattern->SetLocalPosition(engine::Vector3(0.0f, 67.0f, 0.0f));
        pattern->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
    if (engine::UIText* text = currentLevelTxt.Get()) text->SetText(std::to_string(current + 1));
    if (!currentItem) return;

    if (engine::RectTransform* content = contentRect.Get()) {
        const engine::Vector3 at = content->position();
        // Shifts the content by the current item's distance from the wanted height. With the
        // content at 100, the item at 700 and the wanted height 500, the content goes to -100 and
        // an item moving with it ends at 500.
        content->SetPosition(engine::Vector3(at.x, at.y + _currentItemCenterPosY - currentItem->transform().position().y, at.z));
    }
    // A current item was found, so the list is not empty and front and back are valid.
    RoadmapItem* firstItem = _roadmapItems.front().Get();
    RoadmapItem* lastItem = _roadmapItems.back().Get();
    engine::RectTransform* firstRect = RectOf(firstItem);
    if (!firstRect) return;
    const float base = firstRect->anchoredPosition().y;
    for (engine::RectTransform* line : {backLineRect.Get(), frontLineRect.Get()}) {
        if (!line) continue;
        line->SetPosition(firstRect->position());
        // Both lines start at the first item; the front one ends at the current item and the back
        // one at the last. With anchors at 100 and 700 the line is 600 long.
        const engine::RectTransform* upTo = line == frontLineRect.Get() ? RectOf(currentItem) : RectOf(lastItem);
        if (upTo) line->SetSizeDelta({line->sizeDelta().x, upTo->anchoredPosition().y - base});
    }
}

void RoadmapView::OnButtonClickAssign() {
    // A second pass would add another listener to each button, and one tap would then act twice.
    if (assigned_) return;
    assigned_ = true;
    for (const auto& ref : _roadmapItems)
        if (RoadmapItem* item = ref.Get())
            if (engine::Button* button = item->btn.Get()) {
                // The listener holds a reference rather than a raw pointer, so a tap after the
                // item is gone does nothing.
                engine::Ref<RoadmapItem> target(*item);
                button->onClick.AddPersistentListener([target] {
                    if (target) target->OnButtonClick();
                });
            }
}

// The chase flag holds back one opening: the call that finds it set clears it and leaves the
// canvas as it is, and the next call may show the roadmap. At level 0 the roadmap is not opened
// with the flag set or clear.
void RoadmapView::OpenRoadmap() {
    if (engine::RectTransform* area = scrollRect.Get()) area->SetOffsetMin({area->offsetMin().x, -140.0f});
    if (DataModel::CurrentLevel().Value() == 0 && !DataModel::EnteredChaseLevel().Value()) return;
    if (DataModel::EnteredChaseLevel().Value()) {
        DataModel::EnteredChaseLevel().SetValue(false);
        return;
    }
    SetRoadmapCanvas(true);
}

void RoadmapView::OnHide(Zelta::Events::LevelEvents::OnLevelLoadCenter) { SetRoadmapCanvas(false); }

void RoadmapView::OnHideEvent() { SetRoadmapCanvas(false); }

void RoadmapView::SetRoadmapCanvas(bool shown) {
    if (engine::GameObject* canvas = canvasObj.Get()) canvas->SetActive(shown);
}

// Only the current item carries a word; the others show numbers, which need no translation.
void RoadmapView::ReLocalize() {
    if (_currentItemIndex < 0 || _currentItemIndex >= static_cast<int32_t>(_roadmapItems.size())) return;
    if (RoadmapItem* item = _roadmapItems[static_cast<size_t>(_currentItemIndex)].Get())
        if (engine::UIText* text = item->levelTxt.Get()) text->SetText(Localizator::Localize(kTextPlay, "PLAY"));
}

}  // namespace Zelta::Game::Component::Roadmap
