/*
 * Checks a component that writes currency balances into lists of texts. Enabling it fills the
 * texts of all its entries from the saved balances; after that, a change message updates the first
 * entry of its currency. The tests change balances through ResourceManager, so that the messages
 * come about as they do in play.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIText.h"
#include "flow/currency/ResourceChangeListener.h"
#include "flow/currency/ResourceManager.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using ZeltaSDK::DataModel;

namespace {

class ResourceChangeListenerTest : public ServicesTest {
protected:
    // Each text gets an object of its own, outside the listener's, so it can still be read after
    // the listener is destroyed.
    engine::UIText& Text(const char* name) { return world.CreateObject(name).AddComponent<engine::UIText>(); }
};

TEST_F(ResourceChangeListenerTest, EverySetterIsFilledWhenEnabledAndOnlyTheFirstOfAKindFollowsTheMessages) {
    DataModel::GoldCount().SetValue(40);
    DataModel::DiamondCount().SetValue(3);
    DataModel::OwnedSkipItCount().SetValue(1);
    auto& topGold = Text("TopGold");
    auto& shopGold = Text("ShopGold");
    auto& secondGold = Text("SecondGold");
    auto& diamonds = Text("Diamonds");
    auto& tickets = Text("Tickets");

    auto& go = world.CreateObject("Balances");
    // Enabling does the first fill, so the object stays inactive until the entries are set.
    go.SetActive(false);
    auto& listener = go.AddComponent<ResourceChangeListener>();
    listener.resourceSetters = {
        {ResourceType::Gold, {&topGold, &shopGold}},
        {ResourceType::Diamond, {&diamonds}},
        {ResourceType::Gold, {&secondGold}},
        {ResourceType::Ticket, {&tickets, nullptr}},  // a missing text is skipped
    };
    go.SetActive(true);
    EXPECT_EQ(topGold.text(), "40");
    EXPECT_EQ(shopGold.text(), "40");
    EXPECT_EQ(secondGold.text(), "40");
    EXPECT_EQ(diamonds.text(), "3");
    EXPECT_EQ(tickets.text(), "1");

    // 40 - 100 is floored at 0, and the message carries that new balance. The second Gold entry
    // keeps 40 because the search for an entry stops at the first match.
    ResourceManager::SetGoldCount(-100, "upgrade_shop");
    EXPECT_EQ(topGold.text(), "0");
    EXPECT_EQ(shopGold.text(), "0");
    EXPECT_EQ(secondGold.text(), "40");
    ResourceManager::SetDiamondCount(2, "quest_claim_diamond");
    ResourceManager::SetSkipAdTicketCount(-1, "rv_watch");
    EXPECT_EQ(diamonds.text(), "5");
    EXPECT_EQ(tickets.text(), "0");

    // Enabled again, every setter shows the balances.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(secondGold.text(), "0");

    // Gone, it hears nothing more.
    engine::Object::DestroyImmediate(&go);
    // The store now holds 9 gold while the text still says 0: the destroyed listener has left the
    // bus, which would otherwise call into a dead object.
    ResourceManager::SetGoldCount(9, "leaderboard");
    EXPECT_EQ(topGold.text(), "0");
}

}  // namespace
