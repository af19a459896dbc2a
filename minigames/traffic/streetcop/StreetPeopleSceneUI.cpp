/*
 * Builds the street patrol's whole UI tree in code and wires it up. BuildCanvas makes the canvas,
 * puts the UI manager and the ID card and dialog controllers on its root object, then creates
 * panel after panel and stores each widget the controllers need in their fields. Clicks travel
 * back the other way: most buttons call a method of the UI manager, the dialog options call the
 * dialog controller, and both let-go buttons go to the game manager. The handlers hold weak-style
 * references or look up the instance when clicked, so a click after the target is gone does
 * nothing.
 */
#include "minigames/traffic/streetcop/StreetPeopleSceneUI.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/MoneyRVChanger.h"
#include "core/scenekit/SceneWidgets.h"
#include "minigames/shared/fightkit/RedFrameEvent.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/RemainingOfferTimer.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "minigames/traffic/streetcop/UIRemainingTimerAction.h"

namespace StreetPeopleScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;
using CopPatrol::StreetCop_UIManager;

// Adds a listener that resolves the manager at click time and passes it to the action. Capturing
// the Ref rather than a plain reference matters because the listener is stored in the button and
// can run long after BuildCanvas has returned.
template <class F>
void OnClick(engine::Button& button, engine::Ref<StreetCop_UIManager> ui, F action) {
    button.onClick.AddPersistentListener([ui, action] {
        if (auto* u = ui.Get()) action(*u);
    });
}

}  // namespace

