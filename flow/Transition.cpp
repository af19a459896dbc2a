/*
 * Stores the type only for the four kinds listed, then runs the callback before Show returns; an
 * empty callback is skipped.
 */
#include "flow/Transition.h"

#include "persistence/DataModel.h"

void Transition::Show(LoadType type, std::function<void()> callback) {
    if (type == LoadType::Load || type == LoadType::OperationBomb || type == LoadType::OperationShoot ||
        type == LoadType::OperationTribune)
        ZeltaSDK::DataModel::lastLevelType() = type;
    if (callback) callback();
}
