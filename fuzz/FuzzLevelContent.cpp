// Each level kind's content file through the loader its scene calls: the first byte picks the kind,
// the rest is the file, read from a scratch content folder. What loads is checked against what the
// level's code expects (the check the content tests run) and written back, which must read the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentPath.h"
#include "minigames/chase/bus_escape/BusEscapeLevelDataSc.h"
#include "minigames/checkpoint/airport/AirportContent.h"
#include "minigames/checkpoint/border/BorderContent.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantContent.h"
#include "minigames/checkpoint/passport/PassportContent.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageContent.h"
#include "minigames/traffic/carcops/CarCopsContent.h"
#include "minigames/traffic/carplate/CarPlateContent.h"
#include "minigames/traffic/carticket/StreetCarContent.h"
#include "minigames/traffic/pullover/PullOverDayPool.h"
#include "minigames/traffic/streetcop/StreetPatrolContent.h"

namespace {

// The first call creates the folder and points the content root at it, so the loaders read what
// Put wrote. The process id in the name keeps fuzzing processes that run side by side out of each
// other's files.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("zelta-fuzz-levels-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        engine::SetContentRoot(dir);
        return dir;
    }();
    return root;
}

void Put(std::string_view resource, std::string_view text) {
    // A resource name may contain folders, so the file's parent is created as well as the root.
    const auto file = Root() / (std::string(resource) + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before a
    // loader opens it. Truncation matters because each run reuses the same file: a shorter input
    // must not keep the tail of a longer one.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Written back and read again, the record must write the very same text.
template <class T>
void SameWrittenTwice(const T& record) {
    // The first written text is the reference, not the input, whose spacing or member order may
    // differ without any loss. Comparing texts also spares the records an equality operator.
    const std::string once = engine::Json::ToJson(record);
    const auto again = engine::Json::FromJson<T>(once);
    // A record that cannot be read back at all counts as a mismatch too.
    if (!again || engine::Json::ToJson(*again) != once) {
        fprintf(stderr, "written back, the record reads otherwise:\n%s\n", once.c_str());
        std::abort();
    }
}

struct Kind {
    const char* resource;
    std::function<void()> load;
};

// The position in this table is what the first input byte selects, so inserting or reordering rows
// changes which loader a saved input reaches.
const Kind kKinds[] = {
    {Levels::PullOver::PullOverDayPool::kResource,
     [] {
         const auto pool = Levels::PullOver::PullOverDayPool::Load();
         (void)pool.Problems();
         SameWrittenTwice(pool);
     }},
    {CarPlateContent::kResource,
     [] {
         const auto content = CarPlateContent::Load();
         (void)content.Problems();
         SameWrittenTwice(content);
     }},
    {CarCops::CarCopsContent::kResource,
     [] {
         const auto content = CarCops::CarCopsContent::Load();
         (void)content.Problems();
         SameWrittenTwice(content);
     }},
    {CopPatrol::StreetPatrolContent::kResourcePath,
     [] {
         // The loader's result can be empty, so it is tested before it is dereferenced.
         if (const auto content = CopPatrol::StreetPatrolContent::Load()) SameWrittenTwice(*content);
     }},
    {CarTicket::StreetCarContent::kResourcePath,
     [] {
         if (const auto content = CarTicket::StreetCarContent::Load()) SameWrittenTwice(*content);
     }},
    {AirPort::AirportContent::kResource,
     [] {
         const auto content = AirPort::AirportContent::Load();
         (void)content.Problems();
         (void)content.LongestDay();
         SameWrittenTwice(content);
     }},
    {CatchImmigrantContent::kResource,
     [] {
         const auto content = CatchImmigrantContent::Load();
         // The scene holds five bots on five paths.
         (void)content.Problems(5, 5);
         SameWrittenTwice(content);
     }},
    {Border::BorderContent::kResource,
     [] {
         const auto content = Border::BorderContent::Load();
         (void)content.Problems();
         SameWrittenTwice(content);
     }},
    {EPassportLevel::PassportContent::kResource,
     [] {
         const auto content = EPassportLevel::PassportContent::Load();
         (void)content.Problems([](int32_t id) { return id >= 0; });
         SameWrittenTwice(content);
     }},
    {XrayBaggage::XrayBaggageContent::kResource,
     [] { SameWrittenTwice(XrayBaggage::XrayBaggageContent::Load()); }},
    {BusEscape::kLevelsResource, [] { (void)BusEscape::LoadBusEscapeLevels(); }},
};
// Taken from the array itself, so the modulo below covers a new row without further change.
constexpr size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs once, when the static is initialised, and leaves log output
    // without sinks for the rest of the process.
    static bool quiet = (engine::Debug::ClearSinks(), true);
    (void)quiet;
    // Without a first byte there is no kind to pick, and size - 1 below would wrap around.
    if (size == 0) return 0;
    // With the eleven rows above, a first byte of 14 gives 14 % 11 = 3, the street patrol content.
    const Kind& kind = kKinds[data[0] % kKindCount];
    Put(kind.resource, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // No exception is caught here, so one that escapes a loader is reported as a finding.
    kind.load();
    return 0;
}
