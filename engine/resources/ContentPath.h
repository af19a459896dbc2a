#pragma once
// Where the game's shipped data files live: the folder the host chose (SetContentRoot), else
// $ZELTA_CONTENT_DIR when set (tests point it at a fixture), else the checked-in content/ folder of
// the source tree the build was configured from (builds run from the tree).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::filesystem::path ContentRoot();

// Set once by the host at start-up; an empty path goes back to the default.
void SetContentRoot(std::filesystem::path root);

// The content/ folder of the source tree this build came from.
std::filesystem::path SourceTreeContentRoot();

// The whole text of a file under the content root ("Sounds/SoundManager.json"); absent when the
// file is missing or unreadable.
std::optional<std::string> ReadContentText(std::string_view relativePath);

}  // namespace engine
