/*
 * Puts text into visual order by reversing the stretches between tags. Fix turns line breaks into
 * spaced <br> pieces, splits at spaces and gathers plain pieces into a run; when IsTagPiece
 * recognises a piece, the run is reversed and written out ahead of it.
 */
#include "core/localization/HebrewSupport.h"

#include <algorithm>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "<name=" followed by one or more characters accepted by `ok`, then ">", anywhere in the piece.
template <class Accept>
bool HasValueTag(std::string_view piece, std::string_view opening, Accept ok) {
    // Searches on from one character after a failed match, so "<size=x<size=12>" still counts: the
    // first opening has no digit after it, the second has 12 and ">".
    for (size_t at = piece.find(opening); at != std::string_view::npos; at = piece.find(opening, at + 1)) {
        size_t p = at + opening.size();
        const size_t start = p;
        while (p < piece.size() && ok(piece[p])) ++p;
        if (p > start && p < piece.size() && piece[p] == '>') return true;
    }
    return false;
}

std::string Reversed(std::string_view text) {
    // Reverses code points rather than bytes, which would break up multi-byte letters.
    std::u32string cps = engine::Utf8::Decode(text);
    std::reverse(cps.begin(), cps.end());
    return engine::Utf8::Encode(cps);
}

bool IsLineBreakPiece(std::string_view piece) { return piece.find("<br>") != std::string_view::npos; }

}  // namespace

bool HebrewSupport::IsTagPiece(std::string_view piece) {
    return HasValueTag(piece, "<color=", [](char c) { return c != '>'; }) ||
           piece.find("</color>") != std::string_view::npos || IsLineBreakPiece(piece) ||
           HasValueTag(piece, "<size=", IsDigit) || piece.find("</size>") != std::string_view::npos ||
           HasValueTag(piece, "<sprite=", IsDigit);
}

std::string HebrewSupport::Fix(std::string_view text) {
    std::string withBreaks;
    withBreaks.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            // The spaces on both sides make the tag a piece of its own in the split below.
            withBreaks += " <br> ";
        } else {
            withBreaks += text[i];
        }
    }

    std::vector<std::string_view> pieces;
    std::string_view rest = withBreaks;
    while (true) {
        const size_t space = rest.find(' ');
        pieces.push_back(rest.substr(0, space));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    if (pieces.size() == 1) return Reversed(pieces[0]);

    std::string result;
    std::string run;
    size_t runPieces = 0;
    auto flush = [&] {
        result += Reversed(run);
        run.clear();
        runPieces = 0;
    };
    for (std::string_view piece : pieces) {
        if (!IsTagPiece(piece)) {
            // Counts pieces instead of testing for an empty run, so empty pieces from leading or
            // doubled spaces keep their space.
            if (runPieces++ > 0) run += ' ';
            run += piece;
            continue;
        }
        flush();
        // Only a line break gets spaces around it again; another tag joins its neighbours
        // directly: "ab <size=12> cd" becomes "ba<size=12>dc".
        if (IsLineBreakPiece(piece)) {
            result += " <br> ";
        } else {
            result += piece;
        }
    }
    flush();
    return result;
}
