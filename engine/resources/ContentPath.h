#pragma once
// Where the game's shipped data files live. The content root is $ZELTA_CONTENT_DIR when set, else
// the checked-in content/ folder the build was configured from.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::filesystem::path ContentRoot();

// The whole text of a file under the content root ("Sounds/SoundManager.json"); absent when the
// file is missing or unreadable.
std::optional<std::string> ReadContentText(std::string_view relativePath);

}  // namespace engine
