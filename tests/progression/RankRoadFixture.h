#pragma once
// The main page with the rank road behind it: a thirteen-rank table at the stored default
// thresholds, its grants wired to a RankDataManager as the main scene wires them, and a request
// queue held busy so that the queued rank-up ceremonies stay in its list to be counted.
#include <string>
#include <vector>

#include "engine/testing/ProcessState.h"
#include "flow/levels/LevelManager.h"
#include "flow/MainPageFixture.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "progression/RankDataManager.h"

namespace rank_road_test {

using Gift = RankManager::Gift;
using Type = RankRoadEnums::GiftType;
using ZeltaSDK::DataModel;

class RankRoadTest : public main_page_test::MainPageTest {
protected:
    static constexpr int32_t kThresholds[13] = {0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000};

    RankRoadTest() {
        Build();
        auto& managers = world.CreateObject("Managers");
        levels = managers.AddComponent<LevelManager>();
        queue = managers.AddComponent<MainPageOrganizator>();
        queue->mainpageInUse = true;
        grants = managers.AddComponent<RankDataManager>();
        grants->mainPage = page;
        ranks->rankData.clear();
        for (int32_t i = 0; i < 13; ++i) {
            // Rank i gives i × 10 gold, and diamonds on even ranks.
            std::vector<Gift> gifts{{Type::Gold, 10 * i}};
            if (i % 2 == 0) gifts.push_back({Type::Diamond, i});
            ranks->rankData.push_back({"Rank " + std::to_string(i), kThresholds[i], 0, "badge", gifts});
        }
        engine::Ref<RankDataManager> grantsRef(*grants);
        ranks->onCheckEvent.AddPersistentListener([grantsRef](const std::vector<Gift>& gifts, int32_t index) {
            if (grantsRef) grantsRef->OnOpenEvent(gifts, index);
        });
        SetBalances(0, 0, 0);
    }
    ~RankRoadTest() override { engine::testing::ResetProcessState(); }

    // The XP fly-in's landing, as the main page does it.
    void XPLands(int64_t xp) {
        DataModel::XP().SetValue(xp);
        ranks->SetRankIndex();
        ranks->GiveRankGifts(true);
    }
    int RankUps() const {
        int n = 0;
        for (OrderType order : queue->mainQueue) n += order == OrderType::Rankup ? 1 : 0;
        return n;
    }
    bool Given(int32_t rank) const { return DataModel::RankGiftVerilenler().Item(rank); }

    engine::Ref<LevelManager> levels;
    engine::Ref<MainPageOrganizator> queue;
    engine::Ref<RankDataManager> grants;
};

}  // namespace rank_road_test
