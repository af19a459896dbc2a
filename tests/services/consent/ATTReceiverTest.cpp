/*
 * Follows a tracking-permission answer from the request to the stored status: the caller leaves a
 * callback, the platform's reply reaches a scene object as text, and the parsed number goes to the
 * callback and into LastATTStatus. That state is static in ZeltaSDKManager, so the tests rely on
 * the consent fixture to reset it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectMessages.h"
#include "services/consent/ATTReceiver.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

class ATTReceiverTest : public ConsentTest {
protected:
    // Changes one field of the current facts and writes the whole set back; the base fixture's
    // destructor restores the original device.
    void SetPlatform(const char* platform) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.platform = platform;
        engine::Device::SetFacts(facts);
    }
};

TEST_F(ATTReceiverTest, OnAndroidTheRequestIsAuthorisedAtOnce) {
    std::vector<int> answers;
    ZeltaSDKManager::RequestATTAsync([&](int status) { answers.push_back(status); });
    EXPECT_EQ(answers, std::vector<int>{ZeltaSDKManager::ATT_AUTHORIZED});
    EXPECT_EQ(ZeltaSDKManager::LastATTStatus, 3);
}

TEST_F(ATTReceiverTest, ThePlatformsMessageAnswersThePendingRequestOnce) {
    SetPlatform("iOS");
    // Messages find their target by object name, so the receiver must exist before one is sent.
    world.CreateObject(ZeltaSDKManager::ATTReceiverName).AddComponent<ATTReceiver>();
    std::vector<int> answers;
    ZeltaSDKManager::RequestATTAsync([&](int status) { answers.push_back(status); });
    EXPECT_TRUE(answers.empty());
    // -1 means no answer has arrived yet.
    EXPECT_EQ(ZeltaSDKManager::LastATTStatus, -1);

    EXPECT_TRUE(engine::ObjectMessages::Send("ATTReceiver", "OnATTStatus", "2"));
    EXPECT_EQ(answers, std::vector<int>{ZeltaSDKManager::ATT_DENIED});
    EXPECT_FALSE(ZeltaSDKManager::ATTGranted());
    // The callback was used up by the first message, so answers keeps one entry while the stored
    // status still moves from 2 to 3.
    engine::ObjectMessages::Send("ATTReceiver", "OnATTStatus", "3");
    EXPECT_EQ(answers, std::vector<int>{ZeltaSDKManager::ATT_DENIED});
    EXPECT_TRUE(ZeltaSDKManager::ATTGranted());
}

TEST_F(ATTReceiverTest, AStatusThatIsNotOneOfTheFourIsDropped) {
    world.CreateObject(ZeltaSDKManager::ATTReceiverName).AddComponent<ATTReceiver>();
    ZeltaSDKManager::HandleATTStatus(ZeltaSDKManager::ATT_RESTRICTED);
    // Parsing must take the whole text: "3.0" is dropped although it begins with a valid digit,
    // and the last value is too large for an int.
    for (const char* text : {"", "x", "3.0", "7", "-1", "99999999999"}) {
        engine::ObjectMessages::Send("ATTReceiver", "OnATTStatus", text);
        EXPECT_EQ(ZeltaSDKManager::LastATTStatus, ZeltaSDKManager::ATT_RESTRICTED) << text;
    }
    EXPECT_TRUE(world.logs().Contains("[ATT] The tracking status from the platform is not one of 0 to 3; it is ignored."));
    // Surrounding spaces are tolerated, so " 0 " is read as 0.
    engine::ObjectMessages::Send("ATTReceiver", "OnATTStatus", " 0 ");
    EXPECT_EQ(ZeltaSDKManager::LastATTStatus, ZeltaSDKManager::ATT_NOT_DETERMINED);
}

}  // namespace
}  // namespace consent_test
