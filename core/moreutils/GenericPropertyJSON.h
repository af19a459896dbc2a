#pragma once
// One node of a named property tree: a name, the caller's code for the value's kind, the value
// (null until set) and child nodes. It writes itself as {"name", "type", "val", "children"} and reads
// back the same form.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace MoreUtils {

class GenericPropertyJSON {
public:
    std::string name;
    int type = 0;
    nlohmann::json val;  // null until a caller sets it
    std::vector<GenericPropertyJSON> children;

    GenericPropertyJSON() = default;
    GenericPropertyJSON(std::string name_, int type_) : name(std::move(name_)), type(type_) {}

    void AddChild(GenericPropertyJSON child) { children.push_back(std::move(child)); }

    nlohmann::json ToJson() const;
    std::string ToJsonText() const { return ToJson().dump(); }
    // Throws engine::FormatError on text that is not such a node.
    static GenericPropertyJSON FromJson(const nlohmann::json& node);
    static GenericPropertyJSON FromJsonText(std::string_view text);
};

}  // namespace MoreUtils
