/*
 * Checks which material values a renderer ends up with, and how a mesh built in code guards its
 * data. A value is looked up in the slot's property block, then in the renderer's block, then in
 * the material, and the tests set these layers in turn and read the result through EffectiveColor
 * and EffectiveFloat. Refused calls are not thrown: they leave the earlier state in place and are
 * found in the world's logs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

TEST(Renderer, ReadingItsMaterialGivesItAnInstanceOthersDoNotSee) {
    World world;
    auto shared = std::make_shared<Material>();
    shared->name = "Paint";
    auto& a = world.CreateObject("A").AddComponent<MeshRenderer>();
    auto& b = world.CreateObject("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first read of material() makes the copy and puts it in the renderer's slot. Later reads
    // return that same copy, and sharedMaterial() on this renderer then gives the copy too, while
    // B keeps the original.
    auto own = a.material();
    own->SetColor(Color::red);
    EXPECT_EQ(own->name, "Paint (Instance)");
    EXPECT_EQ(a.material(), own);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(b.sharedMaterial()->color(), Color::white);
    EXPECT_EQ(a.sharedMaterial()->color(), Color::red);
}

TEST(Renderer, APropertyBlockIsCopiedWhenSetAndOverridesTheMaterial) {
    World world;
    auto& r = world.CreateObject("R").AddComponent<MeshRenderer>();
    r.SetSharedMaterial(std::make_shared<Material>());
    r.sharedMaterial()->SetFloat("_Glow", 0.2f);
    MaterialPropertyBlock block;
    r.GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor("_Color", Color::blue);
    r.SetPropertyBlock(block);
    block.SetColor("_Color", Color::green);  // no effect until set again
    EXPECT_EQ(r.EffectiveColor("_Color"), Color::blue);
    // The block holds no _Glow, so the lookup falls through to the material's 0.2.
    EXPECT_FLOAT_EQ(r.EffectiveFloat("_Glow"), 0.2f);
    MaterialPropertyBlock read;
    // Reading replaces what the receiving block held, so a block can be reused without old
    // properties leaking through.
    read.SetFloat("_Stale", 1.0f);
    r.GetPropertyBlock(read);
    EXPECT_FALSE(read.HasProperty("_Stale"));
    EXPECT_EQ(read.GetColor("_Color"), Color::blue);
}

TEST(Renderer, ASlotsBlockOverridesTheRenderersBlockForThatSlotOnly) {
    World world;
    auto& r = world.CreateObject("Flag").AddComponent<MeshRenderer>();
    auto cloth = std::make_shared<Material>();
    cloth->SetColor("_BaseColor", Color::white);
    r.SetSharedMaterials({cloth, cloth, cloth});
    MaterialPropertyBlock whole;
    whole.SetColor("_BaseColor", Color::gray);
    r.SetPropertyBlock(whole);
    MaterialPropertyBlock slot;
    slot.SetColor("_BaseColor", Color::red);
    r.SetPropertyBlock(slot, 1);
    EXPECT_EQ(r.EffectiveColor("_BaseColor", 0), Color::gray);
    EXPECT_EQ(r.EffectiveColor("_BaseColor", 1), Color::red);
    EXPECT_EQ(r.EffectiveColor("_BaseColor", 2), Color::gray);
    EXPECT_TRUE(r.HasPropertyBlock(1));
    EXPECT_FALSE(r.HasPropertyBlock(2));
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read, 1);
    EXPECT_EQ(read.GetColor("_BaseColor"), Color::red);
    // Reading a slot gives that slot's own overrides and not the renderer-wide gray, so slot 0
    // reads as empty even though its effective colour is overridden.
    r.GetPropertyBlock(read, 0);
    EXPECT_TRUE(read.isEmpty());

    // A slot it does not have is refused; a shorter material list drops the overrides of lost slots.
    r.SetPropertyBlock(slot, 3);
    EXPECT_TRUE(world.logs().Contains("Renderer.SetPropertyBlock: no material slot 3"));
    EXPECT_FALSE(r.HasPropertyBlock(3));
    r.SetSharedMaterials({cloth});
    // Growing the list again does not bring the old override back: slot 1 starts without one and
    // shows the renderer-wide gray.
    r.SetSharedMaterials({cloth, cloth});
    EXPECT_FALSE(r.HasPropertyBlock(1));
    EXPECT_EQ(r.EffectiveColor("_BaseColor", 1), Color::gray);
    // An empty block removes the slot's overrides.
    r.SetPropertyBlock(slot, 0);
    r.SetPropertyBlock(MaterialPropertyBlock(), 0);
    EXPECT_FALSE(r.HasPropertyBlock(0));
}

TEST(Mesh, BuiltAtRunTimeWithCheckedTrianglesNormalsAndBlendShapes) {
    World world;
    auto& filter = world.CreateObject("Quad").AddComponent<MeshFilter>();
    auto mesh = filter.mesh();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
    // Vertices come first because triangles are checked against their count. For 0, 3, 1 the cross
    // product of the edges (1, 1, 0) and (1, 0, 0) is (0, 0, -1), the normal expected below.
    mesh->SetTriangles({0, 3, 1, 3, 0, 2});
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    for (Vector3 n : mesh->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));  // clockwise seen from -z
    EXPECT_EQ(mesh->bounds().size(), Vector3(1, 1, 0));
    // With four vertices the highest index is 3, so 4 is refused; two indices do not make a whole
    // triangle. Both calls keep the six indices set before.
    mesh->SetTriangles({0, 1, 4});
    mesh->SetTriangles({0, 1});
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(world.logs().Count("Failed setting triangles"), 2u);

    // One delta for each of the four vertices.
    mesh->AddBlendShapeFrame("Dent", 100.0f, std::vector<Vector3>(4));
    auto& skin = world.CreateObject("Skin").AddComponent<SkinnedMeshRenderer>();
    skin.SetSharedMesh(mesh);
    skin.SetBlendShapeWeight(mesh->GetBlendShapeIndex("Dent"), 40.0f);
    EXPECT_FLOAT_EQ(skin.GetBlendShapeWeight(0), 40.0f);
    skin.SetBlendShapeWeight(1, 10.0f);
    EXPECT_TRUE(world.logs().Contains("Array index (1) is out of bounds (size=1)"));
}

}  // namespace
