#pragma once
// The fallback consent dialog for players in GDPR countries when the consent vendor fails: built at
// run time, element by element, on its own top-most canvas that survives scene loads. Accept or
// Reject answers the callback once (true for Accept) and closes the dialog; taps beside the panel do
// nothing. At most one dialog is open; a second Show while one is is ignored and never answered.
#include <functional>
#include <string>

class GDPRConsentPopup {
public:
    static constexpr const char* TitleText = "Personalized Ads & Data Use";
    static constexpr const char* BodyText =
        "We and our partners use cookies and device data (such as advertising ID) to personalize ads, measure "
        "performance and improve our service.\n\nYou can accept or reject below. This choice does not affect the "
        "gameplay.\n\nYou can change this anytime in iOS Settings > Privacy > Tracking.";
    static constexpr const char* AcceptLabel = "Accept";
    static constexpr const char* RejectLabel = "Reject";
    static constexpr const char* PrivacyLabel = "Privacy Policy";
    static constexpr const char* PopupRootName = "GDPRConsentPopup_Runtime";
    static constexpr int kSortingOrder = 32500;

    GDPRConsentPopup() = delete;

    // The address the privacy link opens (ConsentSettings).
    static const std::string& PrivacyPolicyUrl();

    // A dialog is on screen.
    static bool IsOpen();
    static void Show(std::function<void(bool accepted)> onResult);
    // Takes the dialog away without answering: the one asking has stopped waiting for it.
    static void Dismiss();

    static void ResetForTests();
};
