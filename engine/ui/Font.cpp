/*
 * Builds a font's character set and answers lookups in it. Load reads the asset and passes its
 * text to FromJson, which validates the description and hands the ranges to the constructor; that
 * sorts and merges them into the form HasCharacter searches.
 */
#include "engine/ui/Font.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Errors.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

struct FontDto {
    std::string name;
    // Signed 64-bit numbers keep negative or oversized values intact until FromJson has checked
    // them; char32_t could not.
    std::vector<std::vector<int64_t>> ranges;
    std::string characters;
    template <class F>
    static void JsonFields(F& field) {
        field("name", &FontDto::name);
        field("ranges", &FontDto::ranges);
        field("characters", &FontDto::characters);
    }
};

constexpr int64_t kLastCodePoint = 0x10FFFF;

}  // namespace

Font::Font(std::string name, std::vector<std::pair<char32_t, char32_t>> ranges) : name_(std::move(name)) {
    // Sorting by first code point lets one pass merge everything into the last stored range.
    std::sort(ranges.begin(), ranges.end());
    for (const auto& range : ranges) {
        // Reversed ranges are dropped, then overlapping or adjoining ones are joined: [32, 59] and
        // [60, 70] become [32, 70], while [32, 59] and [61, 61] stay apart. The ranges end up
        // disjoint, so their ends ascend too, as the binary search in HasCharacter requires.
        if (range.second < range.first) continue;
        if (!ranges_.empty() && range.first <= ranges_.back().second + 1)
            ranges_.back().second = std::max(ranges_.back().second, range.second);
        else
            ranges_.push_back(range);
    }
}

bool Font::HasCharacter(char32_t codePoint) const {
    // The first range that ends at or after the code point.
    auto it = std::lower_bound(ranges_.begin(), ranges_.end(), codePoint,
                               [](const std::pair<char32_t, char32_t>& range, char32_t c) { return range.second < c; });
    // With [32, 59] and [61, 61], code point 60 finds [61, 61], which starts after it, so the
    // answer is false.
    return it != ranges_.end() && it->first <= codePoint;
}

std::u32string Font::MissingCharacters(std::string_view text) const {
    std::u32string missing;
    for (char32_t c : Utf8::Decode(text))
        if (!HasCharacter(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    return missing;
}

std::shared_ptr<const Font> Font::FromJson(std::string_view json) {
    const auto dto = Json::FromJson<FontDto>(json);
    if (!dto) throw FormatError("a font description is empty");
    std::vector<std::pair<char32_t, char32_t>> ranges;
    for (const auto& range : dto->ranges) {
        // The size is tested first because the other tests index both elements. With first at
        // least 0, last within the limit and last not below first, both ends are in range.
        if (range.size() != 2 || range[0] < 0 || range[1] > kLastCodePoint || range[1] < range[0])
            throw FormatError(fmt::format("font '{}' has a range that is not [first, last] within U+0000..U+10FFFF", dto->name));
        ranges.emplace_back(static_cast<char32_t>(range[0]), static_cast<char32_t>(range[1]));
    }
    for (char32_t c : Utf8::Decode(dto->characters)) ranges.emplace_back(c, c);
    return std::make_shared<const Font>(dto->name, std::move(ranges));
}

std::shared_ptr<const Font> Font::Load(std::string_view name) {
    const std::string path = fmt::format("Fonts/{}", name);
    const auto asset = Resources::Load(path);
    if (!asset) {
        Debug::LogError(fmt::format("[Font] {} is missing", path));
        return nullptr;
    }
    // Exceptions from the description end here as a log line and null, so callers of Load need to
    // check for null.
    try {
        return FromJson(asset->text);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[Font] {} is unreadable: {}", path, e.what()));
        return nullptr;
    }
}

}  // namespace engine
