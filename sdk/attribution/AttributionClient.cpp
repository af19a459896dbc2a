/*
 * Holds the one installed attribution client and makes the local one on first use.
 */
#include "sdk/attribution/AttributionClient.h"

#include "sdk/attribution/LocalAttributionClient.h"

namespace sdk::attribution {

namespace {
std::shared_ptr<AttributionClient>& Installed() {
    static std::shared_ptr<AttributionClient> client;
    return client;
}
}  // namespace

AttributionClient::~AttributionClient() = default;

// The reference does not own the client: one taken before SetInstance may dangle after it.
AttributionClient& AttributionClient::Instance() {
    auto& client = Installed();
    if (!client) client = std::make_shared<LocalAttributionClient>();
    return *client;
}

void AttributionClient::SetInstance(std::shared_ptr<AttributionClient> client) { Installed() = std::move(client); }

}  // namespace sdk::attribution
