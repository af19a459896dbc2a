/*
 * Keeps one process-wide list of handlers, each tied to a component through a Ref, and delivers
 * named messages to them. Send picks a target object by name, copies the entries that match the
 * method and sit on that object, then calls the copies. Entries whose component is gone are
 * dropped as handlers are added, removed or sent to.
 */
#include "engine/objects/ObjectMessages.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/TypeName.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

struct Entry {
    Ref<Component> owner;
    std::string methodName;
    ObjectMessages::Handler handler;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void Prune() {
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.owner; }), entries.end());
}

// Children are not searched. An inactive or destroyed root is passed over, so a later root of the
// same name can still receive the message. Without a current runtime the result is null, which
// Send reports as a missing object.
GameObject* FindRoot(std::string_view objectName) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    for (Scene* scene : runtime->Scenes().AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (!root->IsDestroyed() && root->activeInHierarchy() && root->name == objectName) return root;
    return nullptr;
}

}  // namespace

void ObjectMessages::AddHandler(Component& owner, std::string methodName, Handler handler) {
    Prune();
    Entries().push_back({Ref<Component>(owner), std::move(methodName), std::move(handler)});
}

void ObjectMessages::RemoveHandlers(const Component& owner) {
    auto& entries = Entries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return !e.owner || e.owner.Get() == &owner; }),
                  entries.end());
}

bool ObjectMessages::Send(std::string_view objectName, std::string_view methodName, const std::string& argument) {
    GameObject* target = FindRoot(objectName);
    if (!target) {
        Debug::LogWarning("Message " + std::string(methodName) + ": no object named " + std::string(objectName) + ".");
        return false;
    }
    // Handlers may add or remove handlers: call a snapshot, skipping owners gone meanwhile.
    Prune();
    std::vector<Entry> due;
    for (const Entry& e : Entries())
        if (e.methodName == methodName && &e.owner->gameObject() == target) due.push_back(e);
    if (due.empty()) {
        Debug::LogWarning("Message " + std::string(methodName) + ": " + std::string(objectName) + " has no receiver for it.");
        return false;
    }
    for (const Entry& e : due) {
        // Checks only that the owner lives: a handler removed by an earlier one in this same Send
        // still runs from its copy, and one added now waits for the next Send.
        if (!e.owner) continue;
        // Like every engine callback: a throwing handler is logged with its component and the rest run.
        try {
            e.handler(argument);
        } catch (...) {
            Debug::LogError(DescribeCurrentException() + "\n  in " + DemangledTypeName(*e.owner) + "." +
                                std::string(methodName) + " on '" + std::string(objectName) + "'",
                            e.owner.Get());
        }
    }
    return true;
}

void ObjectMessages::ResetForTests() { Entries().clear(); }

}  // namespace engine
