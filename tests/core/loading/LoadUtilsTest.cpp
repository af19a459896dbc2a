/*
 * Exercises the LoadUtils readers on files written into the test world's data folder and on paths
 * that do not exist. Asynchronous reads finish on worker threads, so a test subscribes, steps
 * frames until the results are back, and only then checks them. Callbacks append to a local list,
 * which shows the order and the number of notifications.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "core/loading/FileErrors.h"
#include "core/loading/LoadUtils.h"
#include "engine/testing/World.h"

using namespace Zelta::Utils;

namespace {

class LoadUtilsTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        auto path = world.dataDir() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Steps frames until the worker threads' results have come back (a few seconds at most).
    bool StepUntilSettled(const std::function<bool()>& done) {
        return world.StepUntil([&] {
            if (done()) return true;
            // Stepped frames alone may pass far quicker than a file read, so each check gives the
            // workers a millisecond of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        }, 5000);
    }
    engine::testing::World world;
};

TEST_F(LoadUtilsTest, ReadTextFileDeliversTheTextOrTheErrorOnTheMainThread) {
    // The first three bytes are the UTF-8 byte order mark, which must be gone from the delivered
    // text.
    const std::string path = Write("notes.txt", "\xEF\xBB\xBFline one\nline two");
    std::vector<std::string> heard;
    const auto mainThread = std::this_thread::get_id();
    LoadUtils::ReadTextFileAsync(path).Subscribe(
        [&](std::string text) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            heard.push_back(text);
        },
        [&](std::exception_ptr) { heard.push_back("error"); }, [&] { heard.push_back("completed"); });
    bool missingFailed = false;
    LoadUtils::ReadTextFileAsync(path + ".missing").Subscribe([](std::string) {}, [&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const FileNotFoundException&) {
            missingFailed = true;
        }
    });
    ASSERT_TRUE(StepUntilSettled([&] { return heard.size() == 2 && missingFailed; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"line one\nline two", "completed"}));
    EXPECT_TRUE(world.logs().entries.empty());
}

TEST_F(LoadUtilsTest, Utf16WithAByteOrderMarkIsReadAsText) {
    // The explicit length 6 keeps the embedded zero bytes, at which the string would otherwise
    // end. FF FE means little endian, so 4F 00 6B 00 gives "Ok".
    EXPECT_EQ(LoadUtils::ReadWholeText(Write("le.txt", std::string("\xFF\xFEO\0k\0", 6))), "Ok");
    // FE FF means big endian: 00 C3 is U+00C3, returned as the UTF-8 bytes C3 83, and 00 21 is the
    // exclamation mark.
    EXPECT_EQ(LoadUtils::ReadWholeText(Write("be.txt", std::string("\xFE\xFF\0\xC3\0!", 6))), "\xC3\x83!");
}

TEST_F(LoadUtilsTest, LoadTextFileLogsAndFailsOnAMissingFile) {
    auto good = LoadUtils::LoadTextFileAsync(Write("a.txt", "alpha"));
    auto bad = LoadUtils::LoadTextFileAsync((world.dataDir() / "none.txt").string());
    ASSERT_TRUE(StepUntilSettled([&] { return good.task.IsCompleted() && bad.task.IsCompleted(); }));
    EXPECT_EQ(good.Result(), "alpha");
    ASSERT_TRUE(bad.task.IsFaulted());
    EXPECT_THROW(bad.Result(), FileNotFoundException);
    ASSERT_EQ(world.logs().entries.size(), 1u);
    // rfind limited to position 0 can match only at the start, so the rest of the message is free
    // to vary.
    EXPECT_EQ(world.logs().entries[0].text.rfind("Error reading file: FileNotFoundException", 0), 0u);
}

TEST_F(LoadUtilsTest, APackagedResourceThatIsNotThereGivesOneAbsentValue) {
    std::vector<std::string> heard;
    LoadUtils::LoadSingleProductAsync("No/Such/Resource").Subscribe([&](std::shared_ptr<const engine::TextAsset> asset) {
        heard.push_back(asset ? "asset" : "absent");
    }, nullptr, [&] { heard.push_back("completed"); });
    // Nothing is delivered inside Subscribe; the absent value and the completion both come with
    // the next frame.
    EXPECT_TRUE(heard.empty());
    world.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"absent", "completed"}));
}

}  // namespace
