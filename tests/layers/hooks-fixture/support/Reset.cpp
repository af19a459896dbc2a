// The support folder is the one place that lists the hooks.
void ResetAll() { LevelManager::ResetForTests(); }
