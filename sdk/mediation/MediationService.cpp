/*
 * Keeps one process-wide mediation service in a function-local static slot, which SetInstance
 * replaces and SharedInstance fills with a LocalMediationService whenever it is empty.
 */
#include "sdk/mediation/MediationService.h"

#include "sdk/mediation/LocalMediationService.h"

namespace sdk::mediation {

namespace {
std::shared_ptr<MediationService>& Installed() {
    static std::shared_ptr<MediationService> service;
    return service;
}
}  // namespace

MediationService::~MediationService() = default;

// The returned reference is valid only while something still owns that service.
MediationService& MediationService::Instance() { return *SharedInstance(); }

std::shared_ptr<MediationService> MediationService::SharedInstance() {
    auto& service = Installed();
    if (!service) service = std::make_shared<LocalMediationService>();
    return service;
}

void MediationService::SetInstance(std::shared_ptr<MediationService> service) { Installed() = std::move(service); }

}  // namespace sdk::mediation
