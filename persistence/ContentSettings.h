#pragma once
// Settings shipped as content files: JSON objects under content/Settings/ whose text fields give
// defaults that must not be built into the code (the developer-panel password, the web links).
// They are read from the engine's content root (engine::ContentRoot).
#include <filesystem>
#include <string>
#include <string_view>

namespace ZeltaSDK {

class ContentSettings {
public:
    // The text field `name` of the settings file <root>/Settings/<file>. A missing or unreadable
    // file or field gives the empty text and an error log naming the file and the field; the
    // value itself is never logged.
    static std::string Text(std::string_view file, std::string_view name);
    // Drops the files read so far, so the next Text() reads them again.
    static void ResetForTests();
};

}  // namespace ZeltaSDK
