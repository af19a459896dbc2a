/*
 * Builds a path inside the persistent data folder and writes a whole file there. Write has Resolve
 * judge the name first, so a refused name opens nothing, and both give the reason for a failure
 * through a string.
 */
#include "core/localization/DataFolderFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/runtime/Application.h"

std::optional<std::filesystem::path> DataFolderFile::Resolve(std::string_view fileName, std::string& why) {
    // ".." is refused anywhere in the name, so "a..b" fails as well, while ".cfg" passes.
    if (fileName.empty() || fileName == "." || fileName.find('/') != std::string_view::npos ||
        fileName.find('\\') != std::string_view::npos || fileName.find("..") != std::string_view::npos ||
        fileName.find('\0') != std::string_view::npos) {
        why = std::string("'").append(fileName).append("' is not a bare file name in the data folder");
        return std::nullopt;
    }
    const auto& folder = engine::Application::persistentDataPath();
    if (folder.empty()) {
        why = "there is no data folder";
        return std::nullopt;
    }
    return folder / std::filesystem::path(std::string(fileName));
}

bool DataFolderFile::Write(std::string_view fileName, std::string_view content, std::filesystem::path& written,
                           std::string& error) {
    auto path = Resolve(fileName, error);
    if (!path) return false;
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "could not open " + path->string() + ": " + std::strerror(errno);
        return false;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Forces buffered bytes out before the test below; otherwise a full disk might only show when
    // the stream closes, after success was reported.
    out.flush();
    if (!out) {
        error = "could not write " + path->string() + ": " + std::strerror(errno);
        return false;
    }
    written = *path;
    return true;
}
