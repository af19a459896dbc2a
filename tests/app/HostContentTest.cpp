/*
 * Checks where the console host takes its content from. Two tests start the host as a separate
 * process through RunHost and judge it by exit code, output and error text; the third calls
 * FindContentRoot directly on folders it builds and removes step by step. Each test works under
 * its own root from FreshDir and deletes it at the end, and the content in the source tree is
 * copied, never edited.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ContentLocation.h"
#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;
namespace fs = std::filesystem;

namespace {

// A folder that passes for content: it holds the English texts.
void MakeContent(const fs::path& folder) {
    fs::create_directories(folder / "Localization");
    // The stream is a temporary, so the file is written and closed when the statement ends, before
    // a lookup can ask for it.
    std::ofstream(folder / "Localization" / "00English.json") << "{}";
}

// Changes the first match only. A text that is not there fails the test and leaves the file as it
// was, so a reworded screen shows up here and not as a puzzling miss later.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary) << text;
}

TEST(HostContent, TheHostPlaysFromTheContentFolderGivenWithContent) {
    const fs::path root = FreshDir("zelta-host-content");
    fs::copy(SourceDir() / "content", root / "content", fs::copy_options::recursive);
    // The first-run screen's instruction, changed in the copy only.
    Replace(root / "content" / "Localization" / "00English.json", "\"CHOOSE YOUR OFFICER\"", "\"CHOOSE FROM THE COPY\"");
    { std::ofstream(root / "script.txt") << "wait 8\nscreen\n"; }

    auto r = RunHost({"--fixed-step", "--data-dir", (root / "data").string(), "--content", (root / "content").string(),
                      "--script", (root / "script.txt").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("text \"CHOOSE FROM THE COPY\""), std::string::npos) << r.out;
    // The old wording must be gone as well: it would mean the text came from somewhere other than
    // the copy.
    EXPECT_EQ(r.out.find("CHOOSE YOUR OFFICER"), std::string::npos);
    fs::remove_all(root);
}

TEST(HostContent, AMissingContentFolderIsAClearErrorWithExitCodeTwo) {
    const fs::path root = FreshDir("zelta-host-no-content");
    fs::create_directories(root / "empty");
    struct Case {
        fs::path folder;
        const char* says;
    } cases[] = {
        {root / "absent", "there is no folder"},
        {root / "empty", "is not a content folder"},
    };
    for (const auto& c : cases) {
        auto r = RunHost({"--fixed-step", "--data-dir", (root / "data").string(), "--content", c.folder.string()});
        EXPECT_EQ(r.exitCode, 2) << c.folder;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.folder.string()), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("scene "), std::string::npos) << "the game must not start: " << r.out;
    }
    // Both runs were given this same data folder, so its absence covers both refusals.
    EXPECT_FALSE(fs::exists(root / "data")) << "nothing is written without content";
    fs::remove_all(root);
}

TEST(HostContent, TheContentFolderIsFoundGivenThenInstalledThenInTheSourceTree) {
    const fs::path root = FreshDir("zelta-content-order");
    const fs::path given = root / "given", prefix = root / "prefix", tree = root / "tree" / "content";
    // This file is never created: the installed folder is worked out from the path alone, from
    // prefix/bin/zelta to prefix/share/zelta/content.
    const fs::path executable = prefix / "bin" / "zelta";
    MakeContent(given);
    MakeContent(tree);
    std::string error;

    EXPECT_EQ(zelta::host::FindContentRoot(given, executable, tree, error), given);
    EXPECT_EQ(zelta::host::FindContentRoot(std::nullopt, executable, tree, error), tree) << "nothing installed yet";
    MakeContent(prefix / "share" / "zelta" / "content");
    EXPECT_EQ(zelta::host::FindContentRoot(std::nullopt, executable, tree, error), prefix / "share" / "zelta" / "content");
    EXPECT_EQ(zelta::host::FindContentRoot(given, executable, tree, error), given) << "--content wins";

    fs::remove_all(prefix);
    fs::remove_all(tree);
    // With both fallbacks deleted the lookup has no answer, and the error must name the two places
    // it tried.
    EXPECT_EQ(zelta::host::FindContentRoot(std::nullopt, executable, tree, error), std::nullopt);
    EXPECT_NE(error.find((prefix / "share" / "zelta" / "content").string()), std::string::npos) << error;
    EXPECT_NE(error.find(tree.string()), std::string::npos) << error;
    fs::remove_all(root);
}

}  // namespace
