/*
 * Builds paths in the game's data folder and replaces files there by way of a temporary neighbour.
 */
#include "sdk/StandInFiles.h"

#include <fstream>
#include <system_error>

#include "engine/runtime/Application.h"

namespace sdk {

std::filesystem::path StandInFile(const char* name) {
    const auto& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return {};
    return folder / name;
}

bool WriteAside(const std::filesystem::path& file, const std::string& text) {
    auto temporary = file;
    temporary += ".tmp";
    {
        // The inner block destroys the stream, so the temporary file is closed before the rename
        // moves it.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

}  // namespace sdk
