// The list of every process-wide reset, by layer; compiled into each test program with the layer it
// tests (ZELTA_TEST_LAYER: 0 engine, 1 sdk, 2 persistence, 3 core, 4 game, 5 app), so a program resets
// exactly what it links. The test world runs it through engine::testing::ResetProcessState. The SDK
// stand-ins' instances are not in it: the fixture that scripts a stand-in installs it before the
// game's services start and removes it at its end, so a reset between would pull it away.
#include "support/ProcessReset.h"

#include "engine/testing/ProcessState.h"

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
#if ZELTA_TEST_LAYER >= 3
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "core/utils/HelperHaptics.h"
#endif
#if ZELTA_TEST_LAYER >= 4
#include "flow/levels/LevelManager.h"
#include "flow/result/FailPanelManager.h"
#include "flow/result/SuccessPanelManager.h"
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

void ForgetSavedState() {
#if ZELTA_TEST_LAYER >= 2
    ZeltaSDK::DataModel::ResetForTests();
    ZeltaSDK::BombUIDataModel::ResetForTests();
    ZeltaSDK::ShooterUIDataModel::ResetForTests();
    ZeltaSDK::IslandDataModel::ResetForTests();
    ZeltaSDK::RaceEventDataModel::ResetForTests();
    ZeltaSDK::TribuneUIDataModel::ResetForTests();
    ZeltaSDK::DataManipulation::ResetForTests();
    ZeltaSDK::ContentSettings::ResetForTests();
#endif
}

}  // namespace zelta::testsupport

namespace {

void ResetAll() {
#if ZELTA_TEST_LAYER >= 4
    LevelManager::ResetForTests();
    SuccessPanelManager::IsOpen = false;
    FailPanelManager::IsOpen = false;
    LuckySpinnerRemoteOverrides::ResetForTests();
    ZeltaSDK::AdManager::ResetForTests();
    AmplitudeManager::ResetForTests();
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
#ifdef ZELTA_DEVELOPER_BUILD
    Zelta::Game::Component::Cheat::CheatPasswordGate::ResetForTests();
#endif
#endif
#if ZELTA_TEST_LAYER >= 3
    Zelta::Events::ZeltaBus::ResetForTesting();
    Localizator::ResetForTesting();
    Zelta::Utils::ZeltaDateUtils::ResetForTests();
    ZeltaSDK::Helper::ResetVibrateSeries();
#endif
    zelta::testsupport::ForgetSavedState();
}

// Installed before main, so the first world already resets everything.
const bool installed = (engine::testing::InstallProcessReset(&ResetAll), true);

}  // namespace
