#pragma once
// Hebrew in visual order for a renderer that lays text out left to right. Each stretch of words
// between rich-text tags is mirrored as a whole (word order and letters reversed); the tags keep
// their order and places; line breaks become " <br> ". Tags must stand alone between spaces.
#include <string>
#include <string_view>

class HebrewSupport {
public:
    HebrewSupport() = delete;
    static std::string Fix(std::string_view text);
    // Whether one of the six tag patterns matches anywhere in the piece.
    static bool IsTagPiece(std::string_view piece);
};
