/*
 * Fills a pool of rows with the ranks around the player's place and lays the player's own item
 * over the row of that place. Init picks the league or global board, reads the player's score and
 * place, fills the rows and the player's item, then hands over to a coroutine that waits for the
 * layout before PlaceYou moves the item. While the object is inactive, that last step is kept as
 * pending values and OnEnable runs it. The previous rank and cups decide whether the item rises or
 * simply appears. The end of placement leads to the reward check, which relies on the league place
 * and countdown that Init set earlier.
 */
#include "progression/LeadSetter.h"

#include <algorithm>

#include "core/localization/Localizator.h"
#include "core/ui/CountdownManager.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "persistence/DataModel.h"
#include "progression/AvatarManager.h"
#include "progression/LeadItem.h"

using ZeltaSDK::DataModel;

namespace {

// An index outside the list is clamped to its ends: with 5 sprites, 9 gives sprite 4 and -1 gives
// sprite 0. Null comes back without a manager or with an empty list, and the caller then uses an
// empty picture name.
const std::string* PictureAt(const AvatarManager* avatars, bool avatar, int32_t index) {
    if (!avatars) return nullptr;
    const auto& sprites = avatar ? avatars->AvatarSprites() : avatars->FrameSprites();
    if (sprites.empty()) return nullptr;
    return &sprites[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(sprites.size()) - 1))];
}

// The anchored position that puts `rect` at the world point, its parent's scale taken into account.
engine::Vector2 AnchoredAt(const engine::RectTransform& rect, engine::Vector3 world) {
    const engine::Vector3 delta = world - rect.position();
    const engine::Transform* parent = rect.parent();
    // World distance is divided by the parent's scale: 100 world units under a scale of 0.5 become
    // 200 anchored units. A scale of zero counts as 1, so that the division stays finite.
    const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one;
    const float sx = scale.x != 0.0f ? scale.x : 1.0f;
    const float sy = scale.y != 0.0f ? scale.y : 1.0f;
    return rect.anchoredPosition() + engine::Vector2(delta.x / sx, delta.y / sy);
}

void Rebuild(const engine::Ref<engine::RectTransform>& rect) {
    if (engine::RectTransform* r = rect.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*r);
}

}  // namespace

void LeadSetter::Awake() {
    // A pool size set in the editor is kept; otherwise the number of pooled rows is used.
    // FirstRank and PlaceYou both depend on it to agree on the middle of the list.
    if (poolSize <= 0) poolSize = static_cast<int32_t>(leadPool.size());
    leagueDataHandler = std::make_unique<LeagueDataHandler>();
    globalDataHandler = std::make_unique<GlobalDataHandler>();
}

void LeadSetter::Start() { Global(); }

// Makes the handler on first use, so a button press that comes before Awake or Start still gets
// one.
GlobalDataHandler& LeadSetter::Global() {
    if (!globalDataHandler) globalDataHandler = std::make_unique<GlobalDataHandler>();
    // Made when the view starts; a view asked for rows before that reads the file then.
    if (!globalDataHandler->IsInitialized()) globalDataHandler->Initialize(leadManager.Get(), avatarManager.Get());
    return *globalDataHandler;
}

void LeadSetter::OnEnable() {
    if (!hasPendingInit) return;
    // Cleared before placing, so that enabling the object again does not repeat the same
    // placement.
    hasPendingInit = false;
    StartPlacing(pendingRank, pendingAnimate);
}

// Puts the place in the middle of the pool, except near the top. With 11 rows, place 1990 starts
// at 1985, while place 3 would start at -2 and so starts at 1.
int32_t LeadSetter::FirstRank(int32_t place) const { return std::max(1, place - poolSize / 2); }

