/*
 * Follows a language change from the drop-down through the stored setting and the manager's reload
 * to the texts on screen. A pick stores the index and calls the game hooks at once, but texts are
 * re-applied on a later frame, so tests step the world before they check labels. The manager is
 * one shared instance; without it a pick is only stored. Labels, the manager's lists, holders and
 * LocalizatorLite screens are each reached in their own way.
 */
#include <string>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorLite.h"
#include "core/localization/LocalizedText.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIText.h"
#include "engine/ui/WorldText.h"
#include "tests/core/localization/LocalizationFixture.h"

namespace localization_test {
namespace {

// Counts the calls that arrive through ILocalizator, so a test can tell that a holder was reached
// exactly once.
class Holder : public engine::Behaviour, public ILocalizator {
public:
    int relocalized = 0;
    void ReLocalize() override { ++relocalized; }
};

class LanguageSwitchTest : public LocalizationTest {
protected:
    LanguageSwitchTest() {
        // The number in a resource name is not the language index: index 5 loads 06Korean and
        // index 7 loads 05Russian, which is why the tests pick 5 and 7.
        WriteTexts("00English", {{1, "english"}});
        WriteTexts("06Korean", {{1, "korean"}});
        WriteTexts("05Russian", {{1, "russian"}});
        WriteTexts("14Arabic", {{1, "مرحبا"}});
        // Both hooks write to the same list, so their order can be checked as well as their
        // number. They capture this fixture, and the base class replaces them with empty hooks on
        // teardown.
        LanguageDropdown::GameHooks hooks;
        hooks.showForcedLoadTransition = [this] { calls.push_back("transition"); };
        hooks.setPlayButtonLvlTxt = [this] { calls.push_back("caption"); };
        LanguageDropdown::SetGameHooks(hooks);
    }

    LocalizatorDataManager& MakeManager() {
        return world.CreateObject("Localization").AddComponent<LocalizatorDataManager>();
    }

    // The settings screen: a drop-down of the 28 languages with one of the handlers bound as the
    // editor binds it. Built inactive and then activated, as a scene build wakes its objects.
    LanguageDropdown& MakeSelector(bool forceLevel = false) {
        auto& go = world.CreateObject("LanguageDropdown");
        go.SetActive(false);
        dropdown = &go.AddComponent<engine::Dropdown>();
        // One option per language in table order makes an option's position equal to its language
        // index.
        for (const auto& l : Localizator::Languages()) dropdown->options.emplace_back(std::string(l.deviceCode));
        auto* selector = &go.AddComponent<LanguageDropdown>();
        selector->settingLanguageDropDown = dropdown;
        // The listener is added before activation, so a value the selector sets while waking
        // reaches the handler too. The first-start test depends on this.
        dropdown->onValueChanged.AddPersistentListener([selector, forceLevel](int) {
            forceLevel ? selector->OnDropdownValueChangedForceLevel() : selector->OnDropdownValueChanged();
        });
        go.SetActive(true);
        return *selector;
    }

    engine::UIText& MakeText(int id) {
        auto& go = world.CreateObject("Label");
        auto& ui = go.AddComponent<engine::UIText>();
        auto& text = go.AddComponent<LocalizedText>();
        // Kept disabled while the id and the targets are filled in, so that the component is
        // enabled with its final id and shows the right text straight away.
        text.SetEnabled(false);
        text.id = id;
        text.AutoAssignTargets();
        text.SetEnabled(true);
        return ui;
    }

    engine::Dropdown* dropdown = nullptr;
    std::vector<std::string> calls;
};

TEST_F(LanguageSwitchTest, TheManagerLoadsTheLanguageWhenCreated) {
    SetDeviceLanguage("kor");
    auto& manager = MakeManager();
    EXPECT_EQ(LocalizatorDataManager::Instance(), &manager);
    EXPECT_TRUE(manager.corEnded);
    EXPECT_EQ(StoredLanguage(), 5);
    EXPECT_EQ(Localizator::Localize(1, ""), "korean");
    // A second manager must not take over the shared instance.
    auto& second = MakeManager();
    EXPECT_EQ(LocalizatorDataManager::Instance(), &manager);
    (void)second;
}

TEST_F(LanguageSwitchTest, ASelectorCreatedBeforeAnyChoiceShowsTheDeviceLanguage) {
    SetDeviceLanguage("kor");
    ASSERT_EQ(StoredLanguage(), -1);
    MakeSelector();
    EXPECT_EQ(dropdown->value(), 5);
    // The second setting is handled like a choice: stored, and the caption rebuilt.
    EXPECT_EQ(StoredLanguage(), 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"caption"}));
}

TEST_F(LanguageSwitchTest, ASelectorShowsTheStoredLanguageAndIgnoresItsOwnSetup) {
    StoreLanguage(7);
    MakeSelector();
    EXPECT_EQ(dropdown->value(), 7);
    EXPECT_TRUE(calls.empty());
}

TEST_F(LanguageSwitchTest, PickingArabicStoresItAndTheTextsChangeOnTheNextFrame) {
    MakeManager();
    // The manager comes first, so the table is already loaded when the label is enabled and asks
    // for its text.
    auto& label = MakeText(1);
    MakeSelector();
    EXPECT_EQ(label.text(), "english");

    ASSERT_TRUE(dropdown->PickOption(14));
    EXPECT_EQ(StoredLanguage(), 14);
    EXPECT_EQ(calls, (std::vector<std::string>{"caption"}));
    EXPECT_EQ(label.text(), "english");  // reloaded already, re-applied on a later frame
    world.Step();
    EXPECT_EQ(label.text(), "مرحبا");  // logical; the screen draws it joined and turned
    EXPECT_EQ(Localizator::DisplayForm(label.text()), engine::ArabicShaper::Shape("مرحبا"));
    EXPECT_TRUE(LocalizatorDataManager::Instance()->corEnded);
}

