// The crowd-character dresser on a small figure: which accessories show and which materials land on
// which slot, the head objects by index, and the random head-object range.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "minigames/shared/charselect/CharacterSelector.h"

namespace {

using namespace CharacterSelect;
using engine::GameObject;

// The name is all the checks compare, so every material in a test needs a name of its own.
MaterialPtr Mat(const std::string& name) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    return m;
}

// Gives "-" for a null renderer, a slot past the end of the list and an empty slot alike, so a
// missing material fails as a plain text mismatch and not as a crash. Asking slot 1 of a renderer
// with one material gives "-" too.
std::string NameOf(const engine::Renderer* r, size_t slot = 0) {
    if (!r || r->sharedMaterials().size() <= slot || !r->sharedMaterials()[slot]) return "-";
    return r->sharedMaterials()[slot]->name;
}

// The members are public because the table's lambdas reach the materials through a
// CharacterSelectorTest reference, which protected access from the derived test class would not
// allow.
class CharacterSelectorTest : public ::testing::Test {
public:
    CharacterSelectorTest() { selector = &Build(); }

    // A fresh figure: every renderer and four hairstyles, two of each other head object.
    CharacterSelector& Build() {
        GameObject& root = world.CreateObject("Figure");
        // This local hides the member of the same name, so later calls leave the member on the
        // figure the constructor built. Earlier figures stay in the world, and repeated object
        // names do no harm because everything is reached through the stored references.
        CharacterSelector* selector = &root.AddComponent<CharacterSelector>();
        auto mesh = [&](const char* name) { return engine::Ref<engine::MeshRenderer>(&root.CreateChild(name).AddComponent<engine::MeshRenderer>()); };
        auto skin = [&](const char* name, std::vector<MaterialPtr> mats) {
            auto& r = root.CreateChild(name).AddComponent<engine::SkinnedMeshRenderer>();
            r.SetSharedMaterials(std::move(mats));
            return engine::Ref<engine::SkinnedMeshRenderer>(&r);
        };
        selector->defRef = {mesh("DefJester"), mesh("DefScarf"), mesh("DefCap")};
        // The shirt starts with a material, so a dressing has to replace "plain" and not merely
        // fill an empty slot.
        selector->fanRef = {mesh("FanJester"), mesh("FanScarf"), mesh("FanCap"), skin("FanShirt", {Mat("plain")})};
        // The sock has two slots and the kit belongs in the second: slot 0 must stay "trim" while
        // slot 1 goes from "white" to the team's sock.
        selector->footRef = {skin("Shirt", {}), skin("Shoe", {}), skin("Shorts", {}), skin("Sock", {Mat("trim"), Mat("white")})};
        // The legs are the other way round from the sock: the skin tone belongs in slot 0 and slot
        // 1 must stay "belt".
        selector->bodyRef = {skin("Head", {}), skin("Legs", {Mat("pale"), Mat("belt")}), skin("Torso", {})};
        for (auto* list : {&selector->headObjects.beards, &selector->headObjects.hats, &selector->headObjects.glasses})
            for (int i = 0; i < 2; ++i) list->push_back(engine::Ref<GameObject>(&root.CreateChild("Head_" + std::to_string(i))));
        // Four hairstyles make 3 the last valid index and 4 the first one past the end, and the
        // cases use both.
        for (int i = 0; i < 4; ++i)
            selector->headObjects.hairs.push_back(engine::Ref<GameObject>(&root.CreateChild("Hair_" + std::to_string(i))));
        return *selector;
    }

    // Joins the indexes of all active objects, so one left on by mistake shows up as well: objects
    // 1 and 3 active give "13", not "1". The result is unambiguous while a list has at most ten
    // entries.
    static std::string Shown(const std::vector<engine::Ref<GameObject>>& list) {
        std::string out;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeSelf()) out += std::to_string(i);
        return out.empty() ? "none" : out;
    }

    engine::testing::World world;
    CharacterSelector* selector = nullptr;
    // None of the names in these three sets is used by a renderer in Build, so finding one on a
    // slot proves that the dressing put it there.
    AccessoryMaterials acc{"brazil", Mat("jesterB"), Mat("scarfB"), Mat("capB")};
    TeamBodyMaterials team{"brazil", Mat("shirtB"), Mat("shoeB"), Mat("shortsB"), Mat("sockB")};
    BodyColorMaterials tone{"dark", Mat("headD"), Mat("legsD"), Mat("torsoD")};
};

