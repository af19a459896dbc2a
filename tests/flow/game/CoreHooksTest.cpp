/*
 * Calls the callbacks that CoreHooks::Install hands to LanguageDropdown, reaching them through
 * LanguageDropdown::Hooks(). The fixture writes two language files under the world's data
 * directory and points ZELTA_CONTENT_DIR at them, so the Localizator is initialised after that and
 * again after a change of language. Hooks, saved data and the environment variable are
 * process-wide, hence the clean-up before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/localization/LanguageDropdown.h"
#include "core/localization/Localizator.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "flow/game/CoreHooks.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/levels/Transition.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "support/ProcessReset.h"

namespace {

class CoreHooksTest : public ::testing::Test {
protected:
    CoreHooksTest() {
        // `world` is already built here and outlives the destructor body, so both calls run while
        // it exists.
        Forget();
        ZeltaSDK::DataModel::EnsureCreated();
        const auto root = world.dataDir() / "content";
        std::filesystem::create_directories(root / "Localization");
        std::ofstream(root / "Localization" / "00English.json")
            << R"({"localizationEntries":[{"id":0,"value":"English"},{"id":947,"value":"LEVEL XX"}]})";
        std::ofstream(root / "Localization" / "01Turkish.json")
            << R"({"localizationEntries":[{"id":0,"value":"Türkçe"},{"id":947,"value":"  "}]})";
        setenv("ZELTA_CONTENT_DIR", root.c_str(), 1);
    }
    ~CoreHooksTest() override {
        unsetenv("ZELTA_CONTENT_DIR");
        Forget();
    }
    static void Forget() {
        engine::testing::ResetProcessState();
        LanguageDropdown::SetGameHooks({});
        zelta::testsupport::ForgetSavedState();
    }
    engine::testing::World world;
};

TEST_F(CoreHooksTest, TheCaptionShowsTheNextLevelInTheCurrentLanguage) {
    auto& page = world.CreateObject("MainPage").AddComponent<MainPageManager>();
    page.playButtonLvlTxt = &world.CreateObject("PlayButton").AddComponent<engine::UIText>();
    // The caption shows the stored level plus one: 4 fills the XX of entry 947 as 5.
    ZeltaSDK::DataModel::CurrentLevel().SetValue(4);
    ZeltaSDK::DataModel::Language().SetValue(0);
    Localizator::InitializeLocalizator();
    CoreHooks::Install();
    LanguageDropdown::Hooks().setPlayButtonLvlTxt();
    EXPECT_EQ(page.playButtonLvlTxt->text(), "LEVEL 5");

    // A blank caption text falls back to the English template.
    ZeltaSDK::DataModel::Language().SetValue(1);
    Localizator::InitializeLocalizator();
    LanguageDropdown::Hooks().setPlayButtonLvlTxt();
    EXPECT_EQ(page.playButtonLvlTxt->text(), "LEVEL 5");
}

TEST_F(CoreHooksTest, TheLevelReloadIsAForcedLoadThatLeavesTheLastLevelType) {
    CoreHooks::Install();
    LanguageDropdown::Hooks().showForcedLoadTransition();  // no transition: skipped
    world.CreateObject("Transition").AddComponent<Transition>();
    // Set by hand so that a hook which wrote its own type here would be caught.
    ZeltaSDK::DataModel::lastLevelType() = TransitionLoadType::OperationBomb;
    LanguageDropdown::Hooks().showForcedLoadTransition();
    EXPECT_EQ(ZeltaSDK::DataModel::lastLevelType(), TransitionLoadType::OperationBomb);
}

}  // namespace
