#pragma once
// JSON texts bound to plain records. A record lists its fields, in order, under the JSON keys:
//
//   struct TimeDto {
//       std::string serverTime;
//       template <class F> static void JsonFields(F& field) { field("serverTime", &TimeDto::serverTime); }
//   };
//
// Reading: a missing key, or one holding null, keeps the record's default; unknown keys are
// ignored; a top-level null gives no record; any type mismatch (a non-integral number for an int,
// text for a number, ...) fails the whole text with a FormatError naming the field. Enums are
// integers; records nest; std::vector is an array; std::optional reads null as empty; JsonRaw keeps
// any value as its raw text. Writing follows the field order, compact or pretty (4 spaces).
//
// Arrays and objects nest at most kMaxDepth deep in what is parsed and written: the library's
// writer recurses once a level, so a deeper text (from outside, say) is a FormatError, never a
// stack overflow.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Errors.h"

namespace engine {

// What a key of an object holds, for readers that branch on it.
enum class JsonTokenKind { Absent, Null, Array, Integer, Other };

// A field that takes whatever the key holds: its kind, and its text (a string's own text; for any
// other value its compact JSON).
struct JsonRaw {
    JsonTokenKind kind = JsonTokenKind::Absent;
    std::string text;
};

class Json {
public:
    using Value = nlohmann::json;

    static constexpr int kMaxDepth = 64;

    // Throws FormatError on text that is not JSON, or whose arrays and objects nest deeper than
    // maxDepth. The parse itself keeps no stack per level, so a caller that only walks the result
    // without writing it may allow more.
    static Value Parse(std::string_view text, int maxDepth = kMaxDepth);
    // How deep arrays and objects nest (0 for a scalar): in a text, by its brackets outside
    // strings, without parsing it; in a value, without recursion.
    static int DepthOfText(std::string_view text);
    static int DepthOf(const Value& value);
    static int DepthOf(const nlohmann::ordered_json& value);

    static JsonTokenKind KindOf(const Value& value);
    static JsonTokenKind KindOf(const Value& object, std::string_view key);
    // A string's own text; any other value as compact JSON. FormatError for a value nested deeper
    // than kMaxDepth.
    static std::string RawText(const Value& value);

    template <class T>
    static std::optional<T> FromJson(std::string_view text) {
        Value document = Parse(text);
        if (document.is_null()) return std::nullopt;
        T record{};
        Read(document, record, "");
        return record;
    }
    template <class T>
    static void FromJsonOverwrite(std::string_view text, T& record) {
        Value document = Parse(text);
        if (!document.is_null()) Read(document, record, "");
    }

    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        return Dump(Write(value), pretty);
    }

    // The binding, usable on parts of a document.
    template <class T>
    static void Read(const Value& json, T& out, const std::string& path);
    template <class T>
    static nlohmann::ordered_json Write(const T& value);

    static std::string Dump(const nlohmann::ordered_json& value, bool pretty);

private:
    [[noreturn]] static void Mismatch(const std::string& path, const char* expected, const Value& got);
    // FormatError when a value to be written nests deeper than kMaxDepth.
    static void CheckWritable(int depth);
    static nlohmann::ordered_json FloatValue(float value);
    static std::string Child(const std::string& path, std::string_view key);
    static std::string Child(const std::string& path, size_t index);

    template <class T>
    struct FieldReader {
        const Value& json;
        T& record;
        const std::string& path;
        template <class M>
        void operator()(std::string_view key, M T::*member) {
            auto it = json.find(key);
            if (it == json.end() || it->is_null()) return;  // keeps the default
            Read(*it, record.*member, Child(path, key));
        }
    };
    template <class T>
    struct FieldWriter {
        const T& record;
        nlohmann::ordered_json& out;
        template <class M>
        void operator()(std::string_view key, M T::*member) {
            out[std::string(key)] = Write(record.*member);
        }
    };

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

template <class T>
void Json::Read(const Value& json, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, Value>) {
        out = json;
    } else if constexpr (std::is_same_v<T, JsonRaw>) {
        out.kind = KindOf(json);
        out.text = RawText(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Mismatch(path, "true or false", json);
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Read(json, raw, path);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (json.is_number_integer()) {
            if (json.is_number_unsigned()) {
                auto v = json.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) Mismatch(path, "an integer in range", json);
                out = static_cast<T>(v);
            } else {
                auto v = json.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    Mismatch(path, "an integer in range", json);
                out = static_cast<T>(v);
            }
        } else if (json.is_number_float()) {
            double v = json.get<double>();
            if (!std::isfinite(v) || v != std::floor(v)) Mismatch(path, "an integer", json);
            if (v < static_cast<double>(std::numeric_limits<T>::min()) || v > static_cast<double>(std::numeric_limits<T>::max()))
                Mismatch(path, "an integer in range", json);
            out = static_cast<T>(v);
        } else {
            Mismatch(path, "an integer", json);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) Mismatch(path, "a number", json);
        out = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) Mismatch(path, "a string", json);
        out = json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            Read(json, inner, path);
            out = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) Mismatch(path, "an array", json);
        T items;
        items.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            if (!json[i].is_null()) Read(json[i], item, Child(path, i));
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        static_assert(requires(FieldReader<T>& r) { T::JsonFields(r); }, "Json::Read needs a record with JsonFields");
        if (!json.is_object()) Mismatch(path, "an object", json);
        FieldReader<T> reader{json, out, path};
        T::JsonFields(reader);
    }
}

template <class T>
nlohmann::ordered_json Json::Write(const T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        CheckWritable(DepthOf(value));
        return nlohmann::ordered_json::parse(value.dump());
    } else if constexpr (std::is_same_v<T, JsonRaw>) {
        if (value.kind == JsonTokenKind::Absent || value.kind == JsonTokenKind::Null) return nullptr;
        CheckWritable(DepthOfText(value.text));
        auto parsed = nlohmann::ordered_json::parse(value.text, nullptr, false);
        return parsed.is_discarded() ? nlohmann::ordered_json(value.text) : parsed;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatValue(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        if (!value) return nullptr;
        return Write(*value);
    } else if constexpr (IsVector<T>::value) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(Write(item));
        return array;
    } else {
        static_assert(requires(FieldWriter<T>& w) { T::JsonFields(w); }, "Json::Write needs a record with JsonFields");
        auto object = nlohmann::ordered_json::object();
        FieldWriter<T> writer{value, object};
        T::JsonFields(writer);
        return object;
    }
}

}  // namespace engine
