/*
 * Writes small files under the world's data directory, points ZELTA_CONTENT_DIR at them, and loads
 * them back as text or as typed records. Failed loads give an empty result instead of throwing,
 * and the JSON loader also logs the reason. The variable belongs to the whole process, so each
 * test unsets it once its loads are done.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/resources/ContentPath.h"
#include "engine/resources/JsonResource.h"
#include "engine/resources/Resources.h"
#include "engine/testing/World.h"

namespace {

TEST(Resources, LoadsByPathWithoutExtensionFromTheContentRoot) {
    engine::testing::World world;
    const auto root = world.dataDir() / "content";
    std::filesystem::create_directories(root / "Texts");
    std::ofstream(root / "Texts" / "data.json") << "{\"a\": 1}";
    std::ofstream(root / "Texts" / "notes.txt") << "line";
    setenv("ZELTA_CONTENT_DIR", root.c_str(), 1);

    auto json = engine::Resources::Load("Texts/data");
    ASSERT_TRUE(json);
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(json->name, "data");
    EXPECT_EQ(json->text, "{\"a\": 1}");
    auto txt = engine::Resources::Load("Texts/notes");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text, "line");
    EXPECT_FALSE(engine::Resources::Load("Texts/missing"));
    EXPECT_FALSE(engine::Resources::Load("Texts"));  // a folder is no resource
    EXPECT_FALSE(engine::Resources::Load(""));

    unsetenv("ZELTA_CONTENT_DIR");
    // The root is looked up again after the variable is gone and falls back to the content folder
    // of the source tree, where the next line needs a real file.
    EXPECT_EQ(engine::ContentRoot(), std::filesystem::path(ZELTA_SOURCE_DIR) / "content");
    EXPECT_TRUE(engine::Resources::Load("Localization/00English"));
}

struct Record {
    int a = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("a", &Record::a);
    }
};

TEST(Resources, AJsonRecordIsReadOrItsFaultLoggedWithItsOwner) {
    engine::testing::World world;
    const auto root = world.dataDir() / "content";
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / "good.json") << "{\"a\": 3}";
    // Cut off after the colon, so the file is found but cannot be parsed.
    std::ofstream(root / "Data" / "broken.json") << "{\"a\": ";
    setenv("ZELTA_CONTENT_DIR", root.c_str(), 1);

    const auto good = engine::LoadJsonResource<Record>("Data/good", "Test");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->a, 3);
    // Both failures return empty; only the log tells an unreadable file from a missing one, with
    // the owner's name in brackets.
    EXPECT_FALSE(engine::LoadJsonResource<Record>("Data/broken", "Test"));
    EXPECT_TRUE(world.logs().Contains("[Test] Data/broken is unreadable"));
    EXPECT_FALSE(engine::LoadJsonResource<Record>("Data/none", "Test"));
    EXPECT_TRUE(world.logs().Contains("[Test] Data/none is missing"));
    unsetenv("ZELTA_CONTENT_DIR");
}

}  // namespace
