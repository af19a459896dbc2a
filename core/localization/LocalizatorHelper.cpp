/*
 * Loads a text resource, keeps the first copy of each line and saves the joined result. Remover
 * drives the two static steps in that order and stops at the first failure, so its success message
 * follows a finished write.
 */
#include "core/localization/LocalizatorHelper.h"

#include <unordered_set>
#include <vector>

#include "core/localization/DataFolderFile.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

void LocalizatorHelper::Remover() {
    const auto asset = engine::Resources::Load(inputFileName);
    if (!asset) {
        engine::Debug::LogError("File not found: " + inputFileName);
        return;
    }
    if (!WriteToFile(outputFileName, RemoveDuplicateLines(asset->text))) return;
    engine::Debug::Log("Duplicates removed and saved to " + outputFileName);
}

std::string LocalizatorHelper::RemoveDuplicateLines(std::string_view text) {
    // The set holds views into text, not copies, so text must stay alive and unchanged until the
    // loop ends.
    std::unordered_set<std::string_view> seen;
    std::string out;
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        // CR and LF each end a line, so a CRLF pair yields an extra empty line, which the test
        // below drops.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (!line.empty() && seen.insert(line).second) {
            if (!first) out += '\n';
            out += line;
            first = false;
        }
        start = end + 1;
    }
    return out;
}

bool LocalizatorHelper::WriteToFile(std::string_view fileName, std::string_view content) {
    std::filesystem::path written;
    std::string error;
    if (DataFolderFile::Write(fileName, content, written, error)) return true;
    engine::Debug::LogError("Error writing to file: " + error);
    return false;
}
