/*
 * Turns a message of nearly any type into text and sends it to the engine log under the prefix of
 * its level. The public overloads choose level, prefix and context, TextOf makes the text at
 * compile-time choice of form, and the private Write joins and sends it. No state is kept between
 * calls.
 */
#pragma once
// The game's log wrapper: every line carries a fixed, coloured prefix naming its level. Messages are
// anything with a text form; a null message adds nothing.
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/culture/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/objects/Object.h"

namespace Zelta::Utils {

class ZeltaLogger {
public:
    static constexpr std::string_view TAG = "<color=#93DCE6>Zelta</color>";
    // Built from TAG and kept whole.
    static constexpr std::string_view LOG_PREFIX = "DebugLog [<color=#93DCE6>Zelta</color>] ";
    // Spells out the same tag as TAG by hand, so a change to TAG has to be repeated in the
    // prefixes.
    static constexpr std::string_view WARNING_PREFIX = "DebugWarning [<color=#93DCE6>Zelta</color>] ";
    static constexpr std::string_view ERROR_PREFIX = "DebugError [<color=#93DCE6>Zelta</color>] ";

    template <class M>
    static void Log(const M& message) {
        Write(engine::LogLevel::Info, LOG_PREFIX, TextOf(message), nullptr);
    }
    // The whole message in a colour span, at the information level.
    template <class M>
    static void Log(const M& message, engine::Color color) {
        Write(engine::LogLevel::Info, LOG_PREFIX,
              "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(color) + ">" + TextOf(message) + "</color>", nullptr);
    }
    // The context object is passed through to the engine log beside the line and adds nothing to
    // the text.
    template <class M>
    static void Log(const M& message, const engine::Object* context) {
        Write(engine::LogLevel::Info, LOG_PREFIX, TextOf(message), context);
    }
    template <class M>
    static void LogWarning(const M& message) {
        Write(engine::LogLevel::Warning, WARNING_PREFIX, TextOf(message), nullptr);
    }
    template <class M>
    static void LogWarning(const M& message, const engine::Object* context) {
        Write(engine::LogLevel::Warning, WARNING_PREFIX, TextOf(message), context);
    }
    template <class M>
    static void LogError(const M& message) {
        Write(engine::LogLevel::Error, ERROR_PREFIX, TextOf(message), nullptr);
    }
    template <class M>
    static void LogError(const M& message, const engine::Object* context) {
        Write(engine::LogLevel::Error, ERROR_PREFIX, TextOf(message), context);
    }

    // The text form of a message: text as is, numbers in the invariant form, "True"/"False", or the
    // value's own ToString() or stream output.
    template <class M>
    static std::string TextOf(const M& message) {
        using D = std::decay_t<M>;
        // Must come before the string test: nullptr converts to a character pointer, and a string
        // view must not be built from a null one.
        if constexpr (std::is_same_v<D, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<M, const char*> || std::is_same_v<M, char*>) {
            // A null pointer gives empty text, because building a std::string from null is
            // undefined. String literals arrive as arrays and take the next branch.
            return message ? std::string(message) : std::string();
        } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_same_v<D, bool>) {
            // bool and char are integral types too, so they are tested before the integer
            // branches; otherwise true would print as 1 and 'A' as 65.
            return message ? "True" : "False";
        } else if constexpr (std::is_same_v<D, char>) {
            return std::string(1, message);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
            return engine::NumberFormat::FormatInt(static_cast<int64_t>(message));
        } else if constexpr (std::is_integral_v<D>) {
            // Unsigned values stay out of the signed branch, where a cast to int64_t would turn
            // the largest 64-bit ones negative.
            return std::to_string(message);
        } else if constexpr (std::is_same_v<D, float>) {
            return engine::NumberFormat::FormatFloat(message);
        } else if constexpr (std::is_floating_point_v<D>) {
            return engine::NumberFormat::FormatDouble(static_cast<double>(message));
        } else if constexpr (requires { message.ToString(); }) {
            // Chosen ahead of stream output when a type offers both.
            return std::string(message.ToString());
        } else {
            // Depends on M, so it stops the build only for a type that reaches this last branch
            // without a stream operator.
            static_assert(requires(std::ostream& os) { os << message; }, "ZeltaLogger needs a message with a text form");
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }

private:
    // Not a template, so its body can live in the source file while the callers above stay in the
    // header.
    static void Write(engine::LogLevel level, std::string_view prefix, const std::string& text,
                      const engine::Object* context);
};

}  // namespace Zelta::Utils
