/*
 * Keeps the installed service in one function-local static slot; Instance creates a
 * LocalRateMeService when the slot is empty, so the default is built on first use, not at startup.
 */
#include "sdk/rateme/RateMeService.h"

#include "sdk/rateme/LocalRateMeService.h"

namespace sdk::rateme {

namespace {
std::shared_ptr<RateMeService>& Installed() {
    static std::shared_ptr<RateMeService> service;
    return service;
}
}  // namespace

RateMeService::~RateMeService() = default;

RateMeService& RateMeService::Instance() {
    auto& service = Installed();
    if (!service) service = std::make_shared<LocalRateMeService>();
    return *service;
}

void RateMeService::SetInstance(std::shared_ptr<RateMeService> service) { Installed() = std::move(service); }

}  // namespace sdk::rateme
