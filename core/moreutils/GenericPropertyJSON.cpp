/*
 * Turns a property tree into nested JSON objects and back, recursing through the children in both
 * directions. Text is parsed first and then goes through the same node reader, and JSON library
 * errors met while reading surface as engine::FormatError.
 */
#include "core/moreutils/GenericPropertyJSON.h"

#include "engine/runtime/Errors.h"

namespace MoreUtils {

nlohmann::json GenericPropertyJSON::ToJson() const {
    nlohmann::json node = nlohmann::json::object();
    node["name"] = name;
    node["type"] = type;
    node["val"] = val;
    // Set before the loop so that a leaf still writes an empty array instead of leaving the entry
    // out.
    node["children"] = nlohmann::json::array();
    for (const auto& child : children) node["children"].push_back(child.ToJson());
    return node;
}

GenericPropertyJSON GenericPropertyJSON::FromJson(const nlohmann::json& node) {
    if (!node.is_object()) throw engine::FormatError("GenericPropertyJSON: a node must be an object.");
    GenericPropertyJSON out;
    try {
        // A missing or null entry is accepted and keeps the member's default: an empty name or
        // type 0.
        if (auto it = node.find("name"); it != node.end() && !it->is_null()) out.name = it->get<std::string>();
        if (auto it = node.find("type"); it != node.end() && !it->is_null()) out.type = it->get<int>();
        if (auto it = node.find("val"); it != node.end()) out.val = *it;
    } catch (const nlohmann::json::exception&) {
        throw engine::FormatError("GenericPropertyJSON: \"name\" must be text and \"type\" an integer.");
    }
    if (auto it = node.find("children"); it != node.end() && !it->is_null()) {
        if (!it->is_array()) throw engine::FormatError("GenericPropertyJSON: \"children\" must be an array.");
        // Children pass the same checks, so one bad node at any depth fails the whole read.
        for (const auto& child : *it) out.children.push_back(FromJson(child));
    }
    return out;
}

GenericPropertyJSON GenericPropertyJSON::FromJsonText(std::string_view text) {
    nlohmann::json node;
    try {
        node = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {  // a number too large for a double is not a parse_error
        throw engine::FormatError(std::string("GenericPropertyJSON: ") + e.what());
    }
    return FromJson(node);
}

}  // namespace MoreUtils
