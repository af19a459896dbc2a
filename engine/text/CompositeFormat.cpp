/*
 * Fills numbered placeholders such as {0} in a format string with arguments. One pass copies
 * literal text and, at each opening brace, reads an index, an optional alignment and an optional
 * item format. The argument then makes its own text from that format and the culture, and the
 * result is padded to the alignment. Bad syntax and missing arguments throw FormatError, so no
 * partial result is returned.
 */
#include "engine/text/CompositeFormat.h"

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
[[noreturn]] void Malformed() { throw FormatError("Input string was not in a correct format."); }
}  // namespace

std::string CompositeFormat::Format(std::string_view format, const std::vector<FormatArg>& args,
                                    const CultureInfo& culture) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        // A closing brace met here is outside a placeholder, so it must be doubled to stand for
        // itself.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // index
        if (i >= n || format[i] < '0' || format[i] > '9') Malformed();
        size_t index = 0;
        while (i < n && format[i] >= '0' && format[i] <= '9') {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Checked after each digit, so a long row of digits is refused before the number can
            // overflow.
            if (index > 1000000) Malformed();
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        // alignment
        long width = 0;
        // A minus sign puts the text at the left and the padding after it.
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || format[i] < '0' || format[i] > '9') Malformed();
            while (i < n && format[i] >= '0' && format[i] <= '9') {
                width = width * 10 + (format[i] - '0');
                if (width > 1000000) Malformed();
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
        }
        // format string
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            // Steps over the colon first; "{0:}" therefore gives an empty item format, the same as
            // "{0}".
            const size_t start = ++i;
            while (i < n && format[i] != '}') {
                // Braces can't be escaped inside an item format: an opening one is refused and the
                // first closing one ends the item.
                if (format[i] == '{') Malformed();
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Malformed();
        ++i;
        // Checked once the whole item has parsed, so a syntax error in it is reported ahead of a
        // missing argument.
        if (index >= args.size()) throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        std::string item = args[index].ToString(itemFormat, culture);
        // Width counts code points, not bytes: a two-byte "é" takes one place.
        const long length = static_cast<long>(Utf8::Decode(item).size());
        // For "{0,-5}" and the text "07", width 5 less length 2 adds three spaces after it. Longer
        // text is never cut.
        if (width > length) {
            const std::string pad(static_cast<size_t>(width - length), ' ');
            item = left ? item + pad : pad + item;
        }
        out += item;
    }
    return out;
}

std::string CompositeFormat::Format(std::string_view format, const std::vector<FormatArg>& args) {
    return Format(format, args, CultureInfo::CurrentCulture());
}

}  // namespace engine
