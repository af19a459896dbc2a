/*
 * Dresses one tab-bar button and switches it between its selected and unselected look. Init stores
 * the lock data, picks the sprites and label, and ends in SelectButton, which sets the same bool
 * on the button's animators and toggles the selected background. A tap sends out the index Init
 * recorded, so Init has to run once the button has its final place among its siblings.
 */
#include "flow/mainmenu/LayoutButtonItem.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace {

void SetBig(engine::Animator* animator, bool isBig) {
    if (animator) animator->SetBool(LayoutButtonItem::kIsBig, isBig);
}

// Labels are authored on one line; the two characters '\' 'n' mark the break.
std::string WithLineBreaks(const std::string& text) {
    // With a mark at position 2, the first 2 characters and a break are copied and the search
    // resumes at 4, past both mark characters. The rest after the last mark is added at the end,
    // so a label without marks comes back unchanged.
    std::string out;
    size_t from = 0;
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", from)) {
        out.append(text, from, at - from).push_back('\n');
        from = at + 2;
    }
    return out.append(text, from);
}

}  // namespace

void LayoutButtonItem::Init(bool isLock, const std::string& logoSprite, const std::string& name, int32_t unlockLvl,
                            bool isSelected, const std::string& message) {
    _isLocked = isLock;
    _lockMessage = message;
    _unlockLevel = unlockLvl;
    _index = static_cast<int32_t>(gameObject().GetSiblingIndex());
    if (auto* panel = lockedPanel.Get()) panel->SetActive(isLock);
    if (auto* icon = iconImg.Get()) icon->sprite = isLock ? lockSprite : logoSprite;
    if (auto* back = backImg.Get()) back->sprite = isLock ? backPassiveSprite : backActiveSprite;
    if (auto* label = nameText.Get()) label->SetText(WithLineBreaks(name));
    SelectButton(isSelected);
}

void LayoutButtonItem::SelectButton(bool isSelected) {
    PlayButtonAnim(isSelected);
    PlayIconAnim(isSelected);
    PlayNameAnim(isSelected);
    // The back animator plays only while the bar above the button is on screen.
    if (engine::Animator* back = backAnimator.Get(); back && back->enabled()) {
        engine::GameObject* parent = back->gameObject().parent();
        // Without a grandparent the back animation is skipped, but the selected background below
        // still follows the selection.
        engine::GameObject* twoUp = parent ? parent->parent() : nullptr;
        if (twoUp && twoUp->activeInHierarchy()) PlayButtonBackAnim(isSelected);
    }
    if (auto* back = selectedBack.Get()) back->SetActive(isSelected);
}

void LayoutButtonItem::OnButtonClick() {
    if (onButtonClick.GetPersistentEventCount() > 0) onButtonClick.Invoke(_index);
}

void LayoutButtonItem::PlayButtonBackAnim(bool isBig) { SetBig(backAnimator.Get(), isBig); }
void LayoutButtonItem::PlayButtonAnim(bool isBig) { SetBig(animator.Get(), isBig); }
void LayoutButtonItem::PlayIconAnim(bool isBig) { SetBig(iconAnimator.Get(), isBig); }
void LayoutButtonItem::PlayNameAnim(bool isBig) { SetBig(nameAnimator.Get(), isBig); }
