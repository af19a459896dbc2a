#pragma once
// The notification settings, shipped in content/Settings/Notifications.json: how long a permission
// request may go unanswered before a later request may ask again.
class LocalNotiSettings {
public:
    static constexpr double kDefaultPermissionRequestTimeoutSeconds = 60.0;

    // Real seconds; a value that is not positive keeps the built-in one.
    double permissionRequestTimeoutSeconds = kDefaultPermissionRequestTimeoutSeconds;

    // Read from the content file on first use. A missing or unusable file keeps the built-in values,
    // with an error log naming the file.
    static const LocalNotiSettings& Current();
    // The host and tests replace them.
    static void Set(LocalNotiSettings settings);
    // The next Current() reads the file again.
    static void ResetForTests();

    template <class F>
    static void JsonFields(F& field) {
        field("PermissionRequestTimeoutSeconds", &LocalNotiSettings::permissionRequestTimeoutSeconds);
    }
};
