#pragma once
// The service-layer start-up over recording stand-ins: the consent, social, attribution and ad-
// mediation vendors each write their calls that matter to the start order into one shared timeline,
// so the order across vendors can be read. The start-up component is wired as the main scene wires
// it: an attribution reference, and optionally the country-lookup component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/testing/ProcessState.h"
#include "flow/levels/LevelManager.h"
#include "sdk/mediation/LocalMediationService.h"
#include "services/ZeltaConfig.h"
#include "services/ads/AdManager.h"
#include "tests/services/consent/ConsentFixture.h"

namespace startup_test {

using consent_test::ConsentTest;
using sdk::attribution::LocalAttributionClient;
using sdk::consent::LocalConsentService;
using sdk::mediation::LocalMediationService;
using sdk::social::LocalSocialClient;

struct Timeline {
    std::vector<std::string> entries;
    void Add(std::string entry) { entries.push_back(std::move(entry)); }
    // The match is on the whole entry, not on a part of it: "social tracking" alone does not find
    // "social tracking off".
    bool Has(const std::string& entry) const {
        for (const auto& e : entries)
            if (e == entry) return true;
        return false;
    }
};

// The recorders and the expected lists of the tests share these words, so a changed word stays
// consistent between them, except where a test spells an entry out.
inline const char* OnOff(bool value) { return value ? "on" : "off"; }

class RecordingSocial : public LocalSocialClient {
public:
    explicit RecordingSocial(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}
    void Init(InitComplete onInitComplete, HideGame onHideGame) override {
        // The entry goes in before the base call, so whatever the base call sets off at once, such
        // as a completion callback, lands after it in the timeline.
        timeline_->Add("social Init");
        LocalSocialClient::Init(std::move(onInitComplete), std::move(onHideGame));
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        timeline_->Add(std::string("social tracking ") + OnOff(enabled));
        LocalSocialClient::SetAdvertiserTrackingEnabled(enabled);
    }

private:
    // Shared ownership keeps the timeline alive for as long as the recorder lives, even if the
    // recorder outlasts the fixture.
    std::shared_ptr<Timeline> timeline_;
};

// Only Update is recorded. StartOrder compares the complete timeline with a fixed list, so
// recording one more call in this or another recorder means extending that list too.
class RecordingConsent : public LocalConsentService {
public:
    explicit RecordingConsent(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}
    void Update(const sdk::consent::ConsentRequestParameters& parameters, Completion onComplete) override {
        timeline_->Add("consent Update");
        LocalConsentService::Update(parameters, std::move(onComplete));
    }

private:
    std::shared_ptr<Timeline> timeline_;
};

// The entries leave the keys out; tests read those from the base class through DevKey and AppId.
class RecordingAttribution : public LocalAttributionClient {
public:
    explicit RecordingAttribution(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}
    void InitSDK(const std::string& devKey, const std::string& appId, sdk::attribution::IConversionDataReceiver* receiver) override {
        timeline_->Add("attribution InitSDK");
        LocalAttributionClient::InitSDK(devKey, appId, receiver);
    }
    void StartSDK() override {
        timeline_->Add("attribution StartSDK");
        LocalAttributionClient::StartSDK();
    }

private:
    std::shared_ptr<Timeline> timeline_;
};

// The consent and do-not-sell entries carry their value because the tests check which value
// arrives at which point, while the key entry marks only the moment.
class RecordingMediation : public LocalMediationService {
public:
    explicit RecordingMediation(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}
    void SetSdkKey(const std::string& sdkKey) override {
        timeline_->Add("mediation SetSdkKey");
        LocalMediationService::SetSdkKey(sdkKey);
    }
    void SetHasUserConsent(bool hasUserConsent) override {
        timeline_->Add(std::string("mediation consent ") + OnOff(hasUserConsent));
        LocalMediationService::SetHasUserConsent(hasUserConsent);
    }
    void SetDoNotSell(bool doNotSell) override {
        timeline_->Add(std::string("mediation do-not-sell ") + OnOff(doNotSell));
        LocalMediationService::SetDoNotSell(doNotSell);
    }
    void InitializeSdk() override {
        timeline_->Add("mediation InitializeSdk");
        LocalMediationService::InitializeSdk();
    }

private:
    std::shared_ptr<Timeline> timeline_;
};

class StartupTest : public ConsentTest {
protected:
    StartupTest() {
        // The reset comes first, so that the recorders are installed into a fresh process state.
        // The timeline already exists here, because member initialisers run before the constructor
        // body.
        ForgetStartupState();
        consent = std::make_shared<RecordingConsent>(timeline);
        sdk::consent::ConsentService::SetInstance(consent);
        attribution = std::make_shared<RecordingAttribution>(timeline);
        sdk::attribution::AttributionClient::SetInstance(attribution);
        social = std::make_shared<RecordingSocial>(timeline);
        sdk::social::SocialClient::SetInstance(social);
        mediation = std::make_shared<RecordingMediation>(timeline);
        sdk::mediation::MediationService::SetInstance(mediation);
        SetRegion("US");
    }
    ~StartupTest() override {
        ForgetStartupState();
        sdk::mediation::MediationService::SetInstance(nullptr);
    }

    // Tests call this in mid-test as well, to run a second start-up in the same world.
    static void ForgetStartupState() {
        engine::testing::ResetProcessState();
    }

    // A start-up component as the main scene has it: fields wired before its creation hook runs.
    ZeltaSDKManager& CreateSdk(bool withAttribution = true, LGPDManager* lookup = nullptr) {
        engine::GameObject& object = world.CreateObject("ZeltaSDKManager");
        // On an inactive object the creation hook is held back, so AddComponent returns before it
        // has run and both references can still be set. Activating the object first would run the
        // hook with the fields unwired.
        object.SetActive(false);
        ZeltaSDKManager& manager = object.AddComponent<ZeltaSDKManager>();
        if (withAttribution) manager.appsFlyerManager = &world.CreateObject("AppsFlyer").AddComponent<AppsFlyerManager>();
        manager.lgpdManager = lookup;
        object.SetActive(true);
        return manager;
    }
    // The first call creates the component and later calls return the same one. The pointer is not
    // cleared by ForgetStartupState, so a test that resets in between uses CreateSdk directly.
    ZeltaSDKManager& Sdk() {
        if (!sdk_) sdk_ = &CreateSdk();
        return *sdk_;
    }
    // Init with a callback that records its answers.
    void Init(ZeltaSDKManager& manager) {
        // Each answer is appended, so the size of the list tells whether the start-up answered
        // exactly once.
        manager.Init([this](ZeltaSDK::RemoteConfigResponse response) { answers.push_back(std::move(response)); });
    }
    void Init() { Init(Sdk()); }

    // Frames until the start-up routine has passed the consent decision and started what follows.
    bool RunStartup() {
        const bool decided = world.StepUntil([this] { return world.logs().Contains("[Consent] Android final state"); }, 600);
        // The log line marks the decision only; the vendor calls behind it get two more frames.
        // The result reports just whether the line appeared within 600 steps.
        world.Step(2);
        return decided;
    }

    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
    std::shared_ptr<LocalMediationService> mediation;
    std::vector<ZeltaSDK::RemoteConfigResponse> answers;

private:
    ZeltaSDKManager* sdk_ = nullptr;
};

}  // namespace startup_test
