/*
 * Finds the content folder and reads files under it as text. The root is worked out on each call:
 * a chosen one first, then the environment variable, then the build's default.
 */
#include "engine/resources/ContentPath.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef ZELTA_DEFAULT_CONTENT_DIR
#define ZELTA_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
std::filesystem::path& ChosenRoot() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path ContentRoot() {
    if (!ChosenRoot().empty()) return ChosenRoot();
    if (const char* overridden = std::getenv("ZELTA_CONTENT_DIR"); overridden && *overridden) return overridden;
    return SourceTreeContentRoot();
}

// An empty path undoes the choice and brings back the environment variable or default.
void SetContentRoot(std::filesystem::path root) { ChosenRoot() = std::move(root); }

std::filesystem::path SourceTreeContentRoot() { return ZELTA_DEFAULT_CONTENT_DIR; }

std::optional<std::string> ReadContentText(std::string_view relativePath) {
    // Binary mode keeps line endings exactly as stored.
    std::ifstream in(ContentRoot() / std::filesystem::path(std::string(relativePath)), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
