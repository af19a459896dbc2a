/*
 * Takes the level index and returns without acting on it.
 */
#include "flow/CaptainController.h"

void CaptainController::LoadCaptainCaptainFromLevel(int32_t) {}
