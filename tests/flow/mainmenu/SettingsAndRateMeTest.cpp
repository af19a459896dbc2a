/*
 * Drives the settings screen, its support-link builder and the rate-me gate through their own
 * handlers, then checks what reaches the saved state, the URL handler, the event bus or the rating
 * service. The settings tests share one screen built in the fixture and a store on disk, which can
 * be forgotten and opened again to imitate a restart. The link builder is tested apart, as a
 * function of its arguments. The rate-me tests use preferences in memory and a local service that
 * records calls as text, so expectations compare whole call lists in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/localization/LocalizatorDataManager.h"
#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/CheckboxButtonItem.h"
#include "flow/mainmenu/SettingManager.h"
#include "flow/popups/ZeltaRateMe.h"
#include "flow/scenes/SettingsScreen.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "sdk/rateme/LocalRateMeService.h"
#include "services/ServicesFixture.h"
#include "support/ProcessReset.h"

using ZeltaSDK::DataModel;

namespace {

// Bus listener that counts announcements, so a test can tell one announcement from none or from
// two.
struct ConsentTrace {
    int revoked = 0;
    void OnRevoke() { ++revoked; }
};

class SettingsTest : public services_test::ServicesTest {
protected:
    // The store is opened before anything reads DataModel, and the app version is set before the
    // screen exists, so the version label and the support link both see 2.4.1. Links the screen
    // opens land in `opened`, in the order of the taps.
    SettingsTest() {
        engine::PlayerPrefs::Open(world.dataDir());
        ReopenStore();
        auto facts = engine::Device::Facts();
        facts.appVersion = "2.4.1";
        engine::Device::SetFacts(facts);
        engine::Application::SetUrlHandler([this](const std::string& url) { opened.push_back(url); });
        settings = MainSceneNew::BuildSettingsScreen(world.CreateObject("Canvas"));
        Zelta::Events::ZeltaBus::Subscribe("adevents.revoke_ad_consent", &consent, &ConsentTrace::OnRevoke);
    }
    // The URL handler is global and its lambda captures this fixture. Clearing it here, while
    // `opened` still exists, keeps a later call from writing into a destroyed vector.
    ~SettingsTest() override { engine::Application::SetUrlHandler(nullptr); }

    // What the next run finds in the save.
    void ReopenStore() {
        // Forgetting comes first: values still held in memory would otherwise answer the next
        // reads, and a setting that was never written would seem to have been saved.
        zelta::testsupport::ForgetSavedState();
        engine::PlayerPrefs::Open(world.dataDir());
    }
    void Open() { settings->gameObject().SetActive(true); }
    // Closing goes through the button's handler rather than SetActive(false), so whatever the
    // handler does on the way out is part of the test.
    void Close() { settings->OnCloseButtonClick(); }

    engine::Ref<SettingManager> settings;
    std::vector<std::string> opened;
    ConsentTrace consent;
};

TEST_F(SettingsTest, TheSwitchesOpenWithTheSavedStateAndTheirChangesSurviveARestart) {
    DataModel::IsSoundOpen().SetValue(false);
    Open();
    // Opened with sound off: the switch shows off, and its report writes off again.
    EXPECT_FALSE(settings->soundButton->CheckState());
    EXPECT_TRUE(settings->vibrationButton->CheckState());
    EXPECT_FALSE(DataModel::IsSoundOpen().Value());
    EXPECT_EQ(settings->versionTxt->text(), "2.4.1");

    // One tap flips each switch: sound goes from off to on, vibration from on to off. The two end
    // up different, so a mix-up of their saved values would show after the restart.
    settings->soundButton->OnCheckButtonClick();
    settings->vibrationButton->OnCheckButtonClick();
    EXPECT_TRUE(DataModel::IsSoundOpen().Value());
    EXPECT_FALSE(DataModel::IsVibrationOpen().Value());
    Close();
    EXPECT_FALSE(settings->gameObject().activeSelf());

    ReopenStore();
    EXPECT_TRUE(DataModel::IsSoundOpen().Value());
    EXPECT_FALSE(DataModel::IsVibrationOpen().Value());
    // The same screen object is shown again, not a rebuilt one.
    Open();
    EXPECT_TRUE(settings->soundButton->CheckState());
    EXPECT_FALSE(settings->vibrationButton->CheckState());
}

TEST_F(SettingsTest, WithdrawingAdConsentIsSavedAnnouncedAndHidesTheButtonForGood) {
    Open();
    EXPECT_TRUE(settings->RemoveAdsPreferencesBtn->activeSelf());
    settings->Button_RemoveAdPreferances();
    EXPECT_FALSE(settings->RemoveAdsPreferencesBtn->activeSelf());
    EXPECT_EQ(consent.revoked, 1);
    Close();
    ReopenStore();
    EXPECT_TRUE(DataModel::IsUserRemoveAdConsent().Value());
    // The button is forced visible so that the check after opening proves the saved withdrawal
    // hides it, not the inactive state left by the first tap.
    settings->RemoveAdsPreferencesBtn->SetActive(true);  // whatever state it was left in
    Open();
    EXPECT_FALSE(settings->RemoveAdsPreferencesBtn->activeSelf());
}

TEST(SupportLink, PlaceholdersAreFilledPercentEncodedInsideTheQueryOnly) {
    struct Case {
        const char* link;
        const char* player;
        const char* version;
        const char* expected;  // null: refused
    };
    // In the second row the player id "a&b=c #d" becomes "a%26b%3Dc%20%23d": left raw, & would
    // start another parameter and # would cut the query off. Non-ASCII letters are encoded per
    // UTF-8 byte, so ü gives %C3%BC. A link without placeholders comes back unchanged, and the
    // last four rows are refused because they do not start with https.
    const Case cases[] = {
        {"https://help.example/ticket?userId=PLAYERID&v=VERSIYONID", "X", "2.4.1",
         "https://help.example/ticket?userId=X&v=2.4.1"},
        {"https://help.example/ticket?userId=PLAYERID&v=VERSIYONID", "a&b=c #d", "1.0 beta",
         "https://help.example/ticket?userId=a%26b%3Dc%20%23d&v=1.0%20beta"},
        // A player id that reads like the other placeholder stays the player id.
        {"https://help.example/?u=PLAYERID&v=VERSIYONID", "VERSIYONID", "3", "https://help.example/?u=VERSIYONID&v=3"},
        // Path and fragment keep their text.
        {"https://help.example/PLAYERID/form?u=PLAYERID#VERSIYONID", "7", "1", "https://help.example/PLAYERID/form?u=7#VERSIYONID"},
        {"https://help.example/form", "7", "1", "https://help.example/form"},
        {"https://help.example/?u=PLAYERID", "ü/é", "1", "https://help.example/?u=%C3%BC%2F%C3%A9"},
        {"http://help.example/?u=PLAYERID", "7", "1", nullptr},
        {"mailto:help@example.com?subject=PLAYERID", "7", "1", nullptr},
        {"javascript:alert(1)//?u=PLAYERID", "7", "1", nullptr},
        {"", "7", "1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const auto built = SettingManager::BuildSupportLink(c.link, c.player, c.version);
        if (c.expected) {
            // ASSERT rather than EXPECT, because the next line dereferences the result, which is
            // empty for a refused link.
            ASSERT_TRUE(built);
            EXPECT_EQ(*built, c.expected);
        } else {
            EXPECT_FALSE(built);
        }
    }
}

TEST_F(SettingsTest, TheLinkButtonsOpenOnlyHttpsAddresses) {
    DataModel::SupportLink().SetValue("https://help.example/ticket?userId=PLAYERID&version=VERSIYONID");
    DataModel::RemotePrivacyPolicy().SetValue("https://zelta-games.example/privacy-policy");
    DataModel::RemoteTermOfUse().SetValue("http://zelta-games.example/terms-of-use");
    settings->OnEMailButtonClick();
    settings->Button_OpenPrivacyPolicy();
    settings->Button_OpenTermsOfUse();
    // Three buttons were tapped but two addresses arrive: the terms link is plain http, so it is
    // logged instead of opened.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://help.example/ticket?userId=X&version=2.4.1",
                                                "https://zelta-games.example/privacy-policy"}));
    EXPECT_TRUE(world.logs().Contains("[Settings] terms of use not opened"));

    // Emptied so that the check below speaks for the second round of taps alone.
    opened.clear();
    DataModel::SupportLink().SetValue("file:///etc/passwd?PLAYERID");
    DataModel::RemotePrivacyPolicy().SetValue("");
    settings->OnEMailButtonClick();
    settings->Button_OpenPrivacyPolicy();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(world.logs().Contains("[Settings] support link not opened"));
}

// The language as a player switches it: the screen's texts follow on the next frame, the choice is saved.
TEST_F(SettingsTest, PickingALanguageReLocalisesTheScreenAndIsSaved) {
    // Its destructor clears the global localization instance however the test ends, including an
    // early return from a failed ASSERT, so later tests do not inherit it.
    struct ForgetLanguage {
        ~ForgetLanguage() {
            LocalizatorDataManager::SetInstance(nullptr);
        }
    } forget;
    DataModel::Language().SetValue(0);
    world.CreateObject("Localization").AddComponent<LocalizatorDataManager>();
    Open();
    auto* title = settings->gameObject().Find("Title")->GetComponent<engine::UIText>();
    auto* caption = settings->gameObject().Find("Language/Caption")->GetComponent<engine::UIText>();
    auto* selector = settings->gameObject().Find("Language/LanguageDropdown")->GetComponent<engine::Dropdown>();
    // A lookup by path can miss if the screen's hierarchy is renamed; stopping here avoids
    // dereferencing null below.
    ASSERT_TRUE(title && caption && selector);
    EXPECT_EQ(title->text(), "SETTINGS");
    EXPECT_EQ(caption->text(), "LANGUAGE");
    ASSERT_EQ(selector->options.size(), 28u);
    EXPECT_EQ(selector->value(), 0);

    // The pick is saved at once, so the index is checked before the frame step and the texts after
    // it.
    ASSERT_TRUE(selector->PickOption(1));
    EXPECT_EQ(DataModel::Language().Value(), 1);
    world.Step();
    EXPECT_EQ(title->text(), "AYARLAR");
    EXPECT_EQ(caption->text(), "DİL");
    auto* shown = settings->gameObject().Find("Language/LanguageDropdown/Label")->GetComponent<engine::UIText>();
    EXPECT_EQ(shown->text(), "Türkçe");

    Close();
    ReopenStore();
    EXPECT_EQ(DataModel::Language().Value(), 1);
    // Opened again, the selector still shows the choice.
    Open();
    EXPECT_EQ(selector->value(), 1);
}

// ---- rate-me ----------------------------------------------------------------------------------------

class RateMeTest : public services_test::ServicesTest {
protected:
    // The service is installed before the gate is created. Id 4 is the counter named in each
    // recorded call, so changing it means changing the expected strings too.
    RateMeTest() {
        engine::PlayerPrefs::OpenInMemory();
        service = std::make_shared<sdk::rateme::LocalRateMeService>();
        sdk::rateme::RateMeService::SetInstance(service);
        auto& go = world.CreateObject("RateMe");
        auto& gate = go.AddComponent<ZeltaRateMe>();
        gate._counterID = 4;
        rateMe = gate;
    }
    // Drops the global reference, so the next test does not reach this test's service and its
    // recorded calls.
    ~RateMeTest() override { sdk::rateme::RateMeService::SetInstance(nullptr); }

    std::shared_ptr<sdk::rateme::LocalRateMeService> service;
    engine::Ref<ZeltaRateMe> rateMe;
};

TEST_F(RateMeTest, ThePopupAndTheTriggerWaitForTheShowLevel) {
    DataModel::RateMeShowLevel().SetValue(5);
    // Level 4 is the last one below the threshold of 5 and must stay silent; level 5 itself
    // passes, so the comparison includes the show level.
    for (int level : {0, 4}) {
        DataModel::CurrentLevel().SetValue(level);
        rateMe->ShowRateBox();
        rateMe->TriggerCounter();
    }
    EXPECT_TRUE(service->Calls().empty());
    DataModel::CurrentLevel().SetValue(5);
    rateMe->ShowRateBox();
    rateMe->TriggerCounter();
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"Show 4 ignoreGlobal=1 forceCustom=0", "Trigger 4"}));
}

TEST_F(RateMeTest, ForcedShowAndTheCounterMovesIgnoreTheLevel) {
    DataModel::RateMeShowLevel().SetValue(5);
    rateMe->ForceShowRateBox();
    rateMe->IncrementCounter();
    rateMe->IncrementCounter();
    rateMe->DecrementCounter();
    EXPECT_EQ(service->Calls(), (std::vector<std::string>{"Show 4 ignoreGlobal=1 forceCustom=0", "Increment 4 force=0",
                                                          "Increment 4 force=0", "Decrement 4"}));
    // Two increments and one decrement leave 2 - 1 = 1. The forced show is counted separately and
    // does not move the counter.
    EXPECT_EQ(service->Counter(4), 1);
    EXPECT_EQ(service->ShownCount(), 1);
}

TEST_F(RateMeTest, TheFirstGateSurvivesSceneLoadsAndALaterOneRemovesItself) {
    EXPECT_EQ(ZeltaRateMe::instance.Get(), rateMe.Get());
    auto& second = world.CreateObject("RateMe2");
    auto& other = second.AddComponent<ZeltaRateMe>();
    // A Ref turns false once its object is destroyed, so the removal can be checked without
    // touching the `other` reference, which dangles by then.
    engine::Ref<ZeltaRateMe> later(other);
    world.Step();
    EXPECT_FALSE(later);
    EXPECT_EQ(ZeltaRateMe::instance.Get(), rateMe.Get());
    // The new scene is empty, so a gate still alive afterwards can only be the first one, carried
    // over the load.
    world.LoadScene("RateMeNext", [](engine::Scene&) {});
    EXPECT_TRUE(rateMe);
}

}  // namespace
