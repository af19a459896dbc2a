/*
 * Holds the one installed analytics client and makes the local one when a caller finds none.
 */
#include "sdk/analytics/AnalyticsClient.h"

#include "sdk/analytics/LocalAnalyticsClient.h"

namespace sdk::analytics {

namespace {
std::shared_ptr<AnalyticsClient>& Installed() {
    static std::shared_ptr<AnalyticsClient> client;
    return client;
}
}  // namespace

AnalyticsClient::~AnalyticsClient() = default;

// The reference is good only while that client stays installed; keep SharedInstance's pointer to
// hold it past a SetInstance.
AnalyticsClient& AnalyticsClient::Instance() { return *SharedInstance(); }

std::shared_ptr<AnalyticsClient> AnalyticsClient::SharedInstance() {
    auto& client = Installed();
    if (!client) client = std::make_shared<LocalAnalyticsClient>();
    return client;
}

void AnalyticsClient::SetInstance(std::shared_ptr<AnalyticsClient> client) { Installed() = std::move(client); }

}  // namespace sdk::analytics
