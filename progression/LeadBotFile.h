#pragma once
// The leaderboard bot files of the data folder: records joined by "," (none after the last), the
// five fields of a record joined by "#": frame, avatar, name, rank and cups (league) or score
// (global). A record with fewer than five fields leaves its slot empty; a number field that is no
// decimal integer stops the reading there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"

namespace LeadBotFile {

struct Record {
    int32_t frameIndex = 0;
    int32_t avatarIndex = 0;
    std::string nickName;
    int32_t rank = 0;
    int32_t value = 0;  // cups or score
    friend bool operator==(const Record&, const Record&) = default;
};

struct Parsed {
    std::vector<std::optional<Record>> records;  // what was read, up to the first bad field
    std::string error;                           // empty when the whole text was read
};

Parsed Parse(std::string_view text);
std::string Write(const std::vector<std::optional<Record>>& records);

// The whole file `fileName` of the data folder; nothing, with `error` set, when it cannot be read.
std::optional<std::string> Read(std::string_view fileName, std::string& error);
bool Exists(std::string_view fileName);
// Creates or overwrites the file; false with `error` set on any failure.
bool Save(std::string_view fileName, std::string_view text, std::string& error);

// The bots' own random source, seeded from the shared generator's state without drawing from it:
// making bots leaves the seeded stream the levels play on as it was. `salt` keeps apart the draws
// of sources made at the same moment.
engine::RandomSource BotRandom(uint32_t salt);

// Fisher-Yates over the list, drawing from `random`.
template <class T>
void Shuffle(std::vector<T>& list, engine::RandomSource& random) {
    for (size_t n = list.size(); n >= 2; --n) {
        const auto k = static_cast<size_t>(random.Range(0, static_cast<int32_t>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

}  // namespace LeadBotFile
