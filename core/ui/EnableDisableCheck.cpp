/*
 * Logs the object's name with its new state and passes itself along to the log.
 */
#include "core/ui/EnableDisableCheck.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

void EnableDisableCheck::OnEnable() { engine::Debug::LogError(gameObject().name + " Enabled", this); }

void EnableDisableCheck::OnDisable() { engine::Debug::LogError(gameObject().name + " Disabled", this); }
