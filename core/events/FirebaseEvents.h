#pragma once
// Bus key of the installation token; the payload is the token text.
#include <string_view>

namespace Zelta::Events {

class FirebaseEvents {
public:
    FirebaseEvents() = delete;
    static constexpr std::string_view ON_GET_FIREBASE_TOKEN = "firebase_events.on_get_firebase_token";
};

}  // namespace Zelta::Events
