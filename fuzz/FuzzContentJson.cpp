// Content JSON through the record binding the loaders use: nested records, arrays, optionals,
// enums, raw values, and the text written back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace {

enum class Kind : int32_t { A, B };

struct Leaf {
    std::string name;
    float weight = 0;
    std::optional<int64_t> count;
    template <class F>
    static void JsonFields(F& f) {
        // Each key is paired with a member pointer, and the template on F lets different visitors
        // walk the same list.
        f("name", &Leaf::name);
        f("weight", &Leaf::weight);
        f("count", &Leaf::count);
    }
};

// Text such as {"id":1,"leaves":[{"name":"a"}],"grid":[[1,2],[]]} is aimed at the nested record
// and the list of lists, including an empty inner one.
struct Node {
    int32_t id = 0;
    bool on = false;
    Kind kind = Kind::A;
    std::vector<Leaf> leaves;
    std::vector<std::vector<int32_t>> grid;
    engine::JsonRaw extra;
    template <class F>
    static void JsonFields(F& f) {
        f("id", &Node::id);
        f("on", &Node::on);
        f("kind", &Node::kind);
        f("leaves", &Node::leaves);
        f("grid", &Node::grid);
        f("extra", &Node::extra);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // FormatError is the accepted answer to malformed text. Any other exception leaves the
    // function and libFuzzer reports it as a crash.
    try {
        if (auto node = engine::Json::FromJson<Node>(text)) {
            const std::string written = engine::Json::ToJson(*node, true);
            (void)engine::Json::FromJson<Node>(written);
        }
    } catch (const engine::FormatError&) {
    }
    // Parsed apart from the Node block, so text that the binding rejects still reaches the untyped
    // calls.
    try {
        const engine::Json::Value value = engine::Json::Parse(text);
        (void)engine::Json::RawText(value);
        (void)engine::Json::KindOf(value, "id");
    } catch (const engine::FormatError&) {
    }
    return 0;
}
