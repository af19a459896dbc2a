/*
 * Finds a packaged text by trying the path with each extension in turn under the content root; the
 * first regular file that can also be read wins, so "a" loads a.json even when a.txt exists.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <string>

#include "engine/resources/ContentPath.h"

namespace engine {

std::shared_ptr<const TextAsset> Resources::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    static constexpr std::string_view kExtensions[] = {".json", ".txt", ".bytes", ""};
    for (std::string_view ext : kExtensions) {
        std::string relative(path);
        relative += ext;
        std::error_code ec;
        // The error_code form makes a failed lookup count as no file instead of throwing.
        if (!std::filesystem::is_regular_file(ContentRoot() / relative, ec)) continue;
        if (auto text = ReadContentText(relative)) {
            auto asset = std::make_shared<TextAsset>();
            asset->name = std::filesystem::path(std::string(path)).filename().string();
            asset->text = std::move(*text);
            return asset;
        }
    }
    return nullptr;
}

}  // namespace engine
