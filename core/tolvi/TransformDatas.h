#pragma once
#include <vector>

#include "core/tolvi/ETransform.h"

namespace TolviHelper {

// A data asset of recorded transforms. The parts that reset from it read entries by fixed positions
// and apply pos as local position, rot (degrees) as local rotation and sca as local scale.
struct TransformDatas {
    std::vector<ETransform> transforms;
};

}  // namespace TolviHelper
