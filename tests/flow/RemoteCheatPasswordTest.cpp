// The developer-panel password from the shipped settings and the remote row: kept as the hash it
// arrives as, and a text the save's hash already holds keeps that hash (no new salt at each start).
#include "persistence/CheatPasswordHash.h"
#include "tests/flow/RemoteConfigFixture.h"

namespace remote_config_test {
namespace {

using ZeltaSDK::CheatPasswordHash;
using ZeltaSDK::DataModel;

TEST_F(RemoteConfigTest, TheShippedHashIsStoredAsItIsAndATextTheStoredHashHoldsKeepsIt) {
    const std::string shipped = Shipped()["cheat_password"];
    EXPECT_TRUE(CheatPasswordHash::IsHash(shipped)) << "the shipped remote value holds the password's text";
    EXPECT_EQ(ZeltaSDK::ContentSettings::Text("Developer.json", "CheatPassword"), shipped)
        << "the shipped settings and remote value hold one hash of one password";
    EXPECT_EQ(DataModel::CheatPassword().Value(), shipped);
    Apply(Quiet());
    EXPECT_EQ(DataModel::CheatPassword().Value(), shipped);

    struct Case {
        const char* arriving;
        bool keepsTheStoredHash;
    };
    const Case cases[] = {{"Owl Cap-77", true}, {"Owl Cap-78", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arriving);
        DataModel::CheatPassword().SetValue(CheatPasswordHash::Hash("Owl Cap-77"));
        const std::string stored = DataModel::CheatPassword().Value();
        Values values = Quiet();
        values["cheat_password"] = c.arriving;
        Apply(values);
        const std::string now = DataModel::CheatPassword().Value();
        EXPECT_EQ(now == stored, c.keepsTheStoredHash);
        EXPECT_TRUE(CheatPasswordHash::Matches(c.arriving, now));
        EXPECT_EQ(now.find(c.arriving), std::string::npos);
    }
}

}  // namespace
}  // namespace remote_config_test
