/*
 * Moves the aim with the player's drag and drives the beam logic. Two DragMovement objects split
 * the work, one for the sideways object and one for the vertical one. Update moves them and
 * LateUpdate then runs the beam, which therefore sees the aim of the same frame.
 */
#include "minigames/traffic/carplate/CastRayPointDrag.h"

#include "engine/objects/Transform.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"

using MoreUtils::DragMovement;

void CastRayPointDrag::OnLevelInit() {
    if (raycastCarSelection) raycastCarSelection->OnLevelInit();
    // Recorded at each init as the rest position that ResetRayCasterTarget returns to.
    if (horizontalDragObject) hObjectLocalPos = horizontalDragObject->localPosition();
    if (verticalDragObject) vObjectLocalPos = verticalDragObject->localPosition();
    // Built once and kept across levels. The limits of the other axis are zero, so with the
    // default ranges this one covers -6 to 6 sideways and the next one -1 to 2 vertically.
    if (!dragMovement && horizontalDragObject)
        dragMovement = std::make_unique<DragMovement>(horizontalDragObject.Get(), horizontalMinMax.x, horizontalMinMax.y, 0.0f,
                                                      0.0f, interpolationDivider, interpolationSpeed,
                                                      DragMovement::MovementType::XY);
    if (!verticalDragMovement && verticalDragObject)
        verticalDragMovement = std::make_unique<DragMovement>(verticalDragObject.Get(), 0.0f, 0.0f, verticalMinMax.x,
                                                              verticalMinMax.y, interpolationDivider_2, interpolationSpeed_2,
                                                              DragMovement::MovementType::XY);
    isActive = true;
    if (dragMovement) dragMovement->isInputLocked = false;
}

void CastRayPointDrag::OnLevelReset() {
    isActive = false;
    ResetRayCasterTarget();
    if (raycastCarSelection) {
        raycastCarSelection->OnLevelReset();
        // Runs after the aim is back at rest; if this cast meets no car, it releases the one still
        // targeted.
        raycastCarSelection->CastSelectionRay();
    }
}

void CastRayPointDrag::Update() {
    // Two separate locks: the gas pedal switches isActive off while held, and the pedal hint holds
    // the aim until the pedal is pressed.
    if (!isActive || isGasPedalTutorialActive) return;
    if (dragMovement) dragMovement->MyUpdate();
    if (verticalDragMovement) verticalDragMovement->MyUpdate();
    if (dragMovement) dragMovement->MyFixedUpdate();
    if (verticalDragMovement) verticalDragMovement->MyFixedUpdate();
}

void CastRayPointDrag::LateUpdate() {
    if (raycastCarSelection) raycastCarSelection->MyUpdate();
}

void CastRayPointDrag::ResetRayCasterTarget() {
    if (horizontalDragObject) horizontalDragObject->SetLocalPosition(hObjectLocalPos);
    if (verticalDragObject) verticalDragObject->SetLocalPosition(vObjectLocalPos);
}
