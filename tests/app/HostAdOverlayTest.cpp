/*
 * Drives a host through console commands while a local ad vendor shows full-screen ads, and checks
 * the printed lines and the events the listeners record. The fixture readies one interstitial and
 * one rewarded ad before each test. A test then shows an ad, answers it with a command or lets
 * time pass, and compares both records.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/Host.h"
#include "app/HostOptions.h"
#include "sdk/mediation/LocalMediationService.h"

using sdk::mediation::AdFormat;
using sdk::mediation::AdInfo;
using sdk::mediation::AdListener;
using sdk::mediation::AdReward;

namespace {

// A host at fixed steps whose ad vendor has a ready ad of each full-screen format.
class HostAdOverlay : public ::testing::Test {
protected:
    // Options runs twice here, giving the same path and clearing the folder each time. Both calls
    // come before the host is built, so it starts without files from an earlier run.
    HostAdOverlay() : dataDir(Options().dataDir), host(Options(), out) {
        auto& ads = host.mediation();
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            const std::string name(sdk::mediation::AdFormatWord(format));
            AdListener l;
            // The word is captured by copy because name ends with the loop pass, while the
            // listener is called later.
            l.onAdHidden = [this, name](const std::string&, const AdInfo&) { events.push_back(name + " hidden"); };
            l.onAdReceivedReward = [this, name](const std::string&, const AdReward&, const AdInfo&) {
                events.push_back(name + " rewarded");
            };
            ads.SetListener(format, l);
        }
        ads.InitializeSdk();
        // One frame runs after the vendor is initialized and another after the loads, so that both
        // ads are ready when the test body begins.
        host.Execute("frames 1");
        ads.LoadInterstitial("inter");
        ads.LoadRewardedAd("rv");
        host.Execute("frames 1");
    }
    static zelta::host::HostOptions Options() {
        zelta::host::HostOptions options;
        options.fixedStep = true;
        // One folder per test and process: ctest runs the tests of this file side by side.
        options.dataDir = std::filesystem::temp_directory_path() /
                          ("zelta-host-ads-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(options.dataDir);
        return options;
    }
    ~HostAdOverlay() override {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(dataDir, ignored);
    }
    // Searches all output since the fixture was built, as nothing clears it between commands.
    bool Printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }

    std::filesystem::path dataDir;
    // Declared before host, which is constructed with it.
    std::ostringstream out;
    zelta::host::Host host;
    std::vector<std::string> events;
};

TEST_F(HostAdOverlay, AnAdOnScreenIsShownAndTheConsoleAnswersIt) {
    EXPECT_EQ(host.Execute("ad watch"), zelta::host::Host::Outcome::Continue);
    EXPECT_TRUE(Printed("no ad is on screen"));
    host.Execute("ad later");
    EXPECT_TRUE(Printed("usage: ad watch|close|fail"));

    host.mediation().ShowRewardedAd("rv");
    host.Execute("frames 1");
    EXPECT_TRUE(Printed("ad: rewarded video on screen; answer with ad watch, ad close or ad fail"));
    host.Execute("screen");
    EXPECT_TRUE(Printed("ad on screen: rewarded video (playing); answer with ad watch, ad close or ad fail"));
    host.Execute("ad close");
    EXPECT_TRUE(Printed("ad: rewarded video closed early"));
    // Closing early brings the hidden event but no reward.
    EXPECT_EQ(events, std::vector<std::string>{"rewarded video hidden"});

    host.mediation().ShowInterstitial("inter");
    host.Execute("ad fail");
    EXPECT_TRUE(Printed("ad: interstitial failed to display"));
    EXPECT_EQ(events.size(), 1u);  // a failed ad is never hidden
}

TEST_F(HostAdOverlay, WithFixedStepsAnUnansweredAdEndsWatchedAfterItsLength) {
    host.mediation().ShowRewardedAd("rv");
    // The ad lasts fifteen seconds: 14 leave it running, and 2 more make 16, past its end.
    host.Execute("wait 14");
    EXPECT_TRUE(events.empty());
    host.Execute("wait 2");
    EXPECT_TRUE(Printed("ad: rewarded video watched to the end"));
    // The reward comes before the hidden event, and the comparison checks this order too.
    const std::vector<std::string> watched = {"rewarded video rewarded", "rewarded video hidden"};
    EXPECT_EQ(events, watched);
}

TEST_F(HostAdOverlay, AnAdsOwnLengthCountsWhileTheGameIsInTheBackground) {
    host.mediation().ShowRewardedAd("rv");
    host.Execute("frames 1");
    host.Execute("pause");
    // Twenty seconds outlast the ad's fifteen, yet its events wait for the first frame after the
    // resume.
    host.Execute("wait 20");
    EXPECT_TRUE(events.empty()) << "the game hears nothing while it is suspended";
    host.Execute("resume");
    host.Execute("frames 1");
    // Its fifteen seconds passed in the background: it ends at the first frame back, watched.
    EXPECT_TRUE(Printed("ad: rewarded video watched to the end"));
    const std::vector<std::string> watched = {"rewarded video rewarded", "rewarded video hidden"};
    EXPECT_EQ(events, watched);
}

}  // namespace
