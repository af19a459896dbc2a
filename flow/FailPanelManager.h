#pragma once
// The fail panel. For now what the result flow calls; the panel itself (newspaper, replay, continue)
// comes with the result panels.
#include <functional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "flow/FailNewsTitle.h"

class FailPanelManager : public engine::Behaviour {
public:
    using FailNewsTitle = ::FailNewsTitle;

    // Whether the panel is showing; cleared when an operation level is left by its close button.
    static inline bool IsOpen = false;

    // The headline: specialTitle unless it is empty, else a random line of the cause.
    void SetNewspaper(FailNewsTitle title, const std::string& specialTitle);
    void Show(std::function<void(bool)> onDialogResult, bool isMainLevel);
    void ShowOperation(bool isShooting, std::function<void(bool)> onDialogResult);

    // Per showing.
    std::function<void(bool)> _onDialogResult;
    bool isMainLevel = false;
    // What SetNewspaper was last given (read by the panel when it opens).
    FailNewsTitle newsTitle = FailNewsTitle::Weapon;
    std::string specialTitle;
};
