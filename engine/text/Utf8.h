#pragma once
// UTF-8 to code points and back. Where the game counts, cuts, reverses or cases characters it works
// on code points; a malformed byte reads as U+FFFD.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    Utf8() = delete;
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine
