#pragma once
// Writes the editor tools' output files into the application's persistent data folder. Only a bare
// file name is taken (no folder separator, no ".."), so a name from an editor field cannot reach
// outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DataFolderFile {
public:
    DataFolderFile() = delete;
    // The file's path in the data folder, or nothing (with `why` set) when the name is not bare or
    // there is no data folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view fileName, std::string& why);
    // Creates or overwrites the file. False with `error` set on any failure.
    static bool Write(std::string_view fileName, std::string_view content, std::filesystem::path& written,
                      std::string& error);
};
