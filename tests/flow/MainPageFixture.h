/*
 * Lets a test drive the page's reward fly-ins and read what they show without loading the main
 * scene. The constructor prepares clean saved state, then a test calls Build, which creates the
 * rank table and the page and fills the references that the other helpers go through. Build
 * therefore has to run before anything that reads the page or its items. Landings reach the test
 * through listeners on the items' end actions, counted under the names that Items gives them.
 */
#pragma once
// The main page alone, as the main scene builds it (Canvas/HomeLayout/MainPage), with a small rank
// table and a store in the test's data folder. Each fly-in's landings are counted.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "flow/scenes/MainPageContent.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"
#include "services/ServicesFixture.h"
#include "support/ProcessReset.h"

namespace main_page_test {

using ZeltaSDK::DataModel;

class MainPageTest : public services_test::ServicesTest {
protected:
    MainPageTest() {
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        ForgetPending();
    }
    ~MainPageTest() override { ForgetPending(); }

    // Builds the page as the scene does (callbacks held back until it is complete).
    void Build() {
        // The rank table is filled before the page is activated, so a page callback that runs on
        // activation finds it complete.
        auto& ranksObject = world.CreateObject("Ranks");
        auto& table = ranksObject.AddComponent<RankManager>();
        table.rankData = {{"Officer I", 0, 0, "rank_0"}, {"Officer II", 40, 0, "rank_1"}, {"Officer III", 100, 0, "rank_2"}};
        ranks = table;

        engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
        engine::GameObject& home = engine::UIBuilder::CreateStretched(canvas, "HomeLayout");
        home.SetActive(false);
        engine::GameObject& pageObject = engine::UIBuilder::CreateStretched(home, "MainPage");
        page = pageObject.AddComponent<MainPageManager>();
        MainSceneNew::BuildMainPage(pageObject, *page);
        home.SetActive(true);
        // Listening starts after activation, so an end action invoked during SetActive(true)
        // itself would not be counted.
        for (auto& [name, item] : Items()) {
            // A named copy, because lambdas cannot capture structured bindings before C++20.
            const std::string key = name;
            item->onEndAction.AddListener([this, key] { ++landings[key]; });
        }
    }

    std::array<std::pair<const char*, UFOItem*>, 5> Items() const {
        return {{{"gold", page->GoldUFO()},
                 {"diamond", page->DiamondUFO()},
                 {"xp", page->XPUFO()},
                 {"goldBar", page->GoldBarUFO()},
                 {"diamondBar", page->DiamondBarUFO()}}};
    }
    engine::GameObject& PageObject() const { return page->gameObject(); }
    engine::GameObject* Find(const std::string& pathUnderPage) const { return PageObject().Find(pathUnderPage); }
    // A missing object or component gives a marker holding the path, so a failed comparison prints
    // where it looked instead of crashing.
    std::string TextAt(const std::string& pathUnderPage) const {
        engine::GameObject* go = Find(pathUnderPage);
        auto* text = go ? go->GetComponent<engine::UIText>() : nullptr;
        return text ? text->text() : "<no text at " + pathUnderPage + ">";
    }
    static std::string AmountOf(const UFOItem* item) { return item->rewardTxt->text(); }
    // An item that has not landed has no entry, which reads as 0.
    int Landings(const std::string& item) const {
        auto it = landings.find(item);
        return it == landings.end() ? 0 : it->second;
    }
    // Checks each item's own flag, so an item under a hidden parent still counts as shown.
    bool AnyItemShown() const {
        for (const auto& [name, item] : Items())
            if (item->gameObject().activeSelf()) return true;
        return false;
    }

    static void SetBalances(int32_t gold, int32_t diamonds, int64_t xp) {
        DataModel::GoldCount().SetValue(gold);
        DataModel::DiamondCount().SetValue(diamonds);
        DataModel::XP().SetValue(xp);
    }
    // These amounts are static and outlive the page, so they are cleared both before and after
    // each test to keep one test's rewards out of the next.
    static void ForgetPending() {
        MainPageManager::_pendingUfoGold = 0;
        MainPageManager::_pendingUfoDia = 0;
        MainPageManager::_pendingUfoXP = 0;
    }

    engine::Ref<MainPageManager> page;
    engine::Ref<RankManager> ranks;
    std::map<std::string, int> landings;
};

}  // namespace main_page_test
