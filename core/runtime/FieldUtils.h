#pragma once

namespace Zelta::Utils {

// Kept as a home for field helpers; it has none yet.
class FieldUtils {};

}  // namespace Zelta::Utils
