#pragma once
// Whether the player lets the game post notifications, as the device's settings say.
#include <string>

namespace sdk::notifications {

enum class AuthorizationStatus { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3 };

// The enumerator's name ("Authorized"); the decimal value for a number outside the enumeration.
inline std::string AuthorizationStatusName(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::NotDetermined: return "NotDetermined";
        case AuthorizationStatus::Denied: return "Denied";
        case AuthorizationStatus::Authorized: return "Authorized";
        case AuthorizationStatus::Provisional: return "Provisional";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace sdk::notifications