TEST_F(CharacterSelectorTest, EachDressingShowsAndPaintsWhatItShould) {
    struct Case {
        const char* what;
        // The lambdas capture nothing; the second argument is how they get at acc, team and tone.
        std::function<void(CharacterSelector&, CharacterSelectorTest&)> dress;
        std::function<void(CharacterSelector&)> check;
    };
    const std::vector<Case> cases = {
        {"default: the scarf hidden but still given its material",
         [](CharacterSelector& s, CharacterSelectorTest& t) { s.SetDefault({true, false, true}, t.acc); },
         [](CharacterSelector& s) {
             EXPECT_TRUE(s.defRef.jester->gameObject().activeSelf());
             EXPECT_FALSE(s.defRef.scarf->gameObject().activeSelf());
             EXPECT_TRUE(s.defRef.cap->gameObject().activeSelf());
             EXPECT_EQ(NameOf(s.defRef.jester.Get()), "jesterB");
             // Visibility and material are set independently: the scarf is switched off by the
             // false in the middle, yet it must carry its new material for when it is shown again.
             EXPECT_EQ(NameOf(s.defRef.scarf.Get()), "scarfB");
             EXPECT_EQ(NameOf(s.defRef.cap.Get()), "capB");
             EXPECT_EQ(NameOf(s.bodyRef.head.Get()), "-") << "a default dressing leaves the skin";
             EXPECT_EQ(NameOf(s.fanRef.jester.Get()), "-") << "and the fan's accessories";
         }},
        {"default on a model without a cap: the other two applied",
         [](CharacterSelector& s, CharacterSelectorTest& t) {
             // The reference is emptied before dressing, while the flags still ask for a visible
             // cap, so the missing renderer has to be skipped without stopping the other two.
             s.defRef.cap = {};
             s.SetMaterials({false, true, true}, t.acc);
         },
         [](CharacterSelector& s) {
             EXPECT_FALSE(s.defRef.jester->gameObject().activeSelf());
             EXPECT_TRUE(s.defRef.scarf->gameObject().activeSelf());
             EXPECT_EQ(NameOf(s.defRef.jester.Get()), "jesterB");
             EXPECT_EQ(NameOf(s.defRef.scarf.Get()), "scarfB");
         }},
        {"fan: accessories, shirt, skin with the belt kept, head objects by index",
         [](CharacterSelector& s, CharacterSelectorTest& t) {
             // The four indexes are beards, glasses, hairs and hats in that order, as the checks
             // below read them: beard 1, no glasses, hairstyle 3, hat 0.
             s.SetFan({false, true, false}, t.acc, t.team, t.tone, HeadObjectSelection{1, -1, 3, 0});
         },
         [](CharacterSelector& s) {
             EXPECT_FALSE(s.fanRef.jester->gameObject().activeSelf());
             EXPECT_TRUE(s.fanRef.scarf->gameObject().activeSelf());
             EXPECT_EQ(NameOf(s.fanRef.cap.Get()), "capB");
             EXPECT_EQ(NameOf(s.fanRef.forma.Get()), "shirtB");
             EXPECT_EQ(NameOf(s.bodyRef.lowerBody.Get(), 0), "legsD");
             EXPECT_EQ(NameOf(s.bodyRef.lowerBody.Get(), 1), "belt");
             EXPECT_EQ(NameOf(s.bodyRef.upperBody.Get()), "torsoD");
             EXPECT_EQ(NameOf(s.bodyRef.head.Get()), "headD");
             EXPECT_EQ(Shown(s.headObjects.beards), "1");
             EXPECT_EQ(Shown(s.headObjects.glasses), "none") << "a negative index hides the list";
             EXPECT_EQ(Shown(s.headObjects.hairs), "3");
             EXPECT_EQ(Shown(s.headObjects.hats), "0");
             EXPECT_EQ(NameOf(s.defRef.jester.Get()), "-") << "the default accessories are another set";
         }},
        {"footballer: kit, the sock's trim kept, an index equal to the length hides all",
         [](CharacterSelector& s, CharacterSelectorTest& t) {
             // Both ways of hiding a list appear here. Glasses get 2 with two entries and hairs
             // get 4 with four, each one past the end, while hats get a negative index.
             s.SetMaterials(t.team, t.tone, HeadObjectSelection{0, 2, 4, -7});
         },
         [](CharacterSelector& s) {
             EXPECT_EQ(NameOf(s.footRef.forma.Get()), "shirtB");
             EXPECT_EQ(NameOf(s.footRef.shoe.Get()), "shoeB");
             EXPECT_EQ(NameOf(s.footRef.shorts.Get()), "shortsB");
             EXPECT_EQ(NameOf(s.footRef.sock.Get(), 0), "trim");
             EXPECT_EQ(NameOf(s.footRef.sock.Get(), 1), "sockB");
             EXPECT_EQ(NameOf(s.bodyRef.lowerBody.Get()), "legsD");
             EXPECT_EQ(Shown(s.headObjects.beards), "0");
             EXPECT_EQ(Shown(s.headObjects.glasses), "none");
             EXPECT_EQ(Shown(s.headObjects.hairs), "none");
             EXPECT_EQ(Shown(s.headObjects.hats), "none");
             // This overload takes no visibility flags, so the fan's jester must still be active
             // as it was built, with no material on it.
             EXPECT_TRUE(s.fanRef.jester->gameObject().activeSelf()) << "a footballer's accessories are not touched";
             EXPECT_EQ(NameOf(s.fanRef.jester.Get()), "-");
         }},
        {"a fan dressed again with SetDefault keeps shirt, skin and head objects",
         [](CharacterSelector& s, CharacterSelectorTest& t) {
             s.SetFan({true, true, true}, t.acc, t.team, t.tone, HeadObjectSelection{0, 1, 2, 1});
             // A second set with different names tells the two dressings apart: the fan's jester
             // must keep "jesterB" while the default one gets "jesterS".
             AccessoryMaterials other{"spain", Mat("jesterS"), Mat("scarfS"), Mat("capS")};
             s.SetDefault({false, false, false}, other);
         },
         [](CharacterSelector& s) {
             EXPECT_EQ(NameOf(s.fanRef.forma.Get()), "shirtB");
             EXPECT_EQ(NameOf(s.bodyRef.head.Get()), "headD");
             EXPECT_EQ(Shown(s.headObjects.hairs), "2");
             EXPECT_EQ(Shown(s.headObjects.hats), "1");
             EXPECT_EQ(NameOf(s.fanRef.jester.Get()), "jesterB");
             EXPECT_EQ(NameOf(s.defRef.jester.Get()), "jesterS");
         }},
        {"a fan without a shirt or body renderers: the rest applied",
         [](CharacterSelector& s, CharacterSelectorTest& t) {
             s.fanRef.forma = {};
             s.bodyRef = {};
             // With the hats gone, index 0 equals the length of the empty list, so the selection
             // below asks for a hat that does not exist.
             s.headObjects.hats.clear();
             s.SetFan({true, false, false}, t.acc, t.team, t.tone, HeadObjectSelection{-1, -1, 0, 0});
         },
         [](CharacterSelector& s) {
             EXPECT_TRUE(s.fanRef.jester->gameObject().activeSelf());
             EXPECT_EQ(Shown(s.headObjects.hairs), "0");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own figure, since dressing changes materials and visibility and some
        // cases empty references, which would otherwise carry over into the next one.
        CharacterSelector& fresh = Build();
        c.dress(fresh, *this);
        c.check(fresh);
    }
}

TEST_F(CharacterSelectorTest, HeadObjectLengthsAndRandomPicksStayInTheirRanges) {
    struct Case {
        HeadObjectType kind;
        int32_t length;
        // For a known kind the range runs from -5 to length - 1, so four hairs give -5 to 3 and an
        // empty list gives only negative picks. Negative picks are valid results: as an index they
        // hide the list.
        int32_t low, high;  // inclusive range of the random pick
    };
    // Emptied to get the zero-length case; the other lists keep the sizes Build gave them.
    selector->headObjects.glasses.clear();
    // The last case casts 9 to the enum, for which a length of 0 and a constant pick of 0 are
    // expected, not the -5 to -1 of an empty list.
    for (const Case c : {Case{HeadObjectType::Hairs, 4, -5, 3}, Case{HeadObjectType::Glasses, 0, -5, -1},
                         Case{HeadObjectType::Beards, 2, -5, 1}, Case{static_cast<HeadObjectType>(9), 0, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(selector->GetHeadObjectsLenght(c.kind), c.length);
        // Seeding again for each kind makes its picks the same on every run and independent of the
        // kinds before it.
        engine::Random::InitState(7);
        std::set<int32_t> seen;
        // The widest range has nine values, so 400 draws leave practically no chance of missing
        // one.
        for (int i = 0; i < 400; ++i) seen.insert(selector->GetRandomHeadObject(c.kind));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
        // Together with the smallest and largest value this rules out gaps: for hairs 3 - (-5) + 1
        // = 9 different values must have been seen.
        EXPECT_EQ(static_cast<int32_t>(seen.size()), c.high - c.low + 1) << "every value of the range comes up";
    }
}

}  // namespace
