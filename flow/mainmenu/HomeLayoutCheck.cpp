/*
 * Samples the frame counter at each physics step and, on multiples of 30, switches an active
 * layout off if a level is playing.
 */
#include "flow/mainmenu/HomeLayoutCheck.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "flow/levels/LevelManager.h"

void HomeLayoutCheck::FixedUpdate() {
    if (engine::Time::frameCount() % kCheckEveryFrames != 0) return;
    engine::GameObject* layout = homeLayout.Get();
    if (!layout || !layout->activeSelf()) return;
    LevelManager* levels = LevelManager::instance();
    if (levels && levels->IsLevelPlaying()) layout->SetActive(false);
}
