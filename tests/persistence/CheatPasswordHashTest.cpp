// The developer-panel password is kept only as a salted slow hash; a save holding the text from an
// older build is sealed on the next start.
#include <gtest/gtest.h>

#include <string>

#include "persistence/CheatPasswordHash.h"
#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

using ZeltaSDK::CheatPasswordHash;
using ZeltaSDK::DataModel;

TEST(CheatPasswordHash, OnlyTheExactTextMatchesAndTheHashHoldsNothingOfIt) {
    const std::string stored = CheatPasswordHash::Hash("Test-Owl 42");
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$100000$", 0), 0u);
    EXPECT_EQ(stored.find("Test-Owl"), std::string::npos);
    EXPECT_NE(CheatPasswordHash::Hash("Test-Owl 42"), stored) << "a fresh salt each time";
    EXPECT_TRUE(CheatPasswordHash::Matches("Test-Owl 42", stored));
    for (const char* wrong : {"test-owl 42", "Test-Owl 42 ", "Test-Owl", "", "   "})
        EXPECT_FALSE(CheatPasswordHash::Matches(wrong, stored)) << "'" << wrong << "'";
    // A stored value that is not a well-formed hash opens nothing, not even with its own text.
    for (const std::string& bad : {std::string("Test-Owl 42"), std::string(""), stored.substr(0, stored.size() - 2),
                                   "pbkdf2-sha256$5$" + stored.substr(21), "md5$" + stored.substr(14)})
        EXPECT_FALSE(CheatPasswordHash::Matches("Test-Owl 42", bad)) << bad;
}

TEST(CheatPasswordHash, StoredKeepsAHashAndGivesNothingForABlankText) {
    const std::string hash = CheatPasswordHash::Hash("Lark-9");
    EXPECT_EQ(CheatPasswordHash::Stored(hash), hash);
    EXPECT_EQ(CheatPasswordHash::Stored(""), "");
    EXPECT_EQ(CheatPasswordHash::Stored(" \t"), "");
    const std::string made = CheatPasswordHash::Stored("Lark-9");
    EXPECT_TRUE(CheatPasswordHash::IsHash(made));
    EXPECT_TRUE(CheatPasswordHash::Matches("Lark-9", made));
}

TEST(CheatPasswordHash, KeepSaltsAnewOnlyATextTheStoredHashDoesNotHold) {
    const std::string lark = CheatPasswordHash::Hash("Lark-9");
    const std::string wren = CheatPasswordHash::Hash("Wren-3");
    struct Case {
        std::string stored, incoming;
        std::string kept;   // empty: a new hash of the incoming text
        bool none = false;  // nothing stored
    };
    const Case cases[] = {
        {lark, "Lark-9", lark},
        {lark, wren, wren},
        {lark, lark, lark},
        {lark, "", "", true},
        {lark, "  ", "", true},
        {lark, "Wren-3", ""},
        {"", "Lark-9", ""},
        {"Lark-9", "Lark-9", ""},  // an old save's text is never kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " <- " + c.incoming);
        const std::string kept = CheatPasswordHash::Keep(c.stored, c.incoming);
        if (c.none) {
            EXPECT_EQ(kept, "");
        } else if (!c.kept.empty()) {
            EXPECT_EQ(kept, c.kept);
        } else {
            EXPECT_TRUE(CheatPasswordHash::IsHash(kept));
            EXPECT_NE(kept, c.stored);
            EXPECT_TRUE(CheatPasswordHash::Matches(c.incoming, kept));
        }
    }
}

class CheatPasswordStoreTest : public PersistenceTest {};

TEST_F(CheatPasswordStoreTest, AnOlderSaveHoldingTheTextIsHashedOnTheNextStart) {
    DataModel::EnsureCreated();
    Facade::Save(std::string("CheatPassword"), std::string("Old-Text-5"));
    Restart();
    DataModel::EnsureCreated();
    const std::string stored = StoredText("CheatPassword");
    EXPECT_TRUE(CheatPasswordHash::IsHash(stored));
    EXPECT_TRUE(CheatPasswordHash::Matches("Old-Text-5", stored));

    // A hash already stored stays as it is.
    Restart();
    DataModel::EnsureCreated();
    EXPECT_EQ(StoredText("CheatPassword"), stored);
}

}  // namespace
}  // namespace persistence_test
