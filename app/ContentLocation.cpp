/*
 * Picks the folder the game content is read from by testing candidates in turn for one marker
 * file. FindContentRoot derives the installed candidate from the executable's path, which
 * RunningExecutable can supply, and writes `error` only when it returns nothing.
 */
#include "app/ContentLocation.h"

#include <system_error>

namespace zelta::host {

namespace {
bool IsContent(const std::filesystem::path& folder) {
    // The error_code overload makes an unreadable path count as no content instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "Localization" / "00English.json", ec);
}
}  // namespace

std::filesystem::path InstalledContentRoot(const std::filesystem::path& executable) {
    // For /usr/bin/zelta the two steps up give /usr, hence /usr/share/zelta/content.
    return executable.parent_path().parent_path() / "share" / "zelta" / "content";
}

std::optional<std::filesystem::path> FindContentRoot(const std::optional<std::filesystem::path>& given,
                                                     const std::filesystem::path& executable,
                                                     const std::filesystem::path& sourceTree, std::string& error) {
    // An explicit folder is final: when it fails, no other candidate is tried.
    if (given) {
        if (IsContent(*given)) return *given;
        std::error_code ec;
        error = std::filesystem::is_directory(*given, ec)
                    ? "--content: " + given->string() + " is not a content folder (it has no Localization/00English.json)"
                    : "--content: there is no folder " + given->string();
        return std::nullopt;
    }
    if (!executable.empty()) {
        const std::filesystem::path installed = InstalledContentRoot(executable);
        if (IsContent(installed)) return installed;
    }
    if (IsContent(sourceTree)) return sourceTree;
    error = "no content folder: none given with --content, none installed at " +
            (executable.empty() ? std::string("<prefix>/share/zelta/content") : InstalledContentRoot(executable).string()) +
            ", and none in the source tree at " + sourceTree.string();
    return std::nullopt;
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    // Linux keeps a link to the running binary here.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace zelta::host
