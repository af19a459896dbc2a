#include "progression/RankManager.h"

#include <algorithm>
#include <cmath>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/device/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "persistence/DataModel.h"
#include "progression/RankRoadItem.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/attribution/AppsFlyerManager.h"

namespace {

using ZeltaSDK::DataModel;
using Zelta::Events::ZeltaBus;

// Where the current rank's row comes to rest: this share of the screen height above the bottom.
constexpr float kRowRestShare = 900.0f / 2960.0f;

const RankManager::RankData& At(const std::vector<RankManager::RankData>& ranks, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(ranks.size()))
        throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    return ranks[static_cast<size_t>(index)];
}

// The rank at the stored index, or null when the table has no such rank.
const RankManager::RankData* StoredRank(const std::vector<RankManager::RankData>& ranks) {
    const int32_t index = DataModel::RankIndex().Value();
    if (index < 0 || index >= static_cast<int32_t>(ranks.size())) return nullptr;
    return &ranks[static_cast<size_t>(index)];
}

// Places a UI element's pivot at a world point (z kept). Moved through its anchored position, as a
// rectangle's local position follows its anchors at every layout pass.
void MoveTo(engine::RectTransform& rect, float x, float y) {
    const engine::Vector3 now = rect.position();
    engine::Vector3 delta{x - now.x, y - now.y, 0.0f};
    if (const engine::Transform* parent = rect.parent())
        delta = parent->InverseTransformPoint({x, y, now.z}) - parent->InverseTransformPoint(now);
    rect.SetAnchoredPosition(rect.anchoredPosition() + engine::Vector2{delta.x, delta.y});
}

}  // namespace

const RankManager::RankData& RankManager::CurrentRank() const { return At(rankData, DataModel::RankIndex().Value()); }

const RankManager::RankData& RankManager::NextRank() const {
    const int32_t last = static_cast<int32_t>(rankData.size()) - 1;
    return At(rankData, std::min(DataModel::RankIndex().Value() + 1, last));
}

const RankManager::RankData& RankManager::OldRank() const {
    return At(rankData, std::max(DataModel::RankIndex().Value() - 1, 0));
}

void RankManager::OnEnable() {
    ZeltaBus::Subscribe("ReLocalize", this, &RankManager::ReLocalize);
    ReLocalize();
}

void RankManager::OnDisable() { ZeltaBus::Unsubscribe("ReLocalize", this, &RankManager::ReLocalize); }

void RankManager::ReLocalize() {
    engine::UIText* text = rankName.Get();
    // Before the language is loaded there is nothing to show; its load relocalises everything.
    if (!text || !Localizator::isLoaded) return;
    if (const RankData* rank = StoredRank(rankData)) text->SetText(Localizator::Localize(rank->localID, ""));
}

void RankManager::SetRankIndex() {
    const int32_t before = DataModel::RankIndex().Value();
    const int64_t xp = DataModel::XP().Value();
    _youIndex = 0;
    for (size_t i = 0; i < rankData.size(); ++i)
        if (xp >= rankData[i].xpToActivate) _youIndex = static_cast<int32_t>(i);
    DataModel::RankIndex().SetValue(_youIndex);
    ReLocalize();
    if (_youIndex == before || rankData.empty()) return;
    // Also after a demotion, with the lower rank's name.
    const std::string& name = CurrentRank().name;
    AmplitudeManager::SetUserProperty("user_rank", name);
    AmplitudeManager::RankUpEvent(name);
    if (AppsFlyerManager* attribution = AppsFlyerManager::instance()) attribution->SendReachedRankEvent(name);
}

void RankManager::GiveRankGifts(bool fromCheck) {
    for (size_t i = 0; i < rankData.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        const bool reached = DataModel::XP().Value() >= rankData[i].xpToActivate;
        const RankData& rank = rankData[i];
        if (reached && fromCheck) onCheckEvent.Invoke(rank.gifts, index);
        if (RankRoadItem* row = rank.item.Get())
            row->Init(rank.icon, rank.name, rank.localID, rank.gifts, index == _youIndex, reached);
    }
}

void RankManager::ReduceRank() {
    if (rankData.empty()) {
        Zelta::Utils::ZeltaLogger::LogError("RankManager: the rank table is empty; nothing to demote.", this);
        return;
    }
    // A stored index outside the table is taken as the nearest rank.
    const int32_t stored = DataModel::RankIndex().Value();
    const int32_t left = std::clamp(stored, 0, static_cast<int32_t>(rankData.size()) - 1);
    if (left != stored) DataModel::RankIndex().SetValue(left);
    DataModel::XP().SetValue(OldRank().xpToActivate);
    // Written through: a restart before the next grant must still find the left rank's gifts due.
    const ZeltaSDK::Array<bool>& given = DataModel::RankGiftVerilenler().Value();
    if (given && left < static_cast<int32_t>(given->size())) DataModel::RankGiftVerilenler().SetItem(left, false);
    SetRankIndex();
    ReLocalize();
}

void RankManager::OnShow() {
    StopCoroutine(_scrollRoutine);
    _scrollRoutine = StartCoroutine(ScrollRoutine(engine::Ref<RankManager>(this)));
}

engine::Routine RankManager::ScrollRoutine(engine::Ref<RankManager> self) {
    co_await engine::NextFrame{};
    if (!self) co_return;
    if (!self->_isArranged) self->MeasureCanvas();
    self->SetRankIndex();
    self->GiveRankGifts(false);
    self->ArrangePage();
}

void RankManager::MeasureCanvas() {
    engine::RectTransform* marker = sizeIdentifier.Get();
    if (!marker) return;
    // Anchored at the top-left corner, the marker's anchored position spans the reference canvas.
    const engine::Vector3 local = marker->localPosition();
    marker->SetAnchorMin({0.0f, 1.0f});
    marker->SetAnchorMax({0.0f, 1.0f});
    const engine::Vector3 moved = marker->localPosition();
    marker->SetAnchoredPosition(marker->anchoredPosition() + engine::Vector2{local.x - moved.x, local.y - moved.y});
    const engine::Vector2 span = marker->anchoredPosition();
    _lastWidth = std::fabs(span.x);
    _lastHeight = std::fabs(span.y);
    _isArranged = true;
}

void RankManager::ArrangePage() {
    engine::RectTransform* content = contentRectTra.Get();
    if (!content || rankData.empty() || _youIndex < 0 || _youIndex >= static_cast<int32_t>(rankData.size())) return;
    const RankRoadItem* current = rankData[static_cast<size_t>(_youIndex)].item.Get();
    if (!current) return;
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const float x = content->position().x;
    MoveTo(*content, x, screenHeight);
    const float rowY = current->transform().position().y;
    // The list never scrolls below its top.
    MoveTo(*content, x, std::max(screenHeight, screenHeight * kRowRestShare - rowY + screenHeight));

    const engine::Vector3 currentRow = current->transform().position();
    if (engine::RectTransform* particle = selectedParticle.Get()) {
        const engine::Image* badge = current->rankImg.Get();
        MoveTo(*particle, badge ? badge->transform().position().x : currentRow.x, currentRow.y);
    }
    engine::RectTransform* line = greenLine.Get();
    const RankRoadItem* first = rankData.front().item.Get();
    if (!line || !first || screenHeight <= 0.0f) return;
    const float firstY = first->transform().position().y;
    MoveTo(*line, line->position().x, firstY);
    // From the first rank to the current one, in canvas units.
    line->SetSizeDelta({(currentRow.y - firstY) * _lastHeight / screenHeight, line->sizeDelta().y});
}
