#pragma once
// A booted level flow with the ads on a scripted mediation and the English texts: where the
// mini-game fixtures start.
#include <memory>

#include "core/localization/Localizator.h"
#include "flow/LevelFlowFixture.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsFixture.h"

namespace zelta::testsupport {

class ScriptedAdsLevelFlow : public level_flow_test::LevelFlowTest {
protected:
    ScriptedAdsLevelFlow() {
        ZeltaSDK::AdManager::ResetForTests();
        ZeltaSDK::AdManager::SetMediationFactory(
            [this](ZeltaSDK::MediationSetup) -> std::shared_ptr<ZeltaSDK::IMediation> { return ads; });
        ZeltaSDK::AdManager::Init("sdk-key", "banner-1", "inter-1", "rv-1");
        ZeltaSDK::DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
    }
    ~ScriptedAdsLevelFlow() override {
        Localizator::ResetForTesting();
        ZeltaSDK::AdManager::ResetForTests();
    }

    std::shared_ptr<ads_test::ScriptedMediation> ads = std::make_shared<ads_test::ScriptedMediation>();
};

}  // namespace zelta::testsupport
