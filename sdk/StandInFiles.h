#pragma once
// Files the local stand-ins keep in the game's data folder, as the real services keep their own state
// on the device.
#include <filesystem>
#include <string>

namespace sdk {

// name in the persistent data folder; empty while the game has no data folder.
std::filesystem::path StandInFile(const char* name);
// Writes the text beside the file and moves it over, so a crash never leaves half of it. False when
// it could not be written.
bool WriteAside(const std::filesystem::path& file, const std::string& text);

}  // namespace sdk