TEST_F(LanguageSwitchTest, TheForcedLevelHandlerCoversTheScreenFirst) {
    MakeManager();
    MakeSelector(true);
    dropdown->PickOption(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"transition", "caption"}));
    EXPECT_EQ(StoredLanguage(), 5);
}

TEST_F(LanguageSwitchTest, AChangeAskedForDuringAChangeIsLoadedWhenTheFirstEnds) {
    auto& manager = MakeManager();
    auto& label = MakeText(1);
    MakeSelector();
    dropdown->PickOption(5);
    dropdown->PickOption(7);  // not started: the first is still running
    EXPECT_EQ(StoredLanguage(), 7);
    EXPECT_FALSE(manager.corEnded);
    // The pick of 5 loaded Korean at once, while the pick of 7 only changed the stored value. This
    // step applies Korean and starts another round for 7, which the next step applies.
    world.Step();
    EXPECT_EQ(label.text(), "korean");
    EXPECT_FALSE(manager.corEnded);  // runs again for the stored choice
    world.Step();
    EXPECT_EQ(label.text(), "russian");
    EXPECT_TRUE(manager.corEnded);
    // Further frames must leave the result alone, as no request is waiting any more.
    world.Step(3);
    EXPECT_EQ(label.text(), "russian");
}

TEST_F(LanguageSwitchTest, WithoutAManagerTheChoiceIsStoredAndNothingReloads) {
    StoreLanguage(0);
    // There is no manager to load the table here, so it is loaded by hand to give the label its
    // English text.
    Localizator::InitializeLocalizator();
    auto& label = MakeText(1);
    MakeSelector();
    dropdown->PickOption(5);
    world.Step(2);
    EXPECT_EQ(StoredLanguage(), 5);
    EXPECT_EQ(label.text(), "english");
}

TEST_F(LanguageSwitchTest, TheChangeAppliesTheEditorListsAndTheHolders) {
    auto& manager = MakeManager();
    auto& ui = world.CreateObject("Ui").AddComponent<engine::UIText>();
    auto& worldText = world.CreateObject("World").AddComponent<engine::WorldText>();
    auto& plain = world.CreateObject("Plain").AddComponent<engine::Text>();
    auto& gone = world.CreateObject("Gone").AddComponent<engine::UIText>();
    // The list holds a live target, one that is destroyed below, and an entry without a target.
    // The change has to pass over the last two and still reach the rest.
    manager.UGUI = {LocalizatorTMProUGUI(&ui, 1, ""), LocalizatorTMProUGUI(&gone, 1, ""), LocalizatorTMProUGUI()};
    manager.TMPro = {LocalizatorTMPro(&worldText, 1, "")};
    manager.Legacy = {LocalizatorLegacy(&plain, 2, "")};  // a missing id gives the empty text
    plain.SetText("old");
    auto& holder = world.CreateObject("Roadmap").AddComponent<Holder>();
    auto& goneHolder = world.CreateObject("GoneHolder");
    goneHolder.AddComponent<Holder>();
    // The same mix for holders: a live one, one destroyed below, and an object that has no
    // ILocalizator component.
    manager.relocalizeHolders = {&holder.gameObject(), &goneHolder, &ui.gameObject()};
    int afterInit = 0;
    manager.afterUIInitEvent.AddListener([&] { ++afterInit; });
    // Destroyed only after the lists are filled, so the manager still refers to both objects when
    // the change runs.
    engine::Object::Destroy(&gone.gameObject());
    engine::Object::Destroy(&goneHolder);

    StoreLanguage(5);
    manager.ForceChangeLocalization();
    // Asking for a change leaves the texts as they are until the next frame.
    EXPECT_EQ(ui.text(), "");
    world.Step();
    EXPECT_EQ(ui.text(), "korean");
    EXPECT_EQ(worldText.text(), "korean");
    EXPECT_EQ(plain.text(), "");
    EXPECT_EQ(holder.relocalized, 1);
    EXPECT_EQ(afterInit, 1);
}

TEST_F(LanguageSwitchTest, LocalizatorLiteSetsItsTextsOnlyWhenEnabled) {
    MakeManager();
    auto& go = world.CreateObject("Screen");
    auto& ui = go.AddComponent<engine::UIText>();
    auto& plain = go.AddComponent<engine::Text>();
    auto& skipped = go.AddComponent<engine::WorldText>();
    skipped.SetText("untouched");
    // Made inactive before the component is added, so its lists are in place by the time it is
    // first enabled.
    go.SetActive(false);
    auto& lite = go.AddComponent<Zelta::Game::Localization::LocalizatorLite>();
    lite.SetUGUITxt({{"title", &ui, 1, ""}});
    lite.SetLegacyTxt({{"missing", &plain, 99, ""}});
    // Unlike id 99 above, which has no record and empties its target, a negative id leaves the
    // target's text alone. An entry without a target is passed over.
    lite.SetTMProTxt({{"skipped", &skipped, -1, ""}, {"absent", nullptr, 1, ""}});
    go.SetActive(true);
    EXPECT_EQ(ui.text(), "english");
    EXPECT_EQ(plain.text(), "");
    EXPECT_EQ(skipped.text(), "untouched");

    StoreLanguage(5);
    LocalizatorDataManager::Instance()->ForceChangeLocalization();
    world.Step();
    EXPECT_EQ(ui.text(), "english");  // still enabled: keeps the old language
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(ui.text(), "korean");
}

}  // namespace
}  // namespace localization_test
