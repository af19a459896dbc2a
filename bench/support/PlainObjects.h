#pragma once
// Objects behind a plain virtual call, built in a translation unit of their own so that the compiler
// cannot see through the call at the benchmark's loop.
#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};

// `count` objects whose Update adds one to its own counter, each allocated on its own as the
// engine's behaviours are.
std::vector<std::unique_ptr<PlainBase>> MakePlainCounters(int count);

}  // namespace bench
