/*
 * Converts values, lists and lists of rows to the text kept in storage and back. Writing goes from
 * RowsText or ListText through AppendList to ElementText; reading mirrors it, with ForEachField
 * cutting the text and ParseElement converting each piece. Numbers and dates are written in a
 * fixed culture, so text saved under one device language reads the same under another. Both
 * directions share the two separators, and changing either one makes lists already saved
 * unreadable.
 */
#include "persistence/StoredEncoding.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/culture/CultureInfo.h"
#include "engine/culture/NumberFormat.h"
#include "engine/runtime/Errors.h"
#include "persistence/Helper.h"

namespace ZeltaSDK {

namespace {

constexpr char kElementSeparator = ',';
constexpr char kRowSeparator = '|';

// Appends the elements of one list or one row to out. The key serves just the error message. There
// is no escaping, so a string holding a separator is refused with ArgumentError, and the caller
// gets no partial text. The bar is checked for rows alone, since a flat list is never split on it.
template <class E>
void AppendList(std::string& out, const std::vector<E>& elements, std::string_view key, bool jagged) {
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) out += kElementSeparator;
        if constexpr (std::is_same_v<E, std::string>) {
            const std::string& text = elements[i];
            if (text.find(kElementSeparator) != std::string::npos)
                throw engine::ArgumentError(fmt::format(
                    "Cannot save '{}': element {} holds \",\", which would split it on reading", key, i));
            if (jagged && text.find(kRowSeparator) != std::string::npos)
                throw engine::ArgumentError(fmt::format(
                    "Cannot save '{}': element {} holds \"|\", which would split its row on reading", key, i));
            out += text;
        } else {
            out += StoredEncoding::ElementText<E>(elements[i]);
        }
    }
}

