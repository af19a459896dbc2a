#pragma once
// A popup the main page's popup registry shows one at a time. Every popup reports its end through
// PopupManager::OnActivePopupEnded when it closes.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void ShowPopup() = 0;
    virtual void OnCloseButtonEvent() = 0;
};
