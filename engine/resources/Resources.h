#pragma once
// Packaged text and data by resource path, without extension: "Localization/00English" reads
// content/Localization/00English.json. Null when there is no such resource.
#include <memory>
#include <string_view>

#include "engine/resources/TextAsset.h"

namespace engine {

class Resources {
public:
    Resources() = delete;
    // Tries the extensions a text resource may have, in this order: .json, .txt, .bytes, none.
    static std::shared_ptr<const TextAsset> Load(std::string_view path);
};

}  // namespace engine
