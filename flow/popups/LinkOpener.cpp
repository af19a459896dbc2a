/*
 * Passes the configured url to the application layer; an empty one is logged and goes no further.
 */
#include "flow/popups/LinkOpener.h"

#include "core/runtime/ZeltaLogger.h"
#include "engine/runtime/Application.h"

void LinkOpener::OpenURLEvent() {
    if (url.empty()) {
        Zelta::Utils::ZeltaLogger::LogWarning("[LinkOpener] No address is set; nothing is opened.", this);
        return;
    }
    engine::Application::OpenURL(url);
}