// With fromLeadManager the countdown is left alone and the item does not rise. Without
// fromButtonChange the view falls back to the league board.
void LeadSetter::Init(bool fromLeadManager, bool fromButtonChange) {
    // A rise still running would go on moving the item while this call places it anew.
    if (LeadItem* you = youLeadItem.Get()) engine::Tweens::Kill(you->gameObject().transform());
    if (engine::GameObject* completed = completedObj.Get()) completed->SetActive(false);
    LeadManager* manager = leadManager.Get();
    const int32_t which = DataModel::WhichLig().Value();
    // A league index outside the list gives no current league. The pointer leads into the
    // manager's own vector, so it holds only as long as that vector is not resized.
    currentLeague = manager && which >= 0 && which < static_cast<int32_t>(manager->leagues.size())
                        ? &manager->leagues[static_cast<size_t>(which)]
                        : nullptr;

    if (!fromLeadManager && manager) {
        // The remaining time must be worked out before the getters below read it, and the
        // countdown must be up to date before CheckReward asks whether it has ended.
        manager->SetLeagueTime();
        if (CountdownManager* countdown = countdownManager.Get()) {
            countdown->SetTime(manager->KalanHours(), manager->KalanMinutes(), manager->KalanSeconds());
            if (manager->LigBitti()) countdown->EndIt(true);
            else countdown->StartCountdown();
        }
    }
    if (!fromButtonChange) isGlobalMode = false;

    int32_t value = 0;
    int32_t place = 0;
    if (isGlobalMode) {
        value = GlobalDataHandler::PlayerScore();
        place = GlobalDataHandler::GlobalPlace(value);
    } else {
        value = DataModel::CurrentCupsAmount().Value();
        place = LeadManager::LeaguePlace(value, DataModel::IslandBuildingCompleteCupAmount().Value());
        // Stored because CheckReward and the league button read the place from the data model, not
        // from this call.
        DataModel::LigSiram().SetValue(place);
    }
    currentCupAmount = value;
    // Zero stands for no earlier view. Taking over the present values makes the comparison below
    // find no change, so a first view does not animate.
    if (previousRank == 0) previousRank = place;
    if (previousCupAmount == 0) previousCupAmount = value;

    SetupBackgroundList(place);
    SetupYouItem(place);

    // The league board compares cups and the global board compares places. In the league, 120 cups
    // after 100 make the item rise even if the place stayed the same.
    const bool animate = !fromLeadManager && (isGlobalMode ? place != previousRank : currentCupAmount != previousCupAmount);
    if (engine::UIText* title = leaderboardText.Get())
        title->SetText(isGlobalMode ? Localizator::Localize(kTextGlobalTitle, "GLOBAL LEADERBOARD")
                                    : Localizator::Localize(kTextLeagueTitle, "LEAGUE LEADERBOARD"));

    if (gameObject().activeInHierarchy()) {
        StartPlacing(place, animate);
    } else {
        // A later Init overwrites these, so enabling the object places the item for the latest
        // call.
        pendingRank = place;
        pendingAnimate = animate;
        hasPendingInit = true;
    }
}

// The rank serves as both index and rank number. In league mode without a manager the row keeps
// what it showed before.
void LeadSetter::SetRow(LeadItem& row, int32_t rank, bool isYou) {
    if (isGlobalMode) {
        SetGlobalLeadItem(row, rank, rank, 0, isYou);
    } else if (LeadManager* manager = leadManager.Get()) {
        manager->SetLeadItem(row, rank, rank, 0, isYou);
    }
}

void LeadSetter::SetupBackgroundList(int32_t targetCenterRank) {
    const int32_t first = FirstRank(targetCenterRank);
    for (size_t i = 0; i < leadPool.size(); ++i) {
        LeadItem* row = leadPool[i].Get();
        if (!row) continue;
        const int32_t rank = first + static_cast<int32_t>(i);
        SetRow(*row, rank, false);
        row->CloseYou();
        // The row at the player's own place is hidden because the player's item is laid over it.
        if (rank == targetCenterRank) row->SetVisibility(false);
    }
}

void LeadSetter::SetupYouItem(int32_t currentRank) {
    LeadItem* you = youLeadItem.Get();
    if (!you) return;
    // A rise that was cut short can leave the item larger than its normal size.
    you->gameObject().transform().SetLocalScale(engine::Vector3::one);
    SetRow(*you, currentRank, true);
}

