/*
 * Reads text settings from JSON files and keeps each parsed file in memory. Text builds the path
 * and asks Load, which opens a file at most once until ResetForTests clears the cache. Failed
 * reads are cached too, so a file added later is not noticed before then.
 */
#include "persistence/ContentSettings.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"

namespace ZeltaSDK {

namespace {

// Parsed files by path; a file that could not be read is remembered as absent.
std::map<std::filesystem::path, std::optional<nlohmann::json>>& Files() {
    static std::map<std::filesystem::path, std::optional<nlohmann::json>> files;
    return files;
}

const std::optional<nlohmann::json>& Load(const std::filesystem::path& path) {
    auto& files = Files();
    if (auto it = files.find(path); it != files.end()) return it->second;
    std::optional<nlohmann::json> parsed;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        // With exceptions turned off, a syntax error gives a discarded value instead of throwing.
        // Valid JSON that is not an object, such as a list, is treated as absent too.
        nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_discarded() && json.is_object()) parsed = std::move(json);
    }
    // The returned reference stays valid while other files are added, because std::map does not
    // move its entries; clearing the cache ends it.
    return files.emplace(path, std::move(parsed)).first->second;
}

}  // namespace

std::string ContentSettings::Text(std::string_view file, std::string_view name) {
    const std::filesystem::path path = engine::ContentRoot() / "Settings" / std::string(file);
    const auto& json = Load(path);
    if (!json) {
        engine::Debug::LogError(
            fmt::format("Settings: {} is missing or not a JSON object; '{}' falls back to the empty text", path.string(), name));
        return {};
    }
    auto it = json->find(std::string(name));
    // A field of another type, such as a number, is not converted but handled as missing. The
    // error is logged on every such call, since only the file is cached, not the outcome.
    if (it == json->end() || !it->is_string()) {
        engine::Debug::LogError(
            fmt::format("Settings: {} has no text field '{}'; it falls back to the empty text", path.string(), name));
        return {};
    }
    return it->get<std::string>();
}

void ContentSettings::ResetForTests() { Files().clear(); }

}  // namespace ZeltaSDK
