#pragma once
// The settings screen: sound and vibration switches, the app's version, the support, privacy-policy
// and terms-of-use addresses, and withdrawing consent to personalised ads. It refreshes itself each
// time it opens.
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/CheckboxButtonItem.h"

namespace engine {
class GameObject;
}  // namespace engine

class SettingManager : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<CheckboxButtonItem> vibrationButton;
    engine::Ref<CheckboxButtonItem> soundButton;
    engine::Ref<engine::GameObject> RemoveAdsPreferencesBtn;
    engine::Ref<engine::UIText> versionTxt;

    void OnVibrationButtonClick(bool state);
    void OnSoundButtonClick(bool state);
    void OnEMailButtonClick();
    void Button_OpenPrivacyPolicy();
    void Button_OpenTermsOfUse();
    void Button_RemoveAdPreferances();
    void OnCloseButtonClick();

    // The support address with "PLAYERID" and "VERSIYONID" in its query replaced by the
    // percent-encoded player id and version (one pass, so a value never becomes a placeholder);
    // nothing outside the query is touched. Absent when `link` is not an absolute https address.
    static std::optional<std::string> BuildSupportLink(std::string_view link, std::string_view playerId,
                                                       std::string_view version);
    // Opens `url` when it is an absolute https address; otherwise logs what was refused.
    static bool OpenLink(const std::string& url, std::string_view what);

    void OnEnable() override;
};
