/*
 * Pays a reached rank's gifts, hands their totals to the main page's bars, queues the ceremony and
 * then sets the rank's flag. RankManager raises the event for every reached rank at each check, so
 * the flag is what stops a second payment. ReduceRank clears the flag of the rank it leaves, and
 * climbing back pays that rank again.
 */
#include "progression/RankDataManager.h"

#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/currency/ResourceManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "persistence/DataModel.h"
#include "progression/InventoryDataManager.h"

namespace {

using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

constexpr const char* kContext = "user_rank_ui";

void Show(UFOItem* item) {
    if (item) item->gameObject().SetActive(true);
}

}  // namespace

void RankDataManager::OnOpenEvent(const std::vector<RankManager::Gift>& gifts, int32_t index) {
    const ZeltaSDK::Array<bool>& given = DataModel::RankGiftVerilenler().Value();
    // Without a flag to keep, the gifts would come again at every check.
    if (!given || index < 0 || index >= static_cast<int32_t>(given->size())) {
        ZeltaLogger::LogError("[RankRoad] Rank " + std::to_string(index) +
                                  " has no entry in RankGiftVerilenler; its gifts are not given.",
                              this);
        return;
    }
    if ((*given)[static_cast<size_t>(index)]) return;

    // The gifts, the ceremony owed and the rank's flag: one commit.
    engine::SaveBatch oneGrant;
    // These totals feed only the bars. Gifts of 500 gold, 300 gold and 5 diamonds make three
    // currency calls, but one fly-in of 800 and one of 5.
    int32_t gold = 0;
    int32_t diamonds = 0;
    for (const RankManager::Gift& gift : gifts) {
        switch (gift.giftType) {
            case RankRoadEnums::GiftType::Gold:
                ResourceManager::SetGoldCount(gift.amount, kContext);
                gold += gift.amount;
                break;
            case RankRoadEnums::GiftType::Diamond:
                ResourceManager::SetDiamondCount(gift.amount, kContext);
                diamonds += gift.amount;
                break;
            case RankRoadEnums::GiftType::SkinChar:
            case RankRoadEnums::GiftType::SkinDog:
            case RankRoadEnums::GiftType::SkinCar:
                // The skin type is passed as its distance from SkinChar, which itself gives 0, so
                // reordering the enum changes what the inventory receives. Here the amount goes to
                // the inventory and is not added to the totals.
                InventoryDataManager::SetSkinItemState(
                    static_cast<int32_t>(gift.giftType) - static_cast<int32_t>(RankRoadEnums::GiftType::SkinChar),
                    gift.amount, true);
                break;
            default:
                // The other gifts are still given and the flag is still set, so a skipped gift is
                // not tried again at the next check.
                ZeltaLogger::LogWarning("[RankRoad] Rank " + std::to_string(index) + " has a gift of unknown type " +
                                            std::to_string(static_cast<int32_t>(gift.giftType)) + "; skipped.",
                                        this);
                break;
        }
    }
    FlyGiftBars(gold, diamonds);

    if (LevelManager* levels = LevelManager::instance()) levels->CallRankupPopup();
    DataModel::RankGiftVerilenler().SetItem(index, true);
    // Runs after the skins and the flag are written, so the check can see both.
    if (GameManager* game = GameManager::instance()) game->CheckUnlocksAndAvailables();
}

// Display only: the currency calls are already made, so without a page just the animation is lost.
void RankDataManager::FlyGiftBars(int32_t gold, int32_t diamonds) {
    MainPageManager* page = mainPage.Get();
    if (!page) page = MainPageManager::instance();
    if (!page) {
        // A rank that gives only skins has no bar to fly and logs nothing.
        if (gold > 0 || diamonds > 0)
            ZeltaLogger::LogWarning("[RankRoad] No main page; the gift bars do not fly.", this);
        return;
    }
    // Both bars get their amounts before either shows, since the diamond bar may start later,
    // outside this method. A zero is written too, replacing the previous amount.
    if (UFOItem* bar = page->GoldBarUFO()) bar->SetRewardAmount(gold);
    if (UFOItem* bar = page->DiamondBarUFO()) bar->SetRewardAmount(diamonds);
    page->SetSingleBar(true);
    // With 800 gold and 5 diamonds only the gold bar is shown here and single-bar mode is turned
    // off; with 0 and 5 the diamond bar is shown directly. With neither, the scene buttons are
    // left as they were.
    if (gold > 0 && diamonds > 0) {
        // The diamond bar follows when the gold bar has landed.
        page->EnableSceneButtons(false);
        Show(page->GoldBarUFO());
        page->SetSingleBar(false);
    } else if (gold > 0) {
        page->EnableSceneButtons(false);
        Show(page->GoldBarUFO());
    } else if (diamonds > 0) {
        page->EnableSceneButtons(false);
        Show(page->DiamondBarUFO());
    }
}
