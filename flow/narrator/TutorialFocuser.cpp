/*
 * Focus fits the cut-out to a button, listens to that button's click, places the hand and the hint
 * and brings up the home tab. The press then runs OnButtonClick, which hides the overlay, detaches
 * and reports to the MainPageOrganizator queue, whereas ForceClose ends a focus without a report.
 * _attached marks the time between a focus and its end, and Detach is what clears it. The overlay
 * outlives scenes while the buttons may not, so the button is held through Refs that are tested
 * before use.
 */
#include "flow/narrator/TutorialFocuser.h"

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/Unmask.h"
#include "flow/narrator/CaptainController.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/mainmenu/OrderType.h"

using Zelta::Utils::ZeltaLogger;

namespace {
engine::Ref<TutorialFocuser> g_instance;

constexpr int32_t kHomeTab = 2;
constexpr int32_t kCrimeBoardTextId = 25;
constexpr const char* kSingleClick = "single_click";
constexpr const char* kDoubleClick = "double_click";

// Null when the object's transform is not a RectTransform, so callers test the result.
engine::RectTransform* RectOf(engine::GameObject& go) { return dynamic_cast<engine::RectTransform*>(&go.transform()); }

// Moves the element's pivot onto a screen point, through its anchored position, so later layout
// passes keep it there.
void PlaceAt(engine::RectTransform& rect, engine::Vector3 worldPoint) {
    const engine::GameObject* parentObject = rect.gameObject().parent();
    const auto* parent = parentObject ? dynamic_cast<const engine::RectTransform*>(&parentObject->transform()) : nullptr;
    if (!parent) return;
    // The world x and y are used as the screen point; z is dropped.
    const engine::Vector2 local = parent->ScreenPointToLocalPoint({worldPoint.x, worldPoint.y});
    const engine::Rect area = parent->rect();
    // Anchors are fractions of the parent's area. With an area from (-500, -300) sized (1000,
    // 600), anchors at (0, 0) give the reference (-500, -300), so a local point (100, 50) becomes
    // the anchored position (600, 350).
    const engine::Vector2 anchorMin = area.min() + engine::Vector2::Scale(area.size(), rect.anchorMin());
    const engine::Vector2 anchorMax = area.min() + engine::Vector2::Scale(area.size(), rect.anchorMax());
    // When the two anchors differ, the reference lies between them at the pivot's fraction; when
    // they coincide, the pivot drops out.
    const engine::Vector2 reference = anchorMin + engine::Vector2::Scale(anchorMax - anchorMin, rect.pivot());
    rect.SetAnchoredPosition(local - reference);
}
}  // namespace

TutorialFocuser* TutorialFocuser::Instance() { return g_instance.Get(); }

void TutorialFocuser::Awake() {
    if (TutorialFocuser* existing = g_instance.Get(); existing && existing != this) {
        // The duplicate leaves before it registers itself, so g_instance keeps pointing at the
        // first overlay.
        engine::Object::Destroy(&gameObject());
        return;
    }
    g_instance = engine::Ref<TutorialFocuser>(this);
    engine::DontDestroyOnLoad(gameObject());
    SetReferences();
}

void TutorialFocuser::OnDestroy() {
    Detach();
    // A duplicate destroyed by Awake comes through here too; without the comparison it would
    // unregister the surviving overlay.
    if (g_instance.Get() == this) g_instance.Reset();
}

void TutorialFocuser::SetReferences() {
    engine::GameObject& self = gameObject();
    // Only empty references are filled, so editor-set ones win and the call can be repeated.
    if (!_parentObj && self.childCount() > 0) _parentObj = engine::Ref<engine::GameObject>(self.GetChild(0));
    engine::GameObject* root = _parentObj.Get();
    if (!root) return;
    if (!_unmask) _unmask = engine::Ref<engine::Unmask>(root->GetComponentInChildren<engine::Unmask>(true));
    if (!_handAnimator) _handAnimator = engine::Ref<engine::Animator>(root->GetComponentInChildren<engine::Animator>(true));
    if (!_infoTxt) _infoTxt = engine::Ref<engine::UIText>(root->GetComponentInChildren<engine::UIText>(true));
}

