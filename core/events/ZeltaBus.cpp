#include "core/events/ZeltaBus.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace Zelta::Events {

namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using List = std::vector<std::shared_ptr<BusSubscription>>;
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;
template <class V>
using TypeMap = std::unordered_map<std::type_index, V>;
using Messages = std::vector<BusPayload>;

// The whole state of the bus, in memory only, until the application ends. The handler maps of the
// payload and typed channels are not kept apart: a handler's earliest wrapper is its earliest entry
// in the list, so unsubscribing searches the list itself.
struct BusState {
    TypeMap<List> subscribers;
    TypeMap<Messages> cachedPublishes;
    TextMap<List> stringSubscribers;
    TextMap<List> stringSubscribersWithArgs;
    TextMap<Messages> cachedStringPublishes;  // both text channels
};

BusState& State() {
    static BusState state;
    return state;
}

template <class Map, class Key>
List& ListFor(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(typename Map::key_type(key), List{}).first;
    return it->second;
}

// Takes one entry out of its key's list; the list goes when it is empty, so the key is unheard again.
template <class Map, class Key>
void RemoveEntry(Map& map, const Key& key, const BusSubscription* entry) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == entry; });
    if (pos == list.end()) return;
    (*pos)->removed = true;
    list.erase(pos);
    if (list.empty()) map.erase(it);
}

template <class Map, class Key>
void RemoveEarliest(Map& map, const Key& key, const HandlerIdentity& id) {
    auto it = map.find(key);
    if (it == map.end()) return;
    for (const auto& e : it->second) {
        if (e->Identity() == id) {
            RemoveEntry(map, key, e.get());
            return;
        }
    }
}

template <class Map, class Key>
void Deliver(Map& map, const Key& key, const List& snapshot, const BusPayload& payload) {
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        // An owner destroyed without unsubscribing: calling it would touch a dead object.
        if (!entry->Identity().OwnerAlive()) {
            RemoveEntry(map, key, entry.get());
            continue;
        }
        entry->Deliver(payload);
    }
}

template <class Map, class Store, class Key>
void PublishOn(Map& map, Store& store, const Key& key, const BusPayload& payload) {
    auto it = map.find(key);
    if (it == map.end()) {
        auto stored = store.find(key);
        if (stored == store.end()) stored = store.emplace(typename Store::key_type(key), Messages{}).first;
        stored->second.push_back(payload.Stored());
        return;
    }
    const List snapshot = it->second;
    Deliver(map, key, snapshot, payload);
}

// Hands the stored messages to the new handler alone. On an error the entry stays whole, so the next
// subscriber receives all of them again.
template <class Store, class Key>
void Replay(Store& store, const Key& key, void* handler, void (*replay)(void*, const BusPayload&)) {
    auto it = store.find(key);
    if (it == store.end()) return;
    const Messages messages = it->second;
    for (const auto& m : messages) replay(handler, m);
    store.erase(key);
}

}  // namespace

void ZeltaBus::Subscribe(std::string_view eventKey, Handler<> subscriber) {
    ListFor(State().stringSubscribers, eventKey).push_back(std::make_shared<KeyOnlySubscription>(subscriber));
    ReplayString(eventKey, [&](const BusPayload&) { subscriber(); });
}

void ZeltaBus::Unsubscribe(std::string_view eventKey, Handler<> subscriber) {
    RemoveEarliest(State().stringSubscribers, eventKey, subscriber.Identity());
}

void ZeltaBus::Publish(std::string_view eventKey) {
    auto& s = State();
    PublishOn(s.stringSubscribers, s.cachedStringPublishes, eventKey, BusPayload());
}

void ZeltaBus::AddWithArgs(std::string_view key, Entry entry) {
    ListFor(State().stringSubscribersWithArgs, key).push_back(std::move(entry));
}

void ZeltaBus::RemoveWithArgs(std::string_view key, const HandlerIdentity& id) {
    RemoveEarliest(State().stringSubscribersWithArgs, key, id);
}

void ZeltaBus::PublishWithArgs(std::string_view key, const BusPayload& payload) {
    auto& s = State();
    PublishOn(s.stringSubscribersWithArgs, s.cachedStringPublishes, key, payload);
}

void ZeltaBus::AddTyped(const std::type_info& type, Entry entry) {
    ListFor(State().subscribers, std::type_index(type)).push_back(std::move(entry));
}

void ZeltaBus::RemoveTyped(const std::type_info& type, const HandlerIdentity& id) {
    RemoveEarliest(State().subscribers, std::type_index(type), id);
}

void ZeltaBus::PublishTyped(const std::type_info& type, const BusPayload& payload) {
    auto& s = State();
    PublishOn(s.subscribers, s.cachedPublishes, std::type_index(type), payload);
}

void ZeltaBus::ReplayStringWith(std::string_view key, void* handler, Replayer replay) {
    auto& store = State().cachedStringPublishes;
    auto it = store.find(key);
    if (it == store.end()) return;
    const Messages messages = it->second;
    for (const auto& m : messages) replay(handler, m);
    // Found again: a handler may have changed the store while it ran.
    if (auto again = store.find(key); again != store.end()) store.erase(again);
}

void ZeltaBus::ReplayTypedWith(const std::type_info& type, void* handler, Replayer replay) {
    Replay(State().cachedPublishes, std::type_index(type), handler, replay);
}

void ZeltaBus::ResetForTesting() { State() = BusState(); }

}  // namespace Zelta::Events
