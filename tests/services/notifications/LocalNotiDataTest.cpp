/*
 * Builds the pools of notification messages from localised texts and the player's nickname and
 * checks their content for each trigger. SetDatas does the work: it looks up a title and a body
 * for every message id pair, fills in the name and keeps the result in the instance. The texts and
 * the nickname therefore have to be in place before it is called. The pools are shuffled, so the
 * tests compare sets and sizes, not positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "services/notifications/LocalNotiData.h"
#include "services/notifications/NotificationsFixture.h"

using namespace notifications_test;
using Zelta::SDK::Notification::LocalNotiData;
using Zelta::SDK::Notification::NotificationData;
using ZeltaSDK::DataModel;

namespace {

class LocalNotiDataTest : public NotificationsTest {};

// A set makes the comparison independent of the shuffle, but equal titles merge into one, so it
// says nothing about the pool's size.
std::set<std::string> Titles(const std::vector<NotificationData>& pool) {
    std::set<std::string> out;
    for (const auto& m : pool) out.insert(m.title);
    return out;
}

TEST_F(LocalNotiDataTest, EveryMessageIdHasAnEnglishTextAndEveryKindWithMessagesHasAPool) {
    LocalNotiData data;
    data.SetDatas();
    for (int t = 0; t <= 11; ++t) {
        const auto trigger = static_cast<NotificationTrigger>(t);
        SCOPED_TRACE(Zelta::SDK::Notification::NotificationTriggerName(trigger));
        const auto ids = LocalNotiData::MessageIds().find(trigger);
        // Triggers 10 and 11 have no messages: they are missing from the id table, and Get must
        // give an empty pool for them.
        if (t >= 10) {
            EXPECT_EQ(ids, LocalNotiData::MessageIds().end());
            EXPECT_TRUE(data.Get(trigger).empty());
            continue;
        }
        ASSERT_NE(ids, LocalNotiData::MessageIds().end());
        for (const auto& [title, body] : ids->second) {
            EXPECT_TRUE(Localizator::localizationData.Contains(title)) << title;
            EXPECT_TRUE(Localizator::localizationData.Contains(body)) << body;
        }
        EXPECT_EQ(data.Get(trigger).size(), ids->second.size());
    }
    EXPECT_EQ(data.Get(NotificationTrigger::Rnd_24H_At_19_00).size(), 7u);
    EXPECT_EQ(data.Get(NotificationTrigger::Rnd_24H_At_Last_Session_Hour).size(), 4u);
    EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Error).empty());
}

TEST_F(LocalNotiDataTest, TheNicknameReplacesEveryPlaceholderAndThePoolsStayAsFirstBuilt) {
    // These ids form two pairs, 1360 with 1361 and 1362 with 1363, title first. The four X in 1361
    // test the replacement: the leftmost three become the name and one is left, so Sam gives
    // "SamX". The nickname "XXX" shows that inserted text is not searched again, which would never
    // end.
    Localizator::localizationData.Set(1360, "XXX, well done XXX!");
    Localizator::localizationData.Set(1361, "Rank up, XXXX.");
    Localizator::localizationData.Set(1362, "No name here");
    Localizator::localizationData.Set(1363, "Fresh stripes are waiting");
    const struct {
        const char* nickname;
        std::set<std::string> titles;
        std::set<std::string> messages;
    } cases[] = {
        {"Sam", {"Sam, well done Sam!", "No name here"}, {"Rank up, SamX.", "Fresh stripes are waiting"}},
        {"", {", well done !", "No name here"}, {"Rank up, X.", "Fresh stripes are waiting"}},
        {"XXX", {"XXX, well done XXX!", "No name here"}, {"Rank up, XXXX.", "Fresh stripes are waiting"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("nickname \"") + c.nickname + "\"");
        DataModel::Nickname().SetValue(c.nickname);
        LocalNotiData data;
        data.SetDatas();
        const auto& pool = data.Get(NotificationTrigger::Seq_On_Promoted_On_Session);
        EXPECT_EQ(Titles(pool), c.titles);
        std::set<std::string> messages;
        for (const auto& m : pool) messages.insert(m.message);
        EXPECT_EQ(messages, c.messages);
        // A title keeps its own body whatever the shuffle did.
        for (const auto& m : pool) {
            if (m.title == "No name here") {
                EXPECT_EQ(m.message, "Fresh stripes are waiting");
            }
        }
    }

    // Built once: a later name or language change shows only in a new instance.
    LocalNotiData data;
    // The instance already exists when the name is set to Ann, and the titles still show Ann, so
    // the name is read in SetDatas and not on construction. The second SetDatas changes nothing.
    DataModel::Nickname().SetValue("Ann");
    data.SetDatas();
    DataModel::Nickname().SetValue("Bob");
    Localizator::localizationData.Set(1362, "Changed");
    data.SetDatas();
    EXPECT_TRUE(data.datasSetted);
    EXPECT_EQ(Titles(data.Get(NotificationTrigger::Seq_On_Promoted_On_Session)),
              (std::set<std::string>{"Ann, well done Ann!", "No name here"}));
}

TEST_F(LocalNotiDataTest, AMissingTextIsEmpty) {
    Localizator::localizationData = LocalizationTable{};
    LocalNotiData data;
    data.SetDatas();
    for (const auto& m : data.Get(NotificationTrigger::Rnd_If_No_Login_3_Days)) {
        EXPECT_EQ(m.title, "");
        EXPECT_EQ(m.message, "");
    }
    // The two messages stay in the pool although their texts are empty; a missing text does not
    // remove its entry.
    EXPECT_EQ(data.Get(NotificationTrigger::Rnd_If_No_Login_3_Days).size(), 2u);
}

}  // namespace
