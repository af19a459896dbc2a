#pragma once
// What a permission request asks for, and whether the service first shows its own explanation
// (the pre-permission dialog) before the system prompt.
namespace sdk::notifications {

struct PermissionOptions {
    bool badge = false;
    bool sound = false;
    bool alert = false;
    bool prePermissionDialog = false;
    friend bool operator==(const PermissionOptions&, const PermissionOptions&) = default;
};

}  // namespace sdk::notifications
