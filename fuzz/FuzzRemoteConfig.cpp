// The remote configuration as the vendor stand-in serves it, then each value through the game's
// limits, the value conversions and the tribune reward row's parser.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "flow/game/TribuneRewardsRemoteParser.h"
#include "sdk/remoteconfig/LocalRemoteConfigService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Debug::ClearSinks(), true);
    (void)quiet;
    // A new service for each run, so no served text carries over from the previous input.
    auto service = std::make_shared<sdk::remoteconfig::LocalRemoteConfigService>();
    service->SetServedJson(std::string(reinterpret_cast<const char*>(data), size));
    const auto values = service->ReadServed();
    if (!values) return 0;
    for (const auto& [key, text] : *values) {
        // The conversions run on every text, including those that are not JSON and are given up
        // below.
        const sdk::remoteconfig::ConfigValue value(text, sdk::remoteconfig::ValueSource::RemoteValue);
        (void)value.TryLongValue();
        (void)value.TryDoubleValue();
        (void)value.TryBooleanValue();
        // Text nested deeper than the limit is skipped before Parse is called on it.
        if (engine::Json::DepthOfText(text) > engine::Json::kMaxDepth) continue;
        try {
            const engine::Json::Value row = engine::Json::Parse(text);
            if (!row.is_object()) continue;
            // An absent member is passed as null, so the parser's missing case is covered too:
            // {"coin":[1,2]} gives it one array and three nulls.
            for (const char* member : {"coin", "diamond", "badge", "xp"}) {
                auto it = row.find(member);
                (void)TribuneRewardsRemoteParser::ExtractIntArray(it == row.end() ? nullptr : &*it);
            }
            (void)engine::Json::RawText(row);
        } catch (const engine::FormatError&) {
        }
    }
    return 0;
}
