/*
 * Puts a yes-or-no consent question on screen and hands the answer to the caller waiting for it.
 * Show has Build create the whole object tree, then records its root and the callback in one
 * shared state. A tap on Accept or Reject goes through Choose, which clears that state, runs the
 * callback and destroys the root; Dismiss does the same without the callback. The button listeners
 * capture nothing and find the dialog through the state, so a tap counts only while the state says
 * a dialog is open.
 */
#include "services/consent/GDPRConsentPopup.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/OutlineEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "services/consent/ConsentSettings.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::UIBuilder;
using engine::Vector2;

// `root` is a Ref, not an owner: the object can be destroyed elsewhere while isOpen is still true,
// which is why IsOpen checks both.
struct State {
    bool isOpen = false;
    engine::Ref<GameObject> root;
    std::function<void(bool)> onResult;
};

State& S() {
    static State state;
    return state;
}

const Color kTitleColor{0.12f, 0.13f, 0.18f, 1.0f};
const Color kBodyColor{0.25f, 0.27f, 0.32f, 1.0f};
const Color kLinkColor{0.18f, 0.36f, 0.78f, 1.0f};
const Color kOutlineColor{0.7f, 0.7f, 0.74f, 1.0f};
const Color kAcceptFill{0.18f, 0.42f, 0.95f, 1.0f};

engine::Text& AddText(GameObject& element, const std::string& text, float size, engine::FontStyle style,
                      engine::TextAlignment alignment, Color color) {
    auto& label = element.AddComponent<engine::Text>();
    label.font = engine::Text::kBuiltinFont;
    label.SetText(text);
    label.fontSize = size;
    label.fontStyle = style;
    label.alignment = alignment;
    label.color = color;
    return label;
}

// Full width less 80, `height` tall, its top `fromTop` below the parent's top edge.
GameObject& TopAnchored(GameObject& parent, std::string name, float height, float fromTop) {
    GameObject& element = UIBuilder::CreateElement(parent, std::move(name));
    auto& rt = UIBuilder::Rect(element);
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    // The anchors span the parent's width, so the delta is added to it: in the 900-wide panel an
    // element is 900 - 80 = 820 wide. Offsets count upwards, hence the negated fromTop below.
    rt.SetSizeDelta({-80.0f, height});
    rt.SetAnchoredPosition({0.0f, -fromTop});
    return element;
}

// Anchored and pivoted at the parent's bottom centre; `alignment` -1, 0 or 1 puts the centre
// width x 0.55 to the left, in the middle or to the right.
GameObject& BottomAnchored(GameObject& parent, std::string name, Vector2 size, float alignment, float fromBottom) {
    GameObject& element = UIBuilder::CreateElement(parent, std::move(name));
    auto& rt = UIBuilder::Rect(element);
    rt.SetAnchorMin({0.5f, 0.0f});
    rt.SetAnchorMax({0.5f, 0.0f});
    rt.SetPivot({0.5f, 0.0f});
    rt.SetSizeDelta(size);
    // For the 380-wide answer buttons the centre moves 380 x 0.55 = 209 sideways, so Reject covers
    // -399 to -19 and Accept 19 to 399, leaving a gap of 38 within the panel's half width of 450.
    rt.SetAnchoredPosition({size.x * 0.55f * alignment, fromBottom});
    return element;
}

// Declared ahead because the listeners attached in Build call it, while its definition needs
// TakeOpenDialog further down.
void Choose(bool accepted);

GameObject& AddButton(GameObject& parent, std::string name, const std::string& label, Color fill, Color labelColor,
                      Vector2 size, float alignment, float fromBottom) {
    GameObject& element = BottomAnchored(parent, std::move(name), size, alignment, fromBottom);
    auto& image = element.AddComponent<engine::Image>();
    image.color = fill;
    auto& button = element.AddComponent<engine::Button>();
    button.targetGraphic = engine::Ref<engine::Graphic>(image);
    button.colors.normalColor = Color::white;
    button.colors.highlightedColor = Color(0.92f, 0.92f, 0.92f, 1.0f);
    button.colors.pressedColor = Color(0.82f, 0.82f, 0.82f, 1.0f);
    GameObject& caption = UIBuilder::CreateStretched(element, "Label");
    AddText(caption, label, 38.0f, engine::FontStyle::Bold, engine::TextAlignment::Center, labelColor);
    return element;
}

void OpenPrivacyPolicy() {
    const std::string& url = GDPRConsentPopup::PrivacyPolicyUrl();
    if (url.empty()) {
        engine::Debug::LogWarning("[GDPR] No privacy-policy address is configured.");
        return;
    }
    engine::Application::OpenURL(url);
}

