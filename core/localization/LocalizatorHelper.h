#pragma once
// An editor tool: reads a packaged text, removes its duplicate lines and writes the result into the
// application's persistent data folder.
#include <string>
#include <string_view>

#include "engine/objects/Behaviour.h"

class LocalizatorHelper : public engine::Behaviour {
public:
    std::string inputFileName;   // packaged text resource to read
    std::string outputFileName;  // bare file name in the data folder

    // Logs "Duplicates removed and saved to ..." only when the file was written.
    void Remover();
    // Each distinct non-empty line once, at its first place, joined by line feeds.
    static std::string RemoveDuplicateLines(std::string_view text);
    // Creates or overwrites the file; false (logged) when it could not be written.
    static bool WriteToFile(std::string_view fileName, std::string_view content);
};
