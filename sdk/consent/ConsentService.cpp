/*
 * Keeps one shared vendor for the whole program, built when it is first asked for and again after
 * a null was installed; replacing it drops this holder's ownership of the old one.
 */
#include "sdk/consent/ConsentService.h"

#include "sdk/consent/LocalConsentService.h"

namespace sdk::consent {

namespace {
std::shared_ptr<ConsentService>& Installed() {
    static std::shared_ptr<ConsentService> service;
    return service;
}
}  // namespace

ConsentService::~ConsentService() = default;

ConsentService& ConsentService::Instance() {
    auto& service = Installed();
    if (!service) service = std::make_shared<LocalConsentService>();
    return *service;
}

void ConsentService::SetInstance(std::shared_ptr<ConsentService> service) { Installed() = std::move(service); }

}  // namespace sdk::consent
