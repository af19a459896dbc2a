/*
 * Keeps the process-wide vendor in one lazily filled slot. Instance hands out a plain reference
 * that does not share ownership, so callers ask again after SetInstance rather than keep an old
 * one.
 */
#include "sdk/remoteconfig/RemoteConfigService.h"

#include "sdk/remoteconfig/LocalRemoteConfigService.h"

namespace sdk::remoteconfig {

namespace {
std::shared_ptr<RemoteConfigService>& Installed() {
    static std::shared_ptr<RemoteConfigService> service;
    return service;
}
}  // namespace

RemoteConfigService::~RemoteConfigService() = default;

RemoteConfigService& RemoteConfigService::Instance() {
    auto& service = Installed();
    if (!service) service = std::make_shared<LocalRemoteConfigService>();
    return *service;
}

void RemoteConfigService::SetInstance(std::shared_ptr<RemoteConfigService> service) { Installed() = std::move(service); }

}  // namespace sdk::remoteconfig
