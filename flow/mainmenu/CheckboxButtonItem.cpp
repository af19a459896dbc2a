/*
 * Holds one on/off value and passes it through SetState, so opening and clicking both update the
 * animators first and then onCheck's listeners.
 */
#include "flow/mainmenu/CheckboxButtonItem.h"

void CheckboxButtonItem::Init(bool state) {
    _checkState = state;
    SetState();
}

void CheckboxButtonItem::SetState() {
    if (auto* animator = _animator.Get()) animator->SetBool("state", _checkState);
    if (auto* animator = _maskAnimator.Get()) animator->SetBool("state", _checkState);
    onCheck.Invoke(_checkState);
}

void CheckboxButtonItem::OnCheckButtonClick() {
    _checkState = !_checkState;
    SetState();
}
