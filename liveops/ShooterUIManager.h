#pragma once
// The stadium mission list. For now what the level flow reads and calls: whether the list is
// unlocked, and its main-menu button. The list itself comes with the live-ops features.
#include "core/runtime/Singleton.h"

class ShooterUIManager : public Singleton<ShooterUIManager> {
public:
    // The list is unlocked: CurrentLevel has reached its show level.
    static bool State();
    // Refreshes the list's main-menu button (its locked look and unlock level label).
    void ButtonCheck();
    // Opens the list while it is unlocked.
    void OnShooterBtnClick();
};
