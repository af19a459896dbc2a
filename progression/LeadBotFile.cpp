/*
 * Converts bot records to text and back, and passes whole texts to and from the data folder. Parse
 * and Write agree on slot positions: a missing record still takes its place between commas. Read
 * and Save don't look at the content, so a caller pairs Read with Parse and Write with Save.
 * BotRandom serves the code that makes the bots.
 */
#include "progression/LeadBotFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/localization/DataFolderFile.h"

namespace LeadBotFile {

namespace {

constexpr char kRecordSeparator = ',';
constexpr char kFieldSeparator = '#';
constexpr int kFields = 5;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal integer with optional blanks around it and an optional sign, as the files were always
// read; anything else (or a value outside 32 bits) is refused.
bool ParseInt(std::string_view field, int32_t& out) {
    while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
    while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
    // std::from_chars takes a minus sign but not a plus, so the plus is removed by hand.
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty()) return false;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, out);
    // The whole field has to be consumed: "12x" parses as 12 but stops before the end and is
    // refused.
    return ec == std::errc() && ptr == end;
}

}  // namespace

Parsed Parse(std::string_view text) {
    Parsed parsed;
    size_t start = 0;
    // The "<=" lets a trailing comma open one last empty record: "1#2#Bob#1#0," gives two slots,
    // the second empty. For the same reason an empty text gives one empty slot, not an empty list.
    while (start <= text.size()) {
        size_t stop = text.find(kRecordSeparator, start);
        if (stop == std::string_view::npos) stop = text.size();
        const std::string_view record = text.substr(start, stop - start);
        std::string_view fields[kFields];
        int count = 0;
        size_t at = 0;
        // Stops at the fifth field, so in "1#2#Bob#3#40#x" the value is 40 and the "x" is dropped.
        while (count < kFields) {
            const size_t hash = record.find(kFieldSeparator, at);
            fields[count++] = record.substr(at, hash == std::string_view::npos ? std::string_view::npos : hash - at);
            if (hash == std::string_view::npos) break;
            at = hash + 1;
        }
        if (count < kFields) {
            // The slot is kept, not skipped, because the records are looked up by position.
            parsed.records.emplace_back(std::nullopt);
        } else {
            Record r;
            if (!ParseInt(fields[0], r.frameIndex) || !ParseInt(fields[1], r.avatarIndex) ||
                !ParseInt(fields[3], r.rank) || !ParseInt(fields[4], r.value)) {
                // Counts from one and includes empty slots. The records read before this one stay
                // in the result beside the error.
                parsed.error = "record " + std::to_string(parsed.records.size() + 1) + " has a field that is no number: '" +
                               std::string(record) + "'";
                return parsed;
            }
            r.nickName = std::string(fields[2]);
            parsed.records.emplace_back(std::move(r));
        }
        if (stop == text.size()) break;
        start = stop + 1;
    }
    return parsed;
}

std::string Write(const std::vector<std::optional<Record>>& records) {
    std::string out;
    out.reserve(records.size() * 32);
    bool first = true;
    for (const auto& record : records) {
        if (!first) out += kRecordSeparator;
        first = false;
        // An empty slot is written as it reads back: a record without its fields.
        if (!record) continue;
        out += std::to_string(record->frameIndex);
        out += kFieldSeparator;
        out += std::to_string(record->avatarIndex);
        out += kFieldSeparator;
        // The name goes out unescaped, so it must contain neither separator; otherwise the record
        // would split differently when read back.
        out += record->nickName;
        out += kFieldSeparator;
        out += std::to_string(record->rank);
        out += kFieldSeparator;
        out += std::to_string(record->value);
    }
    return out;
}

std::optional<std::string> Read(std::string_view fileName, std::string& error) {
    const auto path = DataFolderFile::Resolve(fileName, error);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        error = "could not open " + path->string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "could not read " + path->string();
        return std::nullopt;
    }
    return text;
}

bool Exists(std::string_view fileName) {
    std::string why;
    const auto path = DataFolderFile::Resolve(fileName, why);
    std::error_code ec;
    // The error_code overload reports a failed check as "not there" instead of throwing.
    return path && std::filesystem::is_regular_file(*path, ec);
}

bool Save(std::string_view fileName, std::string_view text, std::string& error) {
    std::filesystem::path written;
    return DataFolderFile::Write(fileName, text, written, error);
}

engine::RandomSource BotRandom(uint32_t salt) {
    const engine::RandomSource::State state = engine::Random::GetState();
    // The salt is mixed in last, after the multiplication, so two different salts on the same
    // state always give different seeds. The arithmetic is unsigned and wraps.
    const uint32_t mixed = (state.s0 ^ (state.s1 << 7) ^ (state.s2 >> 3) ^ state.s3) * 2654435761u ^ salt;
    return engine::RandomSource(static_cast<int32_t>(mixed));
}

}  // namespace LeadBotFile
