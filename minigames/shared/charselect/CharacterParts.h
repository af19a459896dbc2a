#pragma once
// What a crowd character's dresser points at: its accessory, kit and skin renderers and its optional
// head objects, plus the caller's choice of head objects. Any renderer may be absent; an absent one
// is skipped.
#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace CharacterSelect {

struct DefaultTypeChar {
    engine::Ref<engine::MeshRenderer> jester, scarf, cap;
};

struct FanTypeChar {
    engine::Ref<engine::MeshRenderer> jester, scarf, cap;
    engine::Ref<engine::SkinnedMeshRenderer> forma;  // the shirt
};

struct FootballTypeChar {
    // The sock renderer's second material is the sock colour.
    engine::Ref<engine::SkinnedMeshRenderer> forma, shoe, shorts, sock;
};

struct BodyColorChar {
    // The lower body's first material is the skin; its others are left alone.
    engine::Ref<engine::SkinnedMeshRenderer> head, lowerBody, upperBody;
};

struct HeadObjects {
    std::vector<engine::Ref<engine::GameObject>> beards, glasses, hairs, hats;
};

// One index per list; an index outside its list (negative, or the length or more) shows none.
struct HeadObjectSelection {
    int32_t beardIndex = -1;
    int32_t glassesIndex = -1;
    int32_t hairIndex = -1;
    int32_t hatIndex = -1;
    template <class F>
    static void JsonFields(F& field) {
        field("beardIndex", &HeadObjectSelection::beardIndex);
        field("glassesIndex", &HeadObjectSelection::glassesIndex);
        field("hairIndex", &HeadObjectSelection::hairIndex);
        field("hatIndex", &HeadObjectSelection::hatIndex);
    }
};

}  // namespace CharacterSelect
