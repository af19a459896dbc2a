#pragma once
// A record read from a packaged JSON resource, for content the game runs on without: a missing or
// broken file is logged once, naming its owner, and the caller falls back.
#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

// The record at `path` ("CarPlate/Levels"); nullopt, with an error line "[owner] path …", when the
// resource is missing, empty or not JSON.
template <class T>
std::optional<T> LoadJsonResource(std::string_view path, std::string_view owner) {
    const auto asset = Resources::Load(path);
    if (!asset) {
        Debug::LogError(fmt::format("[{}] {} is missing", owner, path));
        return std::nullopt;
    }
    try {
        if (auto record = Json::FromJson<T>(asset->text)) return record;
        Debug::LogError(fmt::format("[{}] {} is empty", owner, path));
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[{}] {} is unreadable: {}", owner, path, e.what()));
    }
    return std::nullopt;
}

}  // namespace engine
