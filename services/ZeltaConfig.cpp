/*
 * Parses the configuration asset into a shared object that later calls reuse. Callers share its
 * ownership, so a configuration they hold outlives ResetForTests.
 */
#include "services/ZeltaConfig.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

std::shared_ptr<const ZeltaConfig>& Instance() {
    static std::shared_ptr<const ZeltaConfig> instance;
    return instance;
}

std::shared_ptr<const ZeltaConfig> Read() {
    auto asset = engine::Resources::Load(ZeltaConfig::kResourceName);
    if (!asset) {
        engine::Debug::LogError(std::string("The service configuration \"") + ZeltaConfig::kResourceName +
                                "\" is missing; the remote configuration, ads and attribution do not start.");
        return nullptr;
    }
    try {
        const engine::Json::Value document = engine::Json::Parse(asset->text);
        // Text that parses but is not an object, such as an array, skips this block and ends in
        // the same error log as a parse failure.
        if (document.is_object()) {
            auto config = std::make_shared<ZeltaConfig>();
            engine::Json::Read(document, *config, "");
            return config;
        }
    } catch (const std::exception&) {
        // The parser's message could quote a key; only the resource is named.
    }
    engine::Debug::LogError(std::string("The service configuration \"") + ZeltaConfig::kResourceName +
                            "\" is not a usable configuration; the remote configuration, ads and attribution do not start.");
    return nullptr;
}

}  // namespace

std::shared_ptr<const ZeltaConfig> ZeltaConfig::GetInstance() {
    auto& instance = Instance();
    // Only a successful read is kept: after a failure the slot stays null, so the next call loads
    // the asset and logs again.
    if (!instance) instance = Read();
    return instance;
}

void ZeltaConfig::ResetForTests() { Instance().reset(); }
