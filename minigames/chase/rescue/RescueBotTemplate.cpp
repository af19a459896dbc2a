/*
 * Puts a complete rescue bot together in code. BotController lays out the animation graph, Aim
 * makes the constraints that can turn a bone towards the officer, and Build creates the objects,
 * wires their references and returns pointers to the parts. Build works in a fixed order: the
 * model and its bones come first, then the feedback parts, which look those bones up by name, then
 * the state machine's object, which stays inactive while it is wired, and last the event
 * listeners. That last order carries meaning, because it decides who reacts first at a spawn or a
 * death.
 */
#include "minigames/chase/rescue/RescueBotTemplate.h"

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/BotCombat.h"
#include "minigames/chase/rescue/BotDeath.h"
#include "minigames/chase/rescue/BotPatrol.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/BotSight.h"
#include "minigames/chase/rescue/EnemyHealthBar.h"
#include "minigames/chase/rescue/EnemyIndicator.h"
#include "minigames/chase/rescue/EnemySkinArranger.h"
#include "minigames/chase/rescue/EquipmentController.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/RagdolController.h"
#include "minigames/chase/rescue/VitalitySystem.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"
#include "minigames/chase/rescue/TriggerResetter.h"

namespace RescueBotTemplate {

namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using engine::GameObject;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using namespace Rescue;

// The blend takes 0.1 of duration. With atEnd false the conditions alone decide when to leave;
// with atEnd true the transition also waits for the clip's exit time, so an empty condition list
// then means "leave when played".
engine::AnimatorStateTransition To(const char* state, std::vector<engine::AnimatorCondition> conditions, bool atEnd = false) {
    engine::AnimatorStateTransition t;
    t.destinationState = state;
    t.conditions = std::move(conditions);
    t.duration = 0.1f;
    t.hasExitTime = atEnd;
    return t;
}

// Both the source weight and the constraint weight start at 0, so a new constraint does not bend
// its bone until a weight is raised. Build hands the returned references to BotCombat.
engine::MultiAimConstraint& Aim(GameObject& rigs, const std::string& name, engine::Transform& bone, engine::Transform* officer) {
    auto& c = Child(rigs, name).AddComponent<engine::MultiAimConstraint>();
    c.data().constrainedObject = RefOf(bone);
    c.data().sourceObjects.Add({engine::Ref<engine::Transform>(officer), 0.0f});
    c.SetWeight(0.0f);
    return c;
}

}  // namespace