bool TutorialFocuser::Focus(engine::Button* button, const std::string& infoMessage, int32_t localID,
                            InfoPosition infoPosition, float padding, ClickType clickType, float rotation,
                            float offsetX, float offsetY) {
    // Repeated for each focus, which gives references still missing after Awake another try.
    SetReferences();
    // A focus that was never pressed nor closed lets go of its button first, so that button's
    // press cannot end this tutorial.
    Detach();
    if (!button) {
        ZeltaLogger::LogWarning("[Tutorial] No button to focus; the tutorial ends at once.", this);
        // An earlier tutorial may still be showing; its button was just detached, so its overlay
        // must go as well.
        Hide();
        return false;
    }
    _clickType = clickType;
    _infoPosition = infoPosition;
    _padding = padding;
    _button = engine::Ref<engine::Button>(button);
    _focusedRect = engine::Ref<engine::RectTransform>(RectOf(button->gameObject()));
    // Has to happen before SetInfoPosition, which measures the cut-out to place the hint.
    if (engine::Unmask* hole = _unmask.Get(); hole && _focusedRect) hole->FitTo(*_focusedRect);

    engine::Ref<TutorialFocuser> self(this);
    _clickListener = button->onClick.AddListener([self] {
        if (self) self->OnButtonClick();
    });
    _captainListener = button->onClick.AddListener([] {
        if (CaptainController* captain = CaptainController::instance()) captain->SkipCaptainWhenTutorial();
    });
    // Detach works from this private copy, because _button is public and could be changed while
    // the listeners still sit on the old button.
    _attachedButton = _button;
    _attached = true;

    if (engine::GameObject* root = _parentObj.Get()) root->SetActive(true);
    if (engine::Animator* hand = _handAnimator.Get()) {
        hand->Play(clickType == ClickType::Double ? kDoubleClick : kSingleClick, 0, 0.0f);
        engine::GameObject* pivot = hand->gameObject().parent();
        if (engine::RectTransform* handParent = pivot ? RectOf(*pivot) : nullptr) {
            // The hand's parent is moved and turned, not the hand itself; without such a parent
            // the hand stays where it is.
            PlaceAt(*handParent, button->gameObject().transform().position());
            handParent->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, rotation}));
            // Added to the position PlaceAt has just set, so the order matters. With offsetX 10
            // and offsetY -5 the parent ends up 70 to the right of and 45 below the button's
            // point.
            handParent->SetAnchoredPosition(handParent->anchoredPosition() +
                                            engine::Vector2(60.0f + offsetX, -40.0f + offsetY));
        }
    }

    // Kept beyond this call, since OnButtonClick checks it when the press comes.
    _localID = localID;
    if (engine::UIText* info = _infoTxt.Get()) {
        // The hint itself: the text of the tutorial's id, else the title it was given.
        info->SetText(localID >= 0 ? Localizator::Localize(localID, infoMessage) : infoMessage);
    }
    SetInfoPosition();

    if (HomeLayoutManager* tabs = HomeLayoutManager::instance()) {
        tabs->SetLockPanel(false);
        tabs->OnButtonFirePageClick(kHomeTab);
        tabs->OnButtonClick(kHomeTab);
    }

    // On the home tab now; a button that is still hidden could never be pressed, and the overlay
    // would keep the whole screen.
    if (!button->gameObject().activeInHierarchy()) {
        ZeltaLogger::LogWarning("[Tutorial] The button \"" + button->gameObject().name +
                                    "\" is not on screen; the tutorial ends at once.",
                                this);
        // Takes back the listeners and the overlay set up above. The queue is not told from here;
        // the false result is the caller's only sign.
        ForceClose();
        return false;
    }
    return true;
}

bool TutorialFocuser::IsActive() const {
    // Looks at the root and not at _attached, so a root left active in the scene counts as shown
    // even without a focus.
    const engine::GameObject* root = _parentObj.Get();
    return root && root->activeSelf();
}

void TutorialFocuser::ForceClose() {
    Hide();
    Detach();
}

void TutorialFocuser::OnButtonClick() {
    // Once per focus: the press that ends it, never a later one.
    if (!_attached) return;
    // Both steps come before the report to the queue: a tutorial focused inside that call would
    // otherwise be hidden and lose its new listeners.
    Hide();
    Detach();
    // Read before the queue is told, because a nested Focus overwrites _localID.
    if (_localID == kCrimeBoardTextId)
        if (CaptainController* captain = CaptainController::instance()) captain->SkipCaptainWhenTutorial();
    // Last, as the queue may focus its next tutorial inside this call.
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->OnActivePopupEnded(OrderType::Tutorial);
}

void TutorialFocuser::SetInfoPosition() {
    engine::Unmask* hole = _unmask.Get();
    engine::UIText* info = _infoTxt.Get();
    if (!hole || !info) return;
    engine::RectTransform* holeRect = RectOf(hole->gameObject());
    engine::RectTransform* infoRect = RectOf(info->gameObject());
    if (!holeRect || !infoRect) return;
    const engine::Vector2 at = holeRect->anchoredPosition();
    const engine::Rect holeArea = holeRect->rect();
    const engine::Rect infoArea = infoRect->rect();
    // Distance between the two centres: with a text 300 wide, a cut-out 200 wide and padding 25,
    // dx is 150 + 100 + 25 = 275. That leaves a gap of 25 as long as both pivots are centred and
    // both rects share parent and anchors.
    const float dx = infoArea.width * 0.5f + holeArea.width * 0.5f + _padding;
    const float dy = infoArea.height * 0.5f + holeArea.height * 0.5f + _padding;
    engine::Vector2 to;
    switch (_infoPosition) {
        case InfoPosition::LeftCenter: to = {at.x - dx, at.y}; break;
        case InfoPosition::RightCenter: to = {at.x + dx, at.y}; break;
        case InfoPosition::LeftTop: to = {at.x - dx, at.y + dy}; break;
        case InfoPosition::RightTop: to = {at.x + dx, at.y + dy}; break;
        case InfoPosition::CenterTop: to = {at.x, at.y + dy}; break;
        case InfoPosition::CenterBottom: to = {at.x, at.y - dy}; break;
        case InfoPosition::LeftBottom: to = {at.x - dx, at.y - dy}; break;
        case InfoPosition::RightBottom: to = {at.x + dx, at.y - dy}; break;
        // A value outside the enum leaves the hint where it was.
        default: return;
    }
    infoRect->SetAnchoredPosition(to);
}

void TutorialFocuser::Hide() {
    if (engine::GameObject* root = _parentObj.Get()) root->SetActive(false);
}

void TutorialFocuser::Detach() {
    // Makes the call harmless when nothing is attached, which Focus, ForceClose and OnDestroy rely
    // on.
    if (!_attached) return;
    _attached = false;
    // The button may have gone with its scene; then there is nothing to remove and only the
    // bookkeeping is reset.
    if (engine::Button* button = _attachedButton.Get()) {
        button->onClick.RemoveListener(_clickListener);
        button->onClick.RemoveListener(_captainListener);
    }
    _attachedButton.Reset();
    _clickListener = 0;
    _captainListener = 0;
}
