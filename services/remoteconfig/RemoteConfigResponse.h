#pragma once
// The one answer of a remote-configuration start-up. Made for each answer and owned by its receiver.
#include <map>
#include <memory>
#include <string>

#include "sdk/remoteconfig/ConfigValue.h"

namespace ZeltaSDK {

class RemoteConfigResponse {
public:
    using ConfigMap = std::map<std::string, sdk::remoteconfig::ConfigValue>;

    // Every active key of the project; null in every failure answer.
    std::shared_ptr<const ConfigMap> remoteConfig;
    // True only for the answer that follows a successful fetch and activation.
    bool isSuccess = false;
};

}  // namespace ZeltaSDK