GameObject& Build() {
    engine::Canvas& canvas = UIBuilder::CreateCanvas(GDPRConsentPopup::PopupRootName, GDPRConsentPopup::kSortingOrder);
    canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
    GameObject& root = canvas.gameObject();
    // Relies on CreateCanvas having put a CanvasScaler on the root.
    auto* scaler = root.GetComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.5f;
    // Taps must reach the dialog even in a scene without an event system of its own.
    if (!engine::EventSystem::current()) root.AddComponent<engine::EventSystem>();

    GameObject& backdrop = UIBuilder::CreateStretched(root, "Backdrop");
    auto& shade = backdrop.AddComponent<engine::Image>();
    shade.color = Color(0.0f, 0.0f, 0.0f, 0.78f);
    // Catches taps beside the panel and does nothing with them.
    backdrop.AddComponent<engine::Button>().targetGraphic = engine::Ref<engine::Graphic>(shade);

    GameObject& panel = UIBuilder::CreateElement(root, "Panel", {900.0f, 1100.0f});
    panel.AddComponent<engine::Image>().color = Color::white;

    AddText(TopAnchored(panel, "Title", 120.0f, 60.0f), GDPRConsentPopup::TitleText, 46.0f, engine::FontStyle::Bold,
            engine::TextAlignment::Center, kTitleColor);
    auto& body = AddText(TopAnchored(panel, "Body", 540.0f, 210.0f), GDPRConsentPopup::BodyText, 30.0f,
                         engine::FontStyle::Normal, engine::TextAlignment::Top, kBodyColor);
    body.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    // Text too long for the 540 height runs on below its box instead of being cut. The box ends
    // 750 below the panel's top and the privacy link starts at 1100 - 280 - 60 = 760, so a longer
    // text soon reaches the link.
    body.verticalOverflow = engine::VerticalWrapMode::Overflow;

    GameObject& privacy = AddButton(panel, "PrivacyLink", GDPRConsentPopup::PrivacyLabel, Color::clear, kLinkColor,
                                    {360.0f, 60.0f}, 0.0f, 280.0f);
    // "Label" must match the name AddButton gives its caption, or the lookup finds nothing to
    // restyle.
    auto* privacyLabel = privacy.Find("Label")->GetComponent<engine::Text>();
    privacyLabel->fontSize = 28.0f;
    privacyLabel->fontStyle = engine::FontStyle::Normal;
    // Does not go through Choose, so reading the policy leaves the question open and unanswered.
    privacy.GetComponent<engine::Button>()->onClick.AddListener([] { OpenPrivacyPolicy(); });

    GameObject& reject = AddButton(panel, "RejectButton", GDPRConsentPopup::RejectLabel, Color::white, kBodyColor,
                                   {380.0f, 140.0f}, -1.0f, 80.0f);
    auto& outline = reject.AddComponent<engine::OutlineEffect>();
    outline.effectColor = kOutlineColor;
    outline.effectDistance = {2.0f, -2.0f};
    reject.GetComponent<engine::Button>()->onClick.AddListener([] { Choose(false); });

    GameObject& accept = AddButton(panel, "AcceptButton", GDPRConsentPopup::AcceptLabel, kAcceptFill, Color::white,
                                   {380.0f, 140.0f}, 1.0f, 80.0f);
    accept.GetComponent<engine::Button>()->onClick.AddListener([] { Choose(true); });
    return root;
}

// Takes the open dialog off the screen state; the caller destroys the returned root.
engine::Ref<GameObject> TakeOpenDialog() {
    // Copied before the reset, since the caller still needs the root to destroy it.
    engine::Ref<GameObject> root = S().root;
    S().root.Reset();
    S().isOpen = false;
    S().onResult = nullptr;
    return root;
}

void Choose(bool accepted) {
    // Once an answer or Dismiss has closed the dialog, a further tap ends here, so the callback
    // cannot run twice.
    if (!GDPRConsentPopup::IsOpen()) return;
    // Moved out first because TakeOpenDialog clears the stored callback.
    std::function<void(bool)> onResult = std::move(S().onResult);
    // Closed before the answer, so an answer that opens a new dialog keeps it.
    engine::Ref<GameObject> root = TakeOpenDialog();
    if (onResult) {
        // A throwing callback is logged and goes no further, so the dialog is still destroyed
        // below.
        try {
            onResult(accepted);
        } catch (...) {
            engine::Debug::LogError("[GDPR] The consent callback failed: " + engine::DescribeCurrentException());
        }
    }
    // Destroys the root taken above, not S().root, which may by now belong to a dialog the
    // callback opened. The Ref is tested because the callback may have destroyed the old root
    // itself.
    if (GameObject* go = root.Get()) engine::Object::Destroy(go);
}

}  // namespace

// The reference points into the shared settings, so copy the string if it must outlive a Set or
// ResetForTests there.
const std::string& GDPRConsentPopup::PrivacyPolicyUrl() { return ConsentSettings::Current().privacyPolicyUrl; }

bool GDPRConsentPopup::IsOpen() {
    // A dialog torn down from outside (its scene gone with the runtime) no longer counts as open.
    return S().isOpen && S().root.IsAlive();
}

void GDPRConsentPopup::Show(std::function<void(bool accepted)> onResult) {
    if (IsOpen()) {
        engine::Debug::LogWarning("[GDPR] Popup already open, ignoring duplicate Show()");
        return;
    }
    GameObject& root = Build();
    engine::DontDestroyOnLoad(root);
    // The state is filled only after Build has returned; if building throws, IsOpen stays false
    // and a later Show can try again. After a teardown from outside, these lines also replace the
    // dead root and its unanswered callback.
    S().root = engine::Ref<GameObject>(root);
    S().onResult = std::move(onResult);
    S().isOpen = true;
}

// Does nothing when no dialog is open, so it can be called whether or not the player has already
// answered.
void GDPRConsentPopup::Dismiss() {
    if (!IsOpen()) return;
    engine::Ref<GameObject> root = TakeOpenDialog();
    if (GameObject* go = root.Get()) engine::Object::Destroy(go);
}

// Forgets the dialog and its callback but does not destroy the root object.
void GDPRConsentPopup::ResetForTests() { S() = State{}; }