// Parameters and clips are added before the states that refer to them by name. Those names are
// plain strings, so renaming one means changing it here and wherever a bot sets it, such as
// "Weapon", "ChangeWeapon", "Hit" and "HitAnimationID" in RescueEnemyBot.
std::shared_ptr<engine::AnimatorController> BotController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RescueBot";
    for (const char* b : {"isWalking", "isRunning", "Aim", "Crouch"}) c->AddParameter(b, AnimatorControllerParameterType::Bool);
    for (const char* t : {"Reload", "Shooting", "ChangeWeapon", "Hit"}) c->AddParameter(t, AnimatorControllerParameterType::Trigger);
    c->AddParameter("Weapon", AnimatorControllerParameterType::Int).defaultInt = 1;
    c->AddParameter("HitAnimationID", AnimatorControllerParameterType::Int);
    c->AddClip(AnimationClip("Idle", 1.0f, true));
    c->AddClip(AnimationClip("Walk", 1.0f, true));
    c->AddClip(AnimationClip("Run", 0.7f, true));
    c->AddClip(AnimationClip("Aim", 1.0f, true));
    c->AddClip(AnimationClip("Crouch", 1.0f, true));
    c->AddLayer("Base Layer").defaultState = "Idle";
    auto& idle = c->AddState("Idle", "Idle");
    // Running is listed ahead of walking, so a bot with both flags set goes to Run.
    idle.transitions = {To("Run", {engine::ConditionOn("isRunning")}), To("Walk", {engine::ConditionOn("isWalking")}), To("Aim", {engine::ConditionOn("Aim")})};
    auto& walk = c->AddState("Walk", "Walk");
    // Walk has no direct way to Aim: a walking bot reaches it through Idle once isWalking is
    // cleared, or through Run.
    walk.transitions = {To("Run", {engine::ConditionOn("isRunning")}), To("Idle", {engine::ConditionOn("isWalking", AnimatorConditionMode::IfNot)})};
    auto& run = c->AddState("Run", "Run");
    run.transitions = {To("Aim", {engine::ConditionOn("Aim")}), To("Idle", {engine::ConditionOn("isRunning", AnimatorConditionMode::IfNot)})};
    auto& aim = c->AddState("Aim", "Aim");
    aim.transitions = {To("Crouch", {engine::ConditionOn("Crouch")})};
    auto& crouch = c->AddState("Crouch", "Crouch");
    // One bool drives both directions: Crouch is entered from Aim while it is set and falls back
    // to Aim when it clears.
    crouch.transitions = {To("Aim", {engine::ConditionOn("Crouch", AnimatorConditionMode::IfNot)})};
    // The hit reaction from anywhere, back to aiming or standing when it has played; leaving it
    // clears a hit that landed meanwhile.
    TriggerResetter::Register();
    // The one clip added without the loop flag: it has an end, which the exit-time transitions
    // below wait for.
    c->AddClip(AnimationClip("Hit", 0.35f));
    auto& hit = c->AddState("Hit", "Hit");
    hit.behaviours = {TriggerResetter::kName};
    // The order matters: the second transition has no condition, so it is the fallback when Aim is
    // not set. A bot hit while running thus plays Hit, passes through Idle and takes up Run again
    // from there.
    hit.transitions = {To("Aim", {engine::ConditionOn("Aim")}, true), To("Idle", {}, true)};
    c->layers.front().anyStateTransitions = {To("Hit", {engine::ConditionOn("Hit")})};
    return c;
}

