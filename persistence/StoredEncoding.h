#pragma once
// The text forms of the player's save. Scalars: long as decimal digits, DateTime as the en-US
// general date and time ("12/21/2026 4:30:00 AM"), TimeSpan in the constant form ("1.02:03:04").
// Arrays: the element texts joined by ","; jagged arrays: the rows joined by "|". Nothing is
// escaped, so a string element that holds a separator is refused rather than written.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "persistence/Arrays.h"

namespace ZeltaSDK {

class StoredEncoding {
public:
    static std::string LongText(int64_t value);
    static std::string DateTimeText(engine::DateTime value);
    static std::string TimeSpanText(engine::TimeSpan value);
    // FormatError when the text is not of the form.
    static int64_t ParseLong(std::string_view text);
    static engine::DateTime ParseDateTime(std::string_view text);
    static engine::TimeSpan ParseTimeSpan(std::string_view text);

    // Element forms: int and long as decimal digits, float with "." as the decimal mark, bool as
    // "1" or "0", string as is, DateTime and TimeSpan as the scalars.
    // E is one of int32_t, int64_t, float, bool, std::string, engine::DateTime, engine::TimeSpan.
    template <class E>
    static std::string ElementText(const E& value);
    template <class E>
    static E ParseElement(std::string_view field);

    // An absent array is the empty text, and an absent row an empty row. ArgumentError, naming
    // `key`, when a string element holds "," (or, in a jagged array, "|").
    template <class E>
    static std::string ListText(const Array<E>& value, std::string_view key);
    template <class E>
    static std::string RowsText(const Array2D<E>& value, std::string_view key);

    // The empty text is the empty array (and the jagged array of no rows); an empty row text is an
    // empty row, or a row of one empty text for string elements. FormatError on a bad element.
    template <class E>
    static Array<E> ParseList(std::string_view text);
    template <class E>
    static Array2D<E> ParseRows(std::string_view text);
};

}  // namespace ZeltaSDK
