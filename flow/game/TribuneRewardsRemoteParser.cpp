/*
 * Reads one JSON token as a list of 32-bit integers, taking a lone integer as a list of one, so 5
 * and [5] give the same result.
 */
#include "flow/game/TribuneRewardsRemoteParser.h"

std::optional<std::vector<int32_t>> TribuneRewardsRemoteParser::ExtractIntArray(const engine::Json::Value* token) {
    if (!token) return std::nullopt;
    switch (engine::Json::KindOf(*token)) {
        case engine::JsonTokenKind::Array: {
            std::vector<int32_t> values;
            for (size_t i = 0; i < token->size(); ++i) {
                int32_t value = 0;
                engine::Json::Read((*token)[i], value, std::string("[").append(std::to_string(i)).append("]"));
                values.push_back(value);
            }
            // An empty array gives an empty list, not nullopt; ApplyTribuneRewards skips it
            // without a warning.
            return values;
        }
        case engine::JsonTokenKind::Integer: {
            int32_t value = 0;
            engine::Json::Read(*token, value, "");
            return std::vector<int32_t>{value};
        }
        default: return std::nullopt;
    }
}