// The manager is created first so that the handlers can refer to it, but its fields are filled in
// only as the panels are built. Code that needs those fields has to wait until this function
// returns. The caller gets a reference to a component that lives on the canvas object, not
// ownership of it.
StreetCop_UIManager& BuildCanvas(engine::Scene& scene) {
    engine::Canvas& canvas = UIBuilder::CreateCanvas("StreetCopCanvas", 5, &scene);
    GameObject& root = canvas.gameObject();
    auto& ui = root.AddComponent<StreetCop_UIManager>();
    // One Ref is copied into every handler that is wired through OnClick.
    engine::Ref<StreetCop_UIManager> uiRef(ui);

    // The aim radar and the lock-on bar.
    GameObject& radar = Panel(root, "AimRadar", {220, 220}, {0, 150}, true);
    // The holder and the marker inside it are handed over separately, so the marker can be changed
    // without touching the rest of the radar.
    ui.holderHitMarker = radar;
    ui.hitmarker = AddImage(radar, "Marker", "aim_marker", {120, 120}, {0, 0}).gameObject();
    auto& fill = AddImage(radar, "FillBar", "fill_bar", {200, 40}, {0, -110});
    // The lock-on bar starts hidden even when the radar around it is shown. The manager gets both
    // the object, which can be switched on and off, and the image on it.
    fill.gameObject().SetActive(false);
    ui.hitFillBar = fill.gameObject();
    ui.hitFillBarImage = fill;

    GameObject& contraband = Panel(root, "ContrabandBar", {600, 120}, {0, -250});
    ui.holderContraband = contraband;
    ui.contrabandNameText = AddText(contraband, "ItemName", {600, 60}, {0, 30});
    auto& contrabandFill = AddImage(contraband, "Bar", "fill_bar", {500, 40}, {0, -30});
    // Object and image are handed over as a pair, as for the lock-on bar, but this bar is not
    // switched off by itself here: it follows its holder.
    ui.contrabandFillBar = contrabandFill.gameObject();
    ui.contrabandFillBarImage = contrabandFill;

    // The ID card.
    auto& card = root.AddComponent<CopPatrol::IDCartController>();
    // The layout is measured from the card's centre: the photo covers x from -400 to -200 and the
    // text lines from -160 to 400, so both fit the 860 wide card, whose edges are at -430 and 430.
    // Moving one means checking the other.
    GameObject& cardHolder = Panel(root, "IDCard", {860, 320}, {0, 620});
    card.idCardHolder = cardHolder;
    card.npcProfileImage = AddImage(cardHolder, "Photo", "", {200, 260}, {-300, 0});
    card.crimeText_1 = AddText(cardHolder, "Line1", {560, 70}, {120, 90});
    card.crimeText_2 = AddText(cardHolder, "Line2", {560, 70}, {120, 0});
    card.crimeText_3 = AddText(cardHolder, "Line3", {560, 70}, {120, -90});
    // As large as the card itself, so it covers the area of the photo and all three lines.
    card.idCardOverlay = AddImage(cardHolder, "Overlay", "card_overlay", {860, 320}, {0, 0});
    ui.idCartController = card;

    // The conversation.
    auto& dialogs = root.AddComponent<CopPatrol::NpcDialogController>();
    GameObject& dialogHolder = Panel(root, "Dialog", {1000, 560}, {0, -420});
    // The holder contains both the NPC's line and the options, so switching it off hides the
    // conversation as a whole, while the two inner panels can be switched separately.
    dialogs.dialogHolder = dialogHolder;
    GameObject& line = Panel(dialogHolder, "NpcLine", {1000, 160}, {0, 190}, true);
    dialogs.holderSuspectText = line;
    dialogs.conversText = AddText(line, "Text", {960, 150}, {0, 0});
    GameObject& options = Panel(dialogHolder, "Options", {1000, 360}, {0, -90});
    dialogs.selectionsHolder = options;
    // The list is handed over without any keys, so a sprite is known only by its position in it.
    // Insert or reorder entries only together with the code that picks from the list.
    dialogs.selectionSprites = {"dialog_talk", "dialog_letgo", "dialog_arrest", "dialog_search"};
    engine::Ref<CopPatrol::NpcDialogController> dialogRef(dialogs);
    // Two options are built because the dialog controller has exactly two pairs of text and image
    // fields. A third would need new fields as well as a higher bound, since each index other than
    // 0 is stored in the second pair.
    for (int i = 0; i < 2; ++i) {
        // Option 0 sits at y = 90 and option 1 at y = 90 - 180 = -90. With a height of 150 that
        // leaves a gap of 30 between them. The object names count from 1, the index given to the
        // controller from 0.
        engine::Button& option = AddButton(options, "Option" + std::to_string(i + 1), {960, 150}, {0, 90.0f - 180.0f * i});
        auto& icon = AddImage(option.gameObject(), "Icon", "", {90, 90}, {-420, 0});
        (i == 0 ? dialogs.policeText_1 : dialogs.policeText_2) = LabelOf(option);
        (i == 0 ? dialogs.policeImg_1 : dialogs.policeImg_2) = icon;
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        option.onClick.AddPersistentListener([dialogRef, i] {
            if (auto* d = dialogRef.Get()) d->Button_OnPoliceSelectionPressed(i);
        });
    }
    ui.dialogController = dialogs;

    // The decision panel.
    GameObject& decisions = Panel(root, "DecisionPanel", {1000, 200}, {0, -780});
    ui.selectionsHolder = decisions;
    // Three buttons 300 wide at -340, 0 and 340 leave gaps of 40 and span -490 to 490 in the 1000
    // wide panel.
    OnClick(TextButton(decisions, "TalkButton", {300, 150}, {-340, 0}, 3301, "TALK"), uiRef,
            [](StreetCop_UIManager& u) { u.Button_OnOpenTalk(); });
    // Letting go is reported to the game manager, not to the UI manager. The instance is looked up
    // on each click, so none has to exist while the canvas is being built.
    TextButton(decisions, "LetGoButton", {300, 150}, {0, 0}, 3302, "LET GO").onClick.AddPersistentListener([] {
        if (auto* root = StreetCop_GameManager::Instance()) root->OnLetGoPressed();
    });
    OnClick(TextButton(decisions, "ArrestButton", {300, 150}, {340, 0}, 3303, "ARREST"), uiRef,
            [](StreetCop_UIManager& u) { u.Button_OnArrestPressed(); });

    // The contraband choice.
    GameObject& found = Panel(root, "ContrabandPanel", {1000, 360}, {0, -700});
    ui.contrabandSelections = found;
    ShowTextId(AddText(found, "Title", {960, 120}, {0, 110}), 3311, "You found something.");
    // The handler below needs its own reference to the panel, because the local one ends with this
    // function.
    engine::Ref<GameObject> foundRef(found);
    // The choice hides itself before the game manager is told, so whatever that call shows next
    // does not appear beside a stale panel.
    TextButton(found, "LetGoButton", {400, 150}, {-230, -60}, 3302, "LET GO").onClick.AddPersistentListener([foundRef] {
        if (foundRef) foundRef->SetActive(false);
        if (auto* root = StreetCop_GameManager::Instance()) root->OnLetGoPressed();
    });
    // Hides the panel first, then takes the same arrest path as the decision panel's button, so
    // both lead to one handler.
    OnClick(TextButton(found, "ArrestButton", {400, 150}, {230, -60}, 3303, "ARREST"), uiRef, [](StreetCop_UIManager& u) {
        if (u.contrabandSelections) u.contrabandSelections->SetActive(false);
        u.Button_OnArrestPressed();
    });

    // The VIP offer.
    GameObject& vip = Panel(root, "VipOffer", {900, 600}, {0, -300});
    ui.holderVideoUI = vip;
    ShowTextId(AddText(vip, "Title", {860, 150}, {0, 180}), 3304, "This one only talks to a VIP officer.");
    engine::Button& watch = TextButton(vip, "WatchButton", {500, 160}, {0, 0}, 3305, "WATCH");
    // The video icon and the ticket holder sit at nearly the same place on the button, so they are
    // alternatives: showing both at once would overlap them.
    ui.videoHolder = AddImage(watch.gameObject(), "VideoIcon", "rewarded_video", {80, 80}, {-200, 0}).gameObject();
    GameObject& ticket = Panel(watch.gameObject(), "TicketIcon", {160, 80}, {-180, 0});
    ui.ticketHolder = ticket;
    ui.ticketCount = AddText(ticket, "Count", {160, 80}, {0, 0});
    OnClick(watch, uiRef, [](StreetCop_UIManager& u) { u.Button_OnPressedWatchVideo(); });
    OnClick(TextButton(vip, "NoButton", {500, 140}, {0, -200}, 3306, "NO THANKS"), uiRef,
            [](StreetCop_UIManager& u) { u.Button_OnPressedNOVideo(); });

    // The remaining-suspect offer, with its countdown.
    GameObject& remaining = Panel(root, "RemainingOffer", {900, 600}, {0, -300});
    ui.holderVideoUIRemainingUI = remaining;
    ShowTextId(AddText(remaining, "Title", {860, 150}, {0, 180}), 3307, "He will resist. Arrest him anyway?");
    engine::Button& remainWatch = TextButton(remaining, "WatchButton", {500, 160}, {0, 0}, 3305, "WATCH");
    ui.remainVideoObj = AddImage(remainWatch.gameObject(), "VideoIcon", "rewarded_video", {80, 80}, {-200, 0}).gameObject();
    GameObject& remainTicket = Panel(remainWatch.gameObject(), "TicketIcon", {160, 80}, {-180, 0});
    ui.remainTicketObj = remainTicket;
    ui.remainTicketCount = AddText(remainTicket, "Count", {160, 80}, {0, 0});
    // This is the same handler as the VIP offer's watch button. The call carries nothing that
    // tells the two offers apart, so the difference has to come from the manager's own state.
    OnClick(remainWatch, uiRef, [](StreetCop_UIManager& u) { u.Button_OnPressedWatchVideo(); });
    GameObject& timerObj = UIBuilder::CreateElement(remaining, "Timer", {700, 40}, {0, -200});
    auto& slider = timerObj.AddComponent<engine::Slider>();
    auto& timer = timerObj.AddComponent<CopPatrol::RemainingOfferTimer>();
    // The countdown reaches the manager through this adapter: the timer holds the action, and the
    // action holds the manager and forwards the end of the countdown to it. All three links below
    // are needed for the offer to time out.
    auto& timerAction = timerObj.AddComponent<UIRemainingTimerAction>();
    timerAction.streetCop_UIManager = ui;
    timer.slider = slider;
    timer.timerAction = timerAction;

    // The arrest panel: the baton is free, the taser priced.
    GameObject& arrest = Panel(root, "ArrestPanel", {1000, 300}, {0, -700});
    ui.arrestPanel = arrest;
    OnClick(TextButton(arrest, "BatonButton", {420, 200}, {-240, 0}, 3308, "BATON"), uiRef,
            [](StreetCop_UIManager& u) { u.Button_BatonAction(); });
    engine::Button& taser = TextButton(arrest, "TaserButton", {420, 200}, {240, 0}, 3309, "TASER");
    // The video part and the lock part below have the same size and position on the taser button,
    // so only one of them should be visible at a time. The price sits above them at y = 60.
    GameObject& taserVideo = Panel(taser.gameObject(), "Video", {200, 80}, {0, -60}, true);
    ui.tazerVidObj = taserVideo;
    ui.tazervidIconImage = AddImage(taserVideo, "Icon", "rewarded_video", {70, 70}, {-50, 0});
    ui.tazerTicketCounter = AddText(taserVideo, "Tickets", {100, 70}, {50, 0});
    GameObject& lock = Panel(taser.gameObject(), "Lock", {200, 80}, {0, -60});
    ui.tazerLockObj = lock;
    ui.tazerLvlTxt = AddText(lock, "Level", {200, 80}, {0, 0});
    GameObject& price = Panel(taser.gameObject(), "Price", {200, 80}, {0, 60}, false);
    auto& changer = price.AddComponent<MoneyRVChanger>();
    changer.rvChangeValue = LevelRVButtonGoldChangeValue::STREET_PATROL_TAZER;
    // The changer and the manager both hold this same object, so a change of its visibility by one
    // is seen by the other.
    changer.rVObject = taserVideo;
    GameObject& gold = Panel(price, "Gold", {200, 80}, {0, 0}, true);
    changer.goldHolder = gold;
    changer.goldText = AddText(gold, "Amount", {200, 80}, {0, 0});
    // The price is switched on only now, after the changer has its value, video object, gold
    // holder and text, so that the changer does not become active with unset fields.
    price.SetActive(true);
    ui.tazerChanger = changer;
    // The canvas gets a material of its own, so changes to it do not reach widgets that use
    // another one.
    ui.tazerMat = std::make_shared<engine::Material>();
    OnClick(taser, uiRef, [](StreetCop_UIManager& u) { u.Button_TazerAction(); });

    // The hand tutorial and the chase's swipe hint.
    GameObject& hand = Panel(root, "HandTutorial", {700, 200}, {0, -300}, true);
    ShowTextId(AddText(hand, "Text", {700, 200}, {0, 0}), 3300, "Tap to start your patrol");
    ui.handTutorialOBJ = hand;
    GameObject& swipe = Panel(root, "SwipeHint", {700, 500}, {0, 0});
    ShowTextId(AddText(swipe, "Text", {700, 120}, {0, 200}), 3310, "Swipe to dodge!");
    ui.dragDirHolder = swipe;
    // There are arrows for up, left and right only; the fourth swipe direction, down, has none in
    // the hint.
    ui.dragUpArrow = AddImage(swipe, "UpArrow", "arrow_up", {160, 160}, {0, 0}).gameObject();
    ui.dragLeftArrow = AddImage(swipe, "LeftArrow", "arrow_left", {160, 160}, {-200, 0}).gameObject();
    ui.dragRightArrow = AddImage(swipe, "RightArrow", "arrow_right", {160, 160}, {200, 0}).gameObject();
    return ui;
}

}  // namespace StreetPeopleScene
