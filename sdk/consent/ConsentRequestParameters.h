#pragma once
// What the game tells the consent vendor with each update.
namespace sdk::consent {

struct ConsentRequestParameters {
    // The player is treated as under the age of consent.
    bool tagForUnderAgeOfConsent = false;
};

}  // namespace sdk::consent
