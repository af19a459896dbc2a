/*
 * Drives the local attribution client through its start-up: InitSDK takes the receiver, StartSDK
 * sets the conversion answer going, and a step of the world delivers it. What is delivered can be
 * scripted beforehand. The remaining tests cover the parsing of callback texts and the ordered
 * record of calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "sdk/attribution/LocalAttributionClient.h"

namespace {

using sdk::attribution::LocalAttributionClient;
using Kind = LocalAttributionClient::Call::Kind;

// Being a component ties the receiver's life to its game object, which lets a test destroy it
// while an answer is pending. The prefix tells a success from a failure in one list, and the
// app-open callbacks leave no trace.
class Receiver : public engine::Behaviour, public sdk::attribution::IConversionDataReceiver {
public:
    void onConversionDataSuccess(const std::string& data) override { received.push_back("success " + data); }
    void onConversionDataFail(const std::string& error) override { received.push_back("fail " + error); }
    void onAppOpenAttribution(const std::string&) override {}
    void onAppOpenAttributionFailure(const std::string&) override {}
    std::vector<std::string> received;
};

struct LocalAttributionClientTest : ::testing::Test {
    engine::testing::World world;
    std::shared_ptr<LocalAttributionClient> client = std::make_shared<LocalAttributionClient>();
};

TEST_F(LocalAttributionClientTest, TheConversionDataReachesTheReceiverTheFrameAfterTheStart) {
    auto& receiver = world.CreateObject("Receiver").AddComponent<Receiver>();
    client->ScriptConversion({LocalAttributionClient::ConversionScript::Outcome::Failure, "no data"});
    client->InitSDK("key", "app", &receiver);
    // A frame passes after InitSDK alone, to show that only the start triggers the answer.
    world.Step();
    EXPECT_TRUE(receiver.received.empty());
    client->StartSDK();
    EXPECT_TRUE(receiver.received.empty());
    world.Step();
    EXPECT_EQ(receiver.received, std::vector<std::string>{"fail no data"});
    // A second start must not deliver the conversion data again, so the count stays at one.
    client->StartSDK();
    world.Step();
    EXPECT_EQ(receiver.received.size(), 1u);
}

TEST_F(LocalAttributionClientTest, AReceiverGoneBeforeTheAnswerIsSkipped) {
    auto& go = world.CreateObject("Receiver");
    auto& receiver = go.AddComponent<Receiver>();
    client->InitSDK("key", "app", &receiver);
    client->StartSDK();
    // The client was handed a plain pointer, so it has to notice that the receiver is gone before
    // calling it. Two steps cover the frame of the answer and the one after.
    engine::Object::Destroy(&go);
    EXPECT_NO_THROW(world.Step(2));
}

TEST_F(LocalAttributionClientTest, CallbackTextsParseIntoMapsOfTheirValues) {
    auto map = client->CallbackStringToDictionary(R"({"af_status":"Organic","is_first_launch":true,"campaign":null})");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->at("af_status").text, "Organic");
    // Values that are not strings are kept as text, so true reads "true", while null is told apart
    // by its kind.
    EXPECT_EQ(map->at("is_first_launch").text, "true");
    EXPECT_EQ(map->at("campaign").kind, engine::JsonTokenKind::Null);
    EXPECT_FALSE(client->CallbackStringToDictionary("{broken").has_value());
    // Valid JSON, but an array is no map, so it gives an empty result just as broken text does.
    EXPECT_FALSE(client->CallbackStringToDictionary("[1,2]").has_value());
}

TEST_F(LocalAttributionClientTest, EveryCallIsRecordedInOrder) {
    client->SendEvent("early", {{"a", "1"}});
    client->InitSDK("key", "app", nullptr);
    client->SetConsentData({true, false, false});
    client->StartSDK();
    client->SendEvent("late", {});
    client->LogAdRevenue({"net", sdk::attribution::MediationNetwork::ApplovinMax, "USD", 0.5}, {{"ad_unit", "u"}});
    client->AFLog("where", "what");
    client->GetAppsFlyerId();
    // Compared before the throwing call below, which therefore has no place in this list.
    EXPECT_EQ(client->CallKinds(), (std::vector<Kind>{Kind::SendEvent, Kind::InitSDK, Kind::SetConsentData, Kind::StartSDK,
                                                      Kind::SendEvent, Kind::LogAdRevenue, Kind::AFLog, Kind::GetAppsFlyerId}));
    EXPECT_EQ(client->EventNames(), (std::vector<std::string>{"early", "late"}));
    // An event sent before the start is kept and flagged rather than dropped.
    EXPECT_TRUE(client->Events()[0].beforeStart);
    EXPECT_FALSE(client->Events()[1].beforeStart);
    EXPECT_EQ(client->Revenues().size(), 1u);
    client->ScriptAppsFlyerIdThrows(true);
    EXPECT_ANY_THROW(client->GetAppsFlyerId());
}

}  // namespace
