#pragma once
// Which test the pull-over interview is in. It stays on the test once begun, until the turn ends.
#include <cstdint>

enum class CurrentProcedure : int32_t { None = 0, DizzyMeter = 1, HandSearching = 2 };