// The score argument is ignored: the player's score comes from the global handler and a bot's from
// its record.
void LeadSetter::SetGlobalLeadItem(LeadItem& row, int32_t index, int32_t rankNum, int32_t /*score*/, bool isYou) {
    const AvatarManager* avatars = avatarManager.Get();
    std::string name;
    int32_t score = 0;
    int32_t avatar = 0;
    int32_t frame = 0;
    int32_t rankNumber = rankNum;
    const int32_t playerScore = GlobalDataHandler::PlayerScore();
    if (isYou) {
        name = LeadManager::PlayerName();
        score = playerScore;
        avatar = DataModel::AvatarIndex().Value();
        frame = DataModel::FrameIndex().Value();
        // The player's item shows the rank kept in the data model rather than the one passed in.
        rankNumber = DataModel::RankIndex().Value();
    } else {
        const GlobalDataHandler::GlobalBotData bot = Global().GetBotData(rankNum, leadManager.Get());
        name = bot.nickName;
        avatar = bot.avatarIndex;
        frame = bot.frameIndex;
        score = bot.value;
        // A bot value of 0 counts as no score, and one is worked out from the rank and the
        // player's score instead.
        if (score == 0) score = GlobalDataHandler::FallbackScore(rankNum, playerScore);
    }
    const std::string* avatarPicture = PictureAt(avatars, true, avatar);
    const std::string* framePicture = PictureAt(avatars, false, frame);
    row.Init(std::max(0, index), avatarPicture ? *avatarPicture : std::string(), framePicture ? *framePicture : std::string(),
             name, rankNumber, score, isYou, rankSprite, true);
}

void LeadSetter::StartPlacing(int32_t place, bool animate) {
    // A new view replaces one still being placed.
    if (placing) StopCoroutine(placing);
    placing = StartCoroutine(PlaceRoutine(engine::Ref<LeadSetter>(this), place, animate));
}

engine::Routine LeadSetter::PlaceRoutine(engine::Ref<LeadSetter> self, int32_t place, bool animate) {
    // The reference is looked up anew on both sides of the wait, since the view may be gone by the
    // end of the frame.
    if (LeadSetter* setter = self.Get()) Rebuild(setter->listContainer);
    co_await engine::WaitForEndOfFrame{};
    if (LeadSetter* setter = self.Get()) setter->PlaceYou(place, animate);
}

void LeadSetter::PlaceYou(int32_t place, bool animate) {
    LeadItem* you = youLeadItem.Get();
    // Without a pool or a player's item there is nothing to move, but the reward check and the
    // remembered place must still follow.
    if (poolSize <= 0 || !you) {
        FinishPlacing();
        previousRank = place;
        previousCupAmount = currentCupAmount;
        return;
    }
    // This is the pool index of the player's place. With 11 rows, place 1990 gives 1990 - 1985 =
    // 5, and place 3 gives 3 - 1 = 2.
    const int32_t k = std::clamp(place - FirstRank(place), 0, poolSize - 1);
    if (engine::RectTransform* list = listContainer.Get()) {
        // The list returns to its resting height and is laid out again before the row's world
        // position is read below; otherwise the item would aim at a stale spot.
        list->SetAnchoredPosition({list->anchoredPosition().x, kListY});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    }
    LeadItem* row = static_cast<size_t>(k) < leadPool.size() ? leadPool[static_cast<size_t>(k)].Get() : nullptr;
    engine::RectTransform* youRect = you->Rect();
    if (!row || !youRect || !row->Rect()) {
        FinishPlacing();
        previousRank = place;
        previousCupAmount = currentCupAmount;
        return;
    }
    row->SetVisibility(false);
    const engine::RectTransform& rowRect = *row->Rect();
    const engine::Vector3 target = rowRect.position();
    // Pivot, anchors and size are matched before the target is converted, because AnchoredAt works
    // from the item's present position. With both anchors at one point, the size delta is the
    // item's full size.
    youRect->SetPivot(rowRect.pivot());
    youRect->SetAnchorMin({0.5f, 0.5f});
    youRect->SetAnchorMax({0.5f, 0.5f});
    youRect->SetSizeDelta(rowRect.rect().size());
    engine::Transform& youTransform = you->gameObject().transform();
    // A UI element sits where its anchored position says: the world target becomes one.
    const engine::Vector2 targetAnchored = AnchoredAt(*youRect, target);
    if (!animate) {
        youRect->SetAnchoredPosition(targetAnchored);
        FinishPlacing();
    } else {
        // The gap is twice the distance between the first two rows, or 240 when the pool has no
        // such pair.
        float gap = 240.0f;
        if (leadPool.size() >= 2 && leadPool[0] && leadPool[1])
            gap = 2.0f * std::abs(leadPool[0]->gameObject().transform().position().y -
                                  leadPool[1]->gameObject().transform().position().y);
        float lastY = target.y;
        if (LeadItem* last = leadPool.back().Get()) lastY = last->gameObject().transform().position().y;
        // The item starts 500 below its target, but no lower than one gap below the last row. With
        // the target at 600, the last row at 400 and a gap of 200, it starts at max(100, 200) =
        // 200.
        const float startY = std::max(target.y - 500.0f, lastY - gap);
        youRect->SetAnchoredPosition(AnchoredAt(*youRect, {target.x, startY, target.z}));
        youTransform.SetLocalScale(engine::Vector3::one * 1.05f);
        engine::Tweens::Scale(youTransform, 1.0f, animationDuration).SetEase(animEase);
        engine::Ref<LeadSetter> self(this);
        // The reward check waits for the rise to end. The callback holds a reference rather than a
        // bare pointer, because the view may be destroyed during the tween.
        engine::Tweens::AnchorPos(*youRect, targetAnchored, animationDuration).SetEase(animEase).OnComplete([self] {
            if (LeadSetter* setter = self.Get()) {
                setter->onAnimationEnd.Invoke();
                setter->FinishPlacing();
            }
        });
    }
    // Remembered when the rise starts, so an Init that comes during it compares against this
    // place.
    previousRank = place;
    previousCupAmount = currentCupAmount;
}

