// The list of every process-wide reset, by layer; compiled into each test program with the layer it
// tests (ZELTA_TEST_LAYER: 0 engine, 1 sdk, 2 persistence, 3 core, 4 game, 5 app), so a program resets
// exactly what it links. The test world runs it through engine::testing::ResetProcessState. Of the SDK
// stand-ins' instances only the notification and rate-me ones are in it (a test that does not install
// its own then gets a fresh one, not the last test's): the others are scripted by fixtures that play a
// restart of the game through this reset while their stand-in stays installed (a consent test checks
// that the second run does not ask the vendor again), so a reset would pull them away.
#include "support/ProcessReset.h"

#include "engine/testing/ProcessState.h"

// Persistence and core do not link the SDK stand-ins; the SDK's own tests and the game do.
#if ZELTA_TEST_LAYER == 1 || ZELTA_TEST_LAYER >= 4
#include "sdk/notifications/NotificationService.h"
#include "sdk/rateme/RateMeService.h"
#endif

#if ZELTA_TEST_LAYER >= 2
#include "persistence/BombUIDataModel.h"
#include "persistence/ContentSettings.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "persistence/RaceEventDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "persistence/TribuneUIDataModel.h"
#endif
#if ZELTA_TEST_LAYER >= 4
#include "minigames/stadium/fence/FencePushData.h"
#endif
#if ZELTA_TEST_LAYER >= 3
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "core/utils/HelperHaptics.h"
#endif
#if ZELTA_TEST_LAYER >= 4
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/result/FailPanelManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "liveops/AdLadderNotificationBadge.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "services/ServicesSettings.h"
#include "services/ZeltaConfig.h"
#include "services/ZeltaSDKManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/FacebookManager.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GDPRConsentPopup.h"
#include "services/consent/LGPDManager.h"
#include "services/experiments/AmplitudeExperimentManager.h"
#include "services/notifications/LocalNotiPipe.h"
#include "services/notifications/LocalNotiSettings.h"
#include "services/remoteconfig/FirebaseManager.h"
#ifdef ZELTA_DEVELOPER_BUILD
#include "services/cheat/CheatPasswordGate.h"
#endif
#endif

namespace zelta::testsupport {

void ForgetContentSettings() {
#if ZELTA_TEST_LAYER >= 2
    ZeltaSDK::ContentSettings::ResetForTests();
#endif
}

void ForgetSavedState() {
#if ZELTA_TEST_LAYER >= 2
    ZeltaSDK::DataModel::ResetForTests();
    ZeltaSDK::BombUIDataModel::ResetForTests();
    ZeltaSDK::ShooterUIDataModel::ResetForTests();
    ZeltaSDK::IslandDataModel::ResetForTests();
    ZeltaSDK::RaceEventDataModel::ResetForTests();
    ZeltaSDK::TribuneUIDataModel::ResetForTests();
    ZeltaSDK::DataManipulation::ResetForTests();
    ForgetContentSettings();
#endif
#if ZELTA_TEST_LAYER >= 4
    FencePushData::ResetForTests();
#endif
}

void ForgetTexts() {
#if ZELTA_TEST_LAYER >= 3
    Localizator::ResetForTesting();
#endif
}

void ForgetBus() {
#if ZELTA_TEST_LAYER >= 3
    Zelta::Events::ZeltaBus::ResetForTesting();
#endif
}

void ForgetServerClock() {
#if ZELTA_TEST_LAYER >= 3
    Zelta::Utils::ZeltaDateUtils::ResetForTests();
#endif
}

void ForgetLevels() {
#if ZELTA_TEST_LAYER >= 4
    LevelManager::ResetForTests();
#endif
}

void ForgetAds() {
#if ZELTA_TEST_LAYER >= 4
    ZeltaSDK::AdManager::ResetForTests();
#endif
}

void ForgetAnalytics() {
#if ZELTA_TEST_LAYER >= 4
    AmplitudeManager::ResetForTests();
#endif
}

void ForgetDeveloperGate() {
#if ZELTA_TEST_LAYER >= 4 && defined(ZELTA_DEVELOPER_BUILD)
    Zelta::Game::Component::Cheat::CheatPasswordGate::ResetForTests();
#endif
}

}  // namespace zelta::testsupport

namespace {

void ResetAll() {
    using namespace zelta::testsupport;
#if ZELTA_TEST_LAYER >= 4
    ForgetLevels();
    SuccessPanelManager::IsOpen = false;
    FailPanelManager::IsOpen = false;
    MainPageManager::_pendingUfoGold = 0;
    MainPageManager::_pendingUfoDia = 0;
    MainPageManager::_pendingUfoXP = 0;
    HomeLayoutManager::PopupIsOpen = false;
    LuckySpinnerRemoteOverrides::ResetForTests();
    AdLadderNotificationBadge::ResetSessionState();
    LuckySpinnerController::ResetForTests();
    ForgetAds();
    ForgetAnalytics();
    AmplitudeExperimentManager::ResetForTests();
    AppsFlyerManager::ResetForTests();
    FacebookManager::ResetForTests();
    ZeltaSDK::FirebaseManager::ResetForTests();
    ZeltaSDKManager::ResetForTests();
    ZeltaSDKManager::ResetConsentForTests();
    ZeltaConfig::ResetForTests();
    ServicesSettings::ResetForTests();
    ConsentSettings::ResetForTests();
    GDPRConsentPopup::ResetForTests();
    LGPDManager::ResetForTests();
    Zelta::SDK::Notification::LocalNotiPipe::ClearAllCandidates();
    LocalNotiSettings::ResetForTests();
    ForgetDeveloperGate();
#endif
    ForgetBus();
    ForgetTexts();
    ForgetServerClock();
#if ZELTA_TEST_LAYER >= 3
    ZeltaSDK::Helper::ResetVibrateSeries();
#endif
    ForgetSavedState();
#if ZELTA_TEST_LAYER == 1 || ZELTA_TEST_LAYER >= 4
    sdk::notifications::NotificationService::SetInstance(nullptr);
    sdk::rateme::RateMeService::SetInstance(nullptr);
#endif
}

// Installed before main, so the first world already resets everything.
const bool installed = (engine::testing::InstallProcessReset(&ResetAll), true);

}  // namespace
