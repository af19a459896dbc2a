/*
 * Keeps the process-wide social client in a single slot and makes the local one when Instance
 * finds it empty. SetInstance releases the slot's hold on the previous client.
 */
#include "sdk/social/SocialClient.h"

#include "sdk/social/LocalSocialClient.h"

namespace sdk::social {

namespace {
std::shared_ptr<SocialClient>& Installed() {
    static std::shared_ptr<SocialClient> client;
    return client;
}
}  // namespace

SocialClient::~SocialClient() = default;

SocialClient& SocialClient::Instance() {
    auto& client = Installed();
    if (!client) client = std::make_shared<LocalSocialClient>();
    return *client;
}

void SocialClient::SetInstance(std::shared_ptr<SocialClient> client) { Installed() = std::move(client); }

}  // namespace sdk::social
