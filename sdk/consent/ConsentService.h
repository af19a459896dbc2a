#pragma once
// The consent-management vendor as the game sees it: an update of the consent information for the
// device, the vendor's consent form shown when the update found it required, and the resulting
// status. Every completion reaches the game on the main thread, once, with no error or the error.
#include <functional>
#include <memory>
#include <optional>

#include "sdk/consent/ConsentRequestParameters.h"
#include "sdk/consent/ConsentStatus.h"
#include "sdk/consent/FormError.h"

namespace sdk::consent {

class ConsentService {
public:
    using Completion = std::function<void(std::optional<FormError> error)>;

    virtual ~ConsentService();

    // The installed vendor; a LocalConsentService until one is set.
    static ConsentService& Instance();
    // Null restores a fresh default.
    static void SetInstance(std::shared_ptr<ConsentService> service);

    // May throw when the update cannot be started.
    virtual void Update(const ConsentRequestParameters& parameters, Completion onComplete) = 0;
    // Loads and shows the vendor's form when the status is Required; completes at once otherwise.
    virtual void LoadAndShowConsentFormIfRequired(Completion onComplete) = 0;
    virtual ConsentStatus GetConsentStatus() = 0;
    // Whether ads may be requested with the consent held.
    virtual bool CanRequestAds() = 0;
};

}  // namespace sdk::consent
