#pragma once
// Finds the content folder the host plays from, in this order: the one given with --content; the
// installed one beside the executable's install prefix (<prefix>/share/zelta/content for
// <prefix>/bin/zelta, as `cmake --install` lays it out); the source tree's content/ for builds run
// from the tree. A folder counts as content when it holds the English texts.
#include <filesystem>
#include <optional>
#include <string>

namespace zelta::host {

// The installed content folder for an executable at `executable`.
std::filesystem::path InstalledContentRoot(const std::filesystem::path& executable);

// The folder to play from, or nothing with `error` saying what is missing.
std::optional<std::filesystem::path> FindContentRoot(const std::optional<std::filesystem::path>& given,
                                                     const std::filesystem::path& executable,
                                                     const std::filesystem::path& sourceTree, std::string& error);

// The running program's own path (empty when the system does not say).
std::filesystem::path RunningExecutable();

}  // namespace zelta::host
