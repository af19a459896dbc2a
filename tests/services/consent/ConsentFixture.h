#pragma once
// The services fixture with the consent, attribution and social stand-ins installed, the consent
// layer's process state made fresh, a chosen device region (restored afterwards) and the consent
// component on an object of the scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "engine/objects/ObjectMessages.h"
#include "engine/testing/ProcessState.h"
#include "sdk/attribution/LocalAttributionClient.h"
#include "sdk/consent/LocalConsentService.h"
#include "sdk/social/LocalSocialClient.h"
#include "services/ZeltaSDKManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/FacebookManager.h"
#include "services/consent/ConsentSettings.h"
#include "services/consent/GDPRConsentPopup.h"
#include "services/consent/LGPDManager.h"
#include "tests/services/ServicesFixture.h"

namespace consent_test {

using sdk::attribution::LocalAttributionClient;
using sdk::consent::ConsentStatus;
using sdk::consent::LocalConsentService;
using sdk::social::LocalSocialClient;

class ConsentTest : public services_test::ServicesTest {
protected:
    ConsentTest() : savedFacts_(engine::Device::Facts()) {
        ForgetConsentState();
        consent = std::make_shared<LocalConsentService>();
        sdk::consent::ConsentService::SetInstance(consent);
        attribution = std::make_shared<LocalAttributionClient>();
        sdk::attribution::AttributionClient::SetInstance(attribution);
        social = std::make_shared<LocalSocialClient>();
        sdk::social::SocialClient::SetInstance(social);
    }
    ~ConsentTest() override {
        ForgetConsentState();
        sdk::consent::ConsentService::SetInstance(nullptr);
        sdk::attribution::AttributionClient::SetInstance(nullptr);
        sdk::social::SocialClient::SetInstance(nullptr);
        engine::Device::SetFacts(savedFacts_);
    }

    static void ForgetConsentState() {
        engine::testing::ResetProcessState();
    }

    static void SetRegion(std::string region) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.region = std::move(region);
        engine::Device::SetFacts(facts);
    }

    // The consent component on a fresh object.
    ZeltaSDKManager& Manager() {
        if (!manager_) manager_ = &world.CreateObject("ZeltaSDKManager").AddComponent<ZeltaSDKManager>();
        return *manager_;
    }

    // Starts the consent routine; the handle tells whether it still runs.
    engine::Coroutine StartConsent() { return Manager().StartCoroutine(Manager().GatherUmpConsent()); }

    // Lets `seconds` of real time pass in one-second frames.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) world.StepFrame(1.0);
    }

    std::shared_ptr<LocalConsentService> consent;
    std::shared_ptr<LocalAttributionClient> attribution;
    std::shared_ptr<LocalSocialClient> social;

private:
    engine::DeviceFacts savedFacts_;
    ZeltaSDKManager* manager_ = nullptr;
};

}  // namespace consent_test
