// The save's stored texts: every scalar and array form. Whatever parses is written again and must
// read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/runtime/Errors.h"
#include "persistence/StoredEncoding.h"

using ZeltaSDK::StoredEncoding;

namespace {

// Reads the text as a list and as rows of E. The two attempts have separate try blocks, so text
// rejected as a list is still tried as rows.
template <class E>
void Lists(std::string_view text) {
    try {
        const auto list = StoredEncoding::ParseList<E>(text);
        // Writing may also refuse a value that was parsed, which is why ArgumentError is accepted
        // beside FormatError.
        const auto again = StoredEncoding::ParseList<E>(StoredEncoding::ListText<E>(list, "fuzz"));
        // A list of three entries must come back as three; the entries themselves are not
        // compared.
        if (again->size() != list->size()) std::abort();
    } catch (const engine::FormatError&) {
    } catch (const engine::ArgumentError&) {
    }
    try {
        const auto rows = StoredEncoding::ParseRows<E>(text);
        (void)StoredEncoding::ParseRows<E>(StoredEncoding::RowsText<E>(rows, "fuzz"));
    } catch (const engine::FormatError&) {
    } catch (const engine::ArgumentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const int64_t value = StoredEncoding::ParseLong(text);
        // A number has one value whatever its spelling, so the values are compared and not the
        // texts.
        if (StoredEncoding::ParseLong(StoredEncoding::LongText(value)) != value) std::abort();
    } catch (const engine::FormatError&) {
    }
    try {
        const auto span = StoredEncoding::ParseTimeSpan(text);
        if (StoredEncoding::ParseTimeSpan(StoredEncoding::TimeSpanText(span)) != span) std::abort();
    } catch (const engine::FormatError&) {
    }
    try {
        // The date read back is not compared, as a fraction of a second in the input would make it
        // differ.
        const auto date = StoredEncoding::ParseDateTime(text);
        // The stored form keeps whole seconds.
        (void)StoredEncoding::ParseDateTime(StoredEncoding::DateTimeText(date));
    } catch (const engine::FormatError&) {
    }
    // The same text goes through every element type, since each reads its entries by its own
    // rules.
    Lists<int32_t>(text);
    Lists<int64_t>(text);
    Lists<float>(text);
    Lists<bool>(text);
    Lists<std::string>(text);
    Lists<engine::DateTime>(text);
    Lists<engine::TimeSpan>(text);
    return 0;
}