// Calls f for each piece between separators, empty ones included: "a,,b" gives "a", "" and "b".
// Empty text still gives one empty piece, which is why the callers test for it first.
template <class F>
void ForEachField(std::string_view text, char separator, F&& f) {
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            f(text.substr(start));
            return;
        }
        f(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::string StoredEncoding::LongText(int64_t value) { return engine::NumberFormat::FormatInt(value); }

std::string StoredEncoding::DateTimeText(engine::DateTime value) {
    return value.ToString("G", engine::CultureInfo::EnUS());
}

std::string StoredEncoding::TimeSpanText(engine::TimeSpan value) { return value.ToString(); }

int64_t StoredEncoding::ParseLong(std::string_view text) { return engine::NumberFormat::ParseInt64(text); }

engine::DateTime StoredEncoding::ParseDateTime(std::string_view text) { return Helper::ToDateTime(text); }

// Rethrows ArgumentError as FormatError; other errors pass through unchanged.
engine::TimeSpan StoredEncoding::ParseTimeSpan(std::string_view text) {
    try {
        return engine::TimeSpan::Parse(text);
    } catch (const engine::ArgumentError&) {
        // A span too long to hold is as unreadable as a malformed one.
        throw engine::FormatError(fmt::format("String '{}' was not recognized as a valid TimeSpan.", text));
    }
}

// The last branch takes whatever is left as a TimeSpan, so a new element type needs its own branch
// here and in ParseElement. Floats use en-US for its decimal point: 1.5 written as "1,5" would be
// read back as two elements.
template <class E>
std::string StoredEncoding::ElementText(const E& value) {
    if constexpr (std::is_same_v<E, int32_t> || std::is_same_v<E, int64_t>)
        return engine::NumberFormat::FormatInt(value);
    else if constexpr (std::is_same_v<E, float>)
        return engine::NumberFormat::FormatFloat(value, engine::CultureInfo::EnUS());
    else if constexpr (std::is_same_v<E, bool>)
        return value ? "1" : "0";
    else if constexpr (std::is_same_v<E, std::string>)
        return value;
    else if constexpr (std::is_same_v<E, engine::DateTime>)
        return DateTimeText(value);
    else
        return TimeSpanText(value);
}

// Reverses ElementText. A bool goes through an integer, so "1" is true, "0" and "2" are false, and
// "true" raises FormatError.
template <class E>
E StoredEncoding::ParseElement(std::string_view field) {
    if constexpr (std::is_same_v<E, int32_t>)
        return engine::NumberFormat::ParseInt32(field);
    else if constexpr (std::is_same_v<E, int64_t>)
        return ParseLong(field);
    else if constexpr (std::is_same_v<E, float>) {
        float value = 0;
        if (!engine::NumberFormat::TryParseFloat(field, engine::CultureInfo::EnUS(), value))
            throw engine::FormatError("Input string was not in a correct format.");
        return value;
    } else if constexpr (std::is_same_v<E, bool>)
        return Helper::ToBool(Helper::ToInt(field));
    else if constexpr (std::is_same_v<E, std::string>)
        return std::string(field);
    else if constexpr (std::is_same_v<E, engine::DateTime>)
        return ParseDateTime(field);
    else
        return ParseTimeSpan(field);
}

// A null array and an empty one both give empty text, which ParseList reads as an empty array.
template <class E>
std::string StoredEncoding::ListText(const Array<E>& value, std::string_view key) {
    std::string out;
    if (value) AppendList(out, *value, key, false);
    return out;
}

// Rows {1, 2}, {} and {3} become "1,2||3". A null row is written like an empty one but keeps its
// place, so later rows keep their index.
template <class E>
std::string StoredEncoding::RowsText(const Array2D<E>& value, std::string_view key) {
    std::string out;
    if (!value) return out;
    for (size_t r = 0; r < value->size(); ++r) {
        if (r > 0) out += kRowSeparator;
        if (const auto& row = (*value)[r]) AppendList(out, *row, key, true);
    }
    return out;
}

// Returns a new array, never null. One bad element throws and abandons the whole list.
template <class E>
Array<E> StoredEncoding::ParseList(std::string_view text) {
    auto out = std::make_shared<std::vector<E>>();
    if (text.empty()) return out;
    ForEachField(text, kElementSeparator, [&](std::string_view field) { out->push_back(ParseElement<E>(field)); });
    return out;
}

template <class E>
Array2D<E> StoredEncoding::ParseRows(std::string_view text) {
    auto out = std::make_shared<std::vector<Array<E>>>();
    if (text.empty()) return out;
    ForEachField(text, kRowSeparator, [&](std::string_view rowText) {
        auto row = std::make_shared<std::vector<E>>();
        // For other types an empty row has no elements, and parsing "" as a number would throw.
        // For strings it is read as one empty string.
        if (!rowText.empty() || std::is_same_v<E, std::string>)
            ForEachField(rowText, kElementSeparator, [&](std::string_view field) { row->push_back(ParseElement<E>(field)); });
        out->push_back(std::move(row));
    });
    return out;
}

// The template bodies live in this file, so other files can link just the element types
// instantiated below. A new type needs a line here.
#define ZELTA_STORED_ELEMENT(E)                                                       \
    template std::string StoredEncoding::ElementText<E>(const E&);                    \
    template E StoredEncoding::ParseElement<E>(std::string_view);                     \
    template std::string StoredEncoding::ListText<E>(const Array<E>&, std::string_view); \
    template std::string StoredEncoding::RowsText<E>(const Array2D<E>&, std::string_view); \
    template Array<E> StoredEncoding::ParseList<E>(std::string_view);                 \
    template Array2D<E> StoredEncoding::ParseRows<E>(std::string_view);

ZELTA_STORED_ELEMENT(int32_t)
ZELTA_STORED_ELEMENT(int64_t)
ZELTA_STORED_ELEMENT(float)
ZELTA_STORED_ELEMENT(bool)
ZELTA_STORED_ELEMENT(std::string)
ZELTA_STORED_ELEMENT(engine::DateTime)
ZELTA_STORED_ELEMENT(engine::TimeSpan)

#undef ZELTA_STORED_ELEMENT

}  // namespace ZeltaSDK
