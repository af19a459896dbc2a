// The instant value, transform and array utilities of PelkoUtils.
#include "core/pelko/PelkoUtils.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/time/Time.h"

namespace MoreUtils {

// Reads the whole colour and changes only alpha, so red, green and blue are kept. Need throws on
// null before anything is written.
void PelkoUtils::SetTextMeshProAlpha(engine::TextMeshPro* img, float _alpha) {
    engine::Color c = Need(img).color();
    c.a = _alpha;
    img->SetColor(c);
}

void PelkoUtils::SetSpriteRendererAlpha(engine::SpriteRenderer* img, float _alpha) {
    engine::Color c = Need(img).color();
    c.a = _alpha;
    img->SetColor(c);
}

float PelkoUtils::Remap(float value, float sourceMin, float sourceMax, float destMin, float destMax, bool clamp) {
    // Keeps the division below from dividing by zero.
    if (sourceMax == sourceMin) return destMin;
    // For example, 5 in 0..10 mapped onto 100..200 gives 100 + 0.5 * 100 = 150.
    float r = destMin + (value - sourceMin) / (sourceMax - sourceMin) * (destMax - destMin);
    if (!clamp) return r;
    if (r < destMin) return destMin;
    if (r > destMax) return destMax;
    return r;
}

float PelkoUtils::SelfCorrectingRate(float currentValue, float correctionSpeed, float targetValue) {
    // The speed must be negative to approach the target. At -10, a frame of 0.1 s leaves 2^-1 of
    // the gap; two frames of 0.05 s leave 2^-0.5 each, which multiplies to the same half.
    return currentValue + (targetValue - currentValue) * (1.0f - std::pow(2.0f, correctionSpeed * engine::Time::deltaTime()));
}

void PelkoUtils::RestartParticle(engine::ParticleSystem* particleSystem) {
    Need(particleSystem).Stop();
    particleSystem->Play();
}

void PelkoUtils::PlayMultiple(const std::vector<engine::ParticleSystem*>& part) {
    // The null check happens per element inside the loop, so systems ahead of a null one have
    // already been started when it throws.
    for (engine::ParticleSystem* p : part) Need(p).Play();
}

void PelkoUtils::StopMultiple(const std::vector<engine::ParticleSystem*>& part) {
    for (engine::ParticleSystem* p : part) Need(p).Stop();
}

void PelkoUtils::SetChildrenStatus(engine::Transform* parent, bool isActive) {
    // The children as they are now: activation callbacks may reorder them.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (const auto& child : Need(parent).gameObject().children()) children.emplace_back(child.get());
    // The handles are looked up again at each turn, so a child destroyed by an earlier child's
    // callback is skipped.
    for (auto& child : children)
        if (engine::GameObject* go = child.Get()) go->SetActive(isActive);
}

// Reads the position and writes it back with one axis replaced, since the transform is set as a
// whole vector. The other two global setters work the same way.
void PelkoUtils::SetGlobalPosX(engine::Transform* currentTransform, float xPos) {
    engine::Vector3 p = Need(currentTransform).position();
    currentTransform->SetPosition({xPos, p.y, p.z});
}

void PelkoUtils::SetGlobalPosY(engine::Transform* currentTransform, float yPos) {
    engine::Vector3 p = Need(currentTransform).position();
    currentTransform->SetPosition({p.x, yPos, p.z});
}

void PelkoUtils::SetGlobalPosZ(engine::Transform* currentTransform, float zPos) {
    engine::Vector3 p = Need(currentTransform).position();
    currentTransform->SetPosition({p.x, p.y, zPos});
}

// Like the global setters, but relative to the parent: under an unrotated, unscaled parent at x =
// 10, an xPos of 2 puts the object at world x 12.
void PelkoUtils::SetLocalPosX(engine::Transform* currentTransform, float xPos) {
    engine::Vector3 p = Need(currentTransform).localPosition();
    currentTransform->SetLocalPosition({xPos, p.y, p.z});
}

void PelkoUtils::SetLocalPosY(engine::Transform* currentTransform, float yPos) {
    engine::Vector3 p = Need(currentTransform).localPosition();
    currentTransform->SetLocalPosition({p.x, yPos, p.z});
}

void PelkoUtils::SetLocalPosZ(engine::Transform* currentTransform, float zPos) {
    engine::Vector3 p = Need(currentTransform).localPosition();
    currentTransform->SetLocalPosition({p.x, p.y, zPos});
}

}  // namespace MoreUtils
