#pragma once
// The vendor's crash reporting, run locally: custom keys and breadcrumb lines, kept in call order.
// Installed as the engine's crash-report sink (engine::CrashReport::SetSink).
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace sdk::remoteconfig {

class LocalCrashReports : public engine::CrashReportSink {
public:
    struct Call {
        enum class Kind { CustomKey, Line };
        Kind kind;
        std::string key;   // CustomKey only
        std::string text;  // the key's value, or the line
        friend bool operator==(const Call&, const Call&) = default;
    };

    void SetCustomKey(const std::string& key, const std::string& value) override;
    void Log(const std::string& line) override;

    const std::vector<Call>& Calls() const { return calls_; }
    // The latest value of a key; empty when it was never set.
    std::string CustomKey(const std::string& key) const;
    std::vector<std::string> Lines() const;

private:
    std::vector<Call> calls_;
};

}  // namespace sdk::remoteconfig