void LeadSetter::FinishPlacing() { CheckReward(); }

void LeadSetter::CheckReward() {
    if (isGlobalMode) return;
    LeadManager* manager = leadManager.Get();
    const CountdownManager* countdown = countdownManager.Get();
    if (!manager || !countdown) return;
    // The reward needs a place from 1 to 100 and a countdown that has run out.
    if (DataModel::LigSiram().Value() > LeadManager::kRewardPlaces || !countdown->IsItCompleted()) return;
    // Cleared when the reward moves on to the next league: a league pays once.
    if (!DataModel::IsLeaderboardSet().Value()) return;
    manager->ShowRewardPopup();
}

void LeadSetter::OnChangeLocalGlobalPressed(int32_t buttonID) {
    for (engine::Image* image : {leaugeButtonImage.Get(), globalButtonImage.Get()}) {
        if (!image) continue;
        // A shake still running is finished first and the scale set back to one, so that quick
        // presses do not build on a distorted size.
        engine::Tweens::Complete(image->gameObject().transform());
        image->gameObject().transform().SetLocalScale(engine::Vector3::one);
    }
    const bool global = buttonID != 0;
    engine::Image* shown = global ? globalButtonImage.Get() : leaugeButtonImage.Get();
    engine::Image* hidden = global ? leaugeButtonImage.Get() : globalButtonImage.Get();
    if (shown) shown->color.a = 1.0f;
    if (hidden) hidden->color.a = 0.0f;
    // Only a button the player sees shakes: the page's own show (still hidden then) leaves the shared
    // random stream, which the shake draws from, alone.
    if (shown && shown->gameObject().activeInHierarchy()) {
        engine::Transform& t = shown->gameObject().transform();
        engine::Ref<engine::Image> shownRef(shown);
        engine::Tweens::ShakeScale(t, 0.2f, 0.35f, 10, 90.0f, true).OnComplete([shownRef] {
            if (engine::Image* image = shownRef.Get()) image->gameObject().transform().SetLocalScale(engine::Vector3::one);
        });
    }
    isGlobalMode = global;
    if (global) {
        // Sets what Init will compare with. For the league these are the very cups Init reads
        // next, so switching to that board does not make the item rise.
        previousRank = Global().GetPlayerRank(GlobalDataHandler::PlayerScore());
    } else {
        previousRank = DataModel::LigSiram().Value();
        previousCupAmount = DataModel::CurrentCupsAmount().Value();
    }
    Init(false, true);
}
