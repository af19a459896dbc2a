/*
 * Turns logical-order text into visual order for a left-to-right renderer. Shape cuts the text at
 * line feeds and <br> and hands each piece to ShapeLine, which splits it into tags and plain runs,
 * pairs the tags, and writes the tokens out last to first. Visual reorders the letters inside each
 * plain run, so the two reversals together give the line its right-to-left layout.
 */
#include "engine/text/ArabicShaper.h"

#include <fribidi.h>

#include <cctype>
#include <vector>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

struct Token {
    bool tag = false;
    std::string text;
    std::string name;  // tag name, without the slash
    bool closing = false;
    // An index into the same token list, or -1 while the tag has no match.
    int partner = -1;  // the matching tag of a pair
};

Token PlainToken(std::string text) {
    Token t;
    t.text = std::move(text);
    return t;
}

// A tag is "<name...>" or "</name>" with a letter first.
bool ReadTag(std::string_view line, size_t at, size_t& end, Token& token) {
    if (line[at] != '<') return false;
    const size_t close = line.find('>', at + 1);
    if (close == std::string_view::npos) return false;
    size_t p = at + 1;
    const bool closing = p < close && line[p] == '/';
    if (closing) ++p;
    // Keeps text such as "a < b > c" from being read as a tag.
    if (p >= close || !std::isalpha(static_cast<unsigned char>(line[p]))) return false;
    size_t nameEnd = p;
    while (nameEnd < close && line[nameEnd] != '=' && line[nameEnd] != ' ') ++nameEnd;
    token.tag = true;
    token.closing = closing;
    // The name stops at '=' or a space, so "<color=red>" and "</color>" both give "color" and can
    // be paired.
    token.name = std::string(line.substr(p, nameEnd - p));
    token.text = std::string(line.substr(at, close - at + 1));
    end = close + 1;
    return true;
}

bool HasRtl(const std::u32string& text) {
    for (char32_t c : text) {
        const FriBidiCharType t = fribidi_get_bidi_type(c);
        // Only strong right-to-left letters count; digits and punctuation alone leave a line as it
        // is.
        if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) return true;
    }
    return false;
}

std::u32string Visual(const std::u32string& logical) {
    if (logical.empty()) return logical;
    std::vector<FriBidiChar> in(logical.begin(), logical.end());
    std::vector<FriBidiChar> out(in.size() + 1);
    // A right-to-left base holds even when a run starts with Latin: "abc" followed by an Arabic
    // word comes out with "abc" on the right.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // log2vis applies the Arabic joining and presentation forms as well as the reordering.
    if (!fribidi_log2vis(in.data(), static_cast<FriBidiStrIndex>(in.size()), &base, out.data(), nullptr, nullptr,
                         nullptr))
        return logical;
    std::u32string visual;
    visual.reserve(in.size());
    // FriBidi leaves U+FEFF as filler where a ligature such as lam-alef took two letters, so the
    // result may be shorter than the input.
    for (size_t i = 0; i < in.size(); ++i)
        if (out[i] != 0xFEFF && out[i] != 0) visual.push_back(out[i]);
    return visual;
}

std::string ShapeLine(std::string_view line) {
    // Decided for the whole line: once it has one such letter, its Latin-only runs are also placed
    // right to left.
    if (!HasRtl(Utf8::Decode(line))) return std::string(line);
    std::vector<Token> tokens;
    std::string run;
    size_t i = 0;
    while (i < line.size()) {
        Token tag;
        size_t end = 0;
        if (ReadTag(line, i, end, tag)) {
            if (!run.empty()) tokens.push_back(PlainToken(std::move(run)));
            run.clear();
            tokens.push_back(std::move(tag));
            i = end;
        } else {
            run += line[i++];
        }
    }
    if (!run.empty()) tokens.push_back(PlainToken(std::move(run)));

    // Pair opening and closing tags of the same name, innermost first.
    std::vector<int> open;
    for (int t = 0; t < static_cast<int>(tokens.size()); ++t) {
        if (!tokens[t].tag) continue;
        if (!tokens[t].closing) {
            open.push_back(t);
            continue;
        }
        // Searches from the latest open tag back. In "<b><i></b>" the closing tag skips "i", which
        // stays open for a later "</i>".
        for (int k = static_cast<int>(open.size()) - 1; k >= 0; --k) {
            if (tokens[open[k]].name == tokens[t].name) {
                tokens[open[k]].partner = t;
                tokens[t].partner = open[k];
                open.erase(open.begin() + k);
                break;
            }
        }
    }

    std::string out;
    out.reserve(line.size() * 2);
    // With Arabic words X and Y, "<b>X</b> Y" gives the tokens <b>, X, </b> and " Y". Backwards,
    // that writes "Y ", then "<b>" for the closing tag, X, and "</b>" for the opening one: "Y
    // <b>X</b>".
    for (int t = static_cast<int>(tokens.size()) - 1; t >= 0; --t) {
        const Token& token = tokens[t];
        if (!token.tag) {
            out += Utf8::Encode(Visual(Utf8::Decode(token.text)));
        } else if (token.partner < 0) {
            // A tag without a partner keeps its own text, whichever kind it is.
            out += token.text;
        } else if (token.closing) {
            out += tokens[token.partner].text;  // now the left end of the span
        } else {
            out += "</" + token.name + ">";
        }
    }
    return out;
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        bool cr = !line.empty() && line.back() == '\r';
        // The carriage return is held back and added after the shaped line, or reordering would
        // move it away from its line feed.
        if (cr) line.remove_suffix(1);
        // <br> breaks a line as a line feed does.
        size_t from = 0;
        while (true) {
            const size_t br = line.find("<br>", from);
            out += ShapeLine(line.substr(from, br == std::string_view::npos ? std::string_view::npos : br - from));
            if (br == std::string_view::npos) break;
            out += "<br>";
            from = br + 4;
        }
        if (cr) out += '\r';
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

}  // namespace engine
