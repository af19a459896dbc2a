/*
 * Draws the scanner beam. RepositionLines moves the square to the aim point and stretches the
 * lines from the origin to its corner points; the level calls show and hide both holders.
 */
#include "minigames/traffic/carplate/CastRayLineRendPositioner.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/LineRenderer.h"

void CastRayLineRendPositioner::OnLevelInit() {
    upVector = {0.0f, 0.25f, 0.0f};
    SetPlateSquareAnim(false);
    SetLineRends(true);
}

void CastRayLineRendPositioner::OnLevelReset() { SetLineRends(false); }

void CastRayLineRendPositioner::SetPlateSquareAnim(bool newState) {
    if (plateSquareAnimator) plateSquareAnimator->SetBool("isScaled", newState);
}

void CastRayLineRendPositioner::SetLineRends(bool isActive) {
    if (squarePointsHolder) squarePointsHolder->SetActive(isActive);
    if (lineRendsHolder) lineRendsHolder->SetActive(isActive);
}

void CastRayLineRendPositioner::RepositionLines(engine::Vector3 startPos, engine::Vector3 newPosition) {
    // The square moves first, so corner points that ride on it are read below at this frame's
    // position.
    if (squareSprite) squareSprite->SetPosition(newPosition + upVector);
    for (size_t k = 0; k < pointRenderers.size(); ++k) {
        engine::LineRenderer* line = pointRenderers[k].Get();
        if (!line) continue;
        // A line needs two points before index 1 can be set.
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, startPos);
        if (squarePoints[k]) line->SetPosition(1, squarePoints[k]->position());
    }
}