Bot Build(GameObject& parent, const std::string& name, int32_t botId, engine::Transform* officer,
          const RescueFeedbackContent::SceneLinks& links, const std::function<void(RescueEnemyBot&)>& bindDeath) {
    // Built at the first call and shared by the bots built after it, so a change to this graph
    // reaches them all.
    static const std::shared_ptr<engine::AnimatorController> controller = BotController();
    // The plain pointers in the result own nothing; they are good only while the bot's objects
    // exist.
    Bot out;
    GameObject& root = Child(parent, name);
    // The profile sits on the root because RescueEnemyBot::Init looks for it there; BotId is read
    // back through it.
    auto& profile = root.AddComponent<BotProfile>();
    profile.BotId = botId;
    auto& bot = root.AddComponent<RescueEnemyBot>();
    out.bot = &bot;

    // The model first: the bot finds its animator on its first child.
    GameObject& model = Child(root, "Model");
    out.model = &model;
    auto& animator = model.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    // These bones must exist before AddBotFeedback runs: it searches the model by these names and
    // creates a bone of its own where it finds none.
    GameObject& chest = Child(model, RescueFeedbackContent::kChestBone, {0, 1.25f, 0});
    GameObject& headBone = Child(model, RescueFeedbackContent::kHeadBone, {0, 1.65f, 0});
    GameObject& hand = Child(model, RescueFeedbackContent::kRightHandBone, {0.35f, 1.1f, 0.25f});
    auto& builder = model.AddComponent<engine::RigBuilder>();
    // Starts disabled, and BotCombat gets a reference to it below. With the rigs at zero weight as
    // well, a fresh bot's pose comes from its animator.
    builder.SetEnabled(false);
    GameObject& rigs = Child(model, "Rigs");

    // Hit zones (one head), health and its bar, equipment, skin, marker and ragdoll.
    out.feedback = RescueFeedbackContent::AddBotFeedback(root, model);
    RescueFeedbackContent::LinkBotFeedback(out.feedback, links);
    out.equipment = out.feedback.equipment.Get();
    // The bot needs the zones itself: ResetBot opens their colliders and Death closes them.
    for (const auto& zone : out.feedback.zones) bot.colliders.push_back(zone);

    GameObject& marker = Child(root, "ShotMarker", {0, 2.6f, 0});
    marker.SetActive(false);
    // The same marker goes to the bot, which hides it at a reset and at death, and to BotCombat.
    bot.indicator = RefOf(marker);

    // The state machine and its states live on one object; the states register when created.
    GameObject& brain = Child(root, "Brain");
    // Inactive while the components are added and wired, so that none of them starts up with an
    // empty botBehaviour or target. It is switched on once the last field is set.
    brain.SetActive(false);
    auto& machine = brain.AddComponent<RescueBotBehaviour>();
    machine.parentTransform = RefOf(root.transform());
    machine.animator = RefOf(animator);
    bot.botBehaviour = RefOf(machine);
    out.behaviour = &machine;
    auto& patrol = brain.AddComponent<BotPatrol>();
    patrol.botBehaviour = RefOf(machine);
    patrol.patrolWalkingDuration = kPatrolLeg;
    auto& combat = brain.AddComponent<BotCombat>();
    combat.botBehaviour = RefOf(machine);
    combat.equipmentController = out.feedback.equipment;
    combat.playerTransform = engine::Ref<engine::Transform>(officer);
    combat.indicator = RefOf(marker);
    combat.runningSpeed = kRunningSpeed;
    combat.rigBuilder = RefOf(builder);
    // Both lists are filled in the same order, so index 0 is the pistol's rig and index 1 the
    // rifle's in combat.rigs and in builder.layers alike.
    for (const char* rigName : {"PistolAim", "RifleAim"}) {
        auto& rig = Child(rigs, rigName).AddComponent<engine::Rig>();
        rig.SetWeight(0.0f);
        combat.rigs.push_back(RefOf(rig));
        builder.layers.push_back({RefOf(rig), true});
    }
    // Chest and head share one list while the hand is kept apart, so BotCombat can weight the hand
    // separately from the body.
    combat.bodyAims = {RefOf(Aim(rigs, "ChestAim", chest.transform(), officer)),
                       RefOf(Aim(rigs, "HeadAim", headBone.transform(), officer))};
    combat.handAim = RefOf(Aim(rigs, "HandAim", hand.transform(), officer));
    brain.AddComponent<BotDeath>().botBehaviour = RefOf(machine);
    auto& sight = brain.AddComponent<BotSight>();
    sight.patrol = RefOf(patrol);
    sight.self = RefOf(root.transform());
    sight.target = engine::Ref<engine::Transform>(officer);
    sight.sightRange = kSightRange;
    brain.SetActive(true);
    out.patrol = &patrol;
    out.combat = &combat;
    out.sight = &sight;

    // The listeners hold this reference and test it before use, so an event raised after the
    // machine is gone does nothing.
    engine::Ref<RescueBotBehaviour> machineRef(machine);
    bot.OnDeath.AddPersistentListener([machineRef] {
        if (machineRef) machineRef->OnDeath();
    });
    // Runs now, during the build, not at the death: it receives the bot so that it can add its own
    // OnDeath listeners, which then fall between the machine's and the feedback's.
    if (bindDeath) bindDeath(bot);
    // Stands between the two machine listeners on purpose: after the one for OnDeath, before the
    // one for ResetSystem_BotProfile. Moving it would turn round the order at a death or at a
    // spawn.
    RescueFeedbackContent::BindToBot(out.feedback, bot);
    bot.ResetSystem_BotProfile.AddPersistentListener([machineRef](BotProfile& p) {
        if (machineRef) machineRef->OnRestartSystem(p);
    });
    return out;
}

}  // namespace RescueBotTemplate
