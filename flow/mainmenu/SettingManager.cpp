/*
 * Fills the settings panel from the saved data on every show and writes each switch back as soon
 * as it is tapped. The links come from the data model and pass an https check before they are
 * opened; the support link first gets the player's id and the app version filled in.
 */
#include "flow/mainmenu/SettingManager.h"

#include <array>

#include "core/events/ZeltaBus.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/net/Url.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {

constexpr std::string_view kRevokeAdConsent = "adevents.revoke_ad_consent";

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two escapes, such
// as %C3%A9.
std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: with a signed char, bytes above 127 could give a negative index
    // into kHex.
    for (const unsigned char c : value) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

bool IsHttps(std::string_view url) {
    const auto parsed = engine::Url::Parse(url);
    return parsed && parsed->scheme == "https";
}

}  // namespace

void SettingManager::OnEnable() {
    if (auto* text = versionTxt.Get()) text->SetText(engine::Application::version());
    // Shown only until the consent has been withdrawn once.
    if (auto* button = RemoveAdsPreferencesBtn.Get()) button->SetActive(!DataModel::IsUserRemoveAdConsent().Value());
    if (auto* vibration = vibrationButton.Get()) vibration->Init(DataModel::IsVibrationOpen().Value());
    if (auto* sound = soundButton.Get()) sound->Init(DataModel::IsSoundOpen().Value());
}

void SettingManager::OnVibrationButtonClick(bool state) {
    DataModel::IsVibrationOpen().SetValue(state);
    GameManager::PlayButtonClick();
}

void SettingManager::OnSoundButtonClick(bool state) {
    DataModel::IsSoundOpen().SetValue(state);
    GameManager::PlayButtonClick();
}

// Fills the placeholders in the query part only and returns nullopt when the link is not https.
// With id "a b" and version 1.2, "?id=PLAYERID&v=VERSIYONID#top" becomes "?id=a%20b&v=1.2#top".
std::optional<std::string> SettingManager::BuildSupportLink(std::string_view link, std::string_view playerId,
                                                            std::string_view version) {
    if (!IsHttps(link)) return std::nullopt;
    // Without a '#', find gives npos and min turns it into the length, so the query runs to the
    // end.
    const size_t fragment = std::min(link.find('#'), link.size());
    // Searched only before the fragment, since a '?' after '#' does not start a query.
    const size_t query = link.substr(0, fragment).find('?');
    if (query == std::string_view::npos) return std::string(link);

    const std::array<std::pair<std::string_view, std::string>, 2> values = {
        {{"PLAYERID", PercentEncode(playerId)}, {"VERSIYONID", PercentEncode(version)}}};
    std::string out(link.substr(0, query + 1));
    size_t at = query + 1;
    // One pass over the original link: inserted values are not scanned again, so an id that
    // happens to contain a placeholder stays as it is.
    while (at < fragment) {
        bool replaced = false;
        for (const auto& [placeholder, value] : values) {
            if (link.substr(at, fragment - at).starts_with(placeholder)) {
                out += value;
                at += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += link[at++];
    }
    out += link.substr(fragment);
    return out;
}

// The gate for every link this panel opens; a refused one is logged under the name given in what.
bool SettingManager::OpenLink(const std::string& url, std::string_view what) {
    if (!IsHttps(url)) {
        Zelta::Utils::ZeltaLogger::LogError("[Settings] " + std::string(what) + " not opened: \"" + url +
                                            "\" is not an absolute https address.");
        return false;
    }
    engine::Application::OpenURL(url);
    return true;
}

void SettingManager::OnEMailButtonClick() {
    const std::string link = DataModel::SupportLink().Value();
    // A nullopt here means only that the link failed the https check; a link without a query still
    // comes back, unchanged.
    if (const auto url = BuildSupportLink(link, DataModel::AccountID().Value(), engine::Application::version()))
        OpenLink(*url, "support link");
    else
        Zelta::Utils::ZeltaLogger::LogError("[Settings] support link not opened: \"" + link +
                                            "\" is not an absolute https address.");
    GameManager::PlayButtonClick();
}

void SettingManager::Button_OpenPrivacyPolicy() { OpenLink(DataModel::RemotePrivacyPolicy().Value(), "privacy policy"); }

void SettingManager::Button_OpenTermsOfUse() { OpenLink(DataModel::RemoteTermOfUse().Value(), "terms of use"); }

// The choice is saved before the event goes out, so a listener reading the setting sees the new
// value, and OnEnable keeps the button hidden later.
void SettingManager::Button_RemoveAdPreferances() {
    DataModel::IsUserRemoveAdConsent().SetValue(true);
    if (auto* button = RemoveAdsPreferencesBtn.Get()) button->SetActive(false);
    Zelta::Events::ZeltaBus::Publish(kRevokeAdConsent);
}

void SettingManager::OnCloseButtonClick() {
    GameManager::PlayButtonClick();
    gameObject().SetActive(false);
}
