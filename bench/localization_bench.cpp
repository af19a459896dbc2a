// Localize of one text id in English, and the display form of a looked-up text in Arabic and in
// Hebrew, against the baseline of the bare table lookup. Two kinds of case:
// - repeated ("Localize", "Display"): the same id again and again, the table warm;
// - first ("First..."): the first lookup of the id after the language's table has been loaded
//   (loaded again before each measured lookup, outside the time). Nothing caches a text or its
//   shaped form: every display form joins and reorders the text anew, so the first and the repeated
//   lookup do the same work, and what differs between them is the table and the shaper's state
//   being cold after a load.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/localization/Localizator.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "persistence/DataModel.h"

namespace {

// A realistic Arabic caption: a few words with a colour tag and a number.
constexpr int kId = 90001;
constexpr const char* kEnglish = "Collect <color=#FFD700>25</color> coins to open the next level";
constexpr const char* kArabic = "اجمع <color=#FFD700>25</color> عملة لفتح المستوى التالي";
constexpr const char* kHebrew = "אסוף <color=#FFD700>25</color> מטבעות כדי לפתוח את השלב הבא";

void Prepare(int language, const char* text) {
    ZeltaSDK::DataModel::Language().SetValue(language);
    Localizator::InitializeLocalizator();
    Localizator::localizationData.Set(kId, text);
}

void BM_TableLookup(benchmark::State& state) {
    Prepare(0, kEnglish);
    for (auto _ : state) benchmark::DoNotOptimize(Localizator::localizationData.Find(kId));
}
BENCHMARK(BM_TableLookup);

void BM_LocalizeEnglish(benchmark::State& state) {
    Prepare(0, kEnglish);
    for (auto _ : state) benchmark::DoNotOptimize(Localizator::Localize(kId, ""));
}
BENCHMARK(BM_LocalizeEnglish);

void BM_DisplayArabic(benchmark::State& state) {
    Prepare(14, kArabic);
    for (auto _ : state) benchmark::DoNotOptimize(Localizator::DisplayForm(Localizator::Localize(kId, "")));
}
BENCHMARK(BM_DisplayArabic);

void BM_DisplayHebrew(benchmark::State& state) {
    Prepare(26, kHebrew);
    for (auto _ : state) benchmark::DoNotOptimize(Localizator::DisplayForm(Localizator::Localize(kId, "")));
}
BENCHMARK(BM_DisplayHebrew);

// Loads the table, then times the first lookup (and display form) of the id. A load takes far longer
// than the lookup, so the count of loads is fixed rather than left to the time.
template <class Lookup>
void TimeFirstLookup(benchmark::State& state, int language, const char* text, Lookup lookup) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        Prepare(language, text);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(lookup());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    }
}

void BM_FirstLocalizeEnglish(benchmark::State& state) {
    TimeFirstLookup(state, 0, kEnglish, [] { return Localizator::Localize(kId, ""); });
}
BENCHMARK(BM_FirstLocalizeEnglish)->UseManualTime()->Iterations(300);

void BM_FirstDisplayArabic(benchmark::State& state) {
    TimeFirstLookup(state, 14, kArabic, [] { return Localizator::DisplayForm(Localizator::Localize(kId, "")); });
}
BENCHMARK(BM_FirstDisplayArabic)->UseManualTime()->Iterations(300);

void BM_FirstDisplayHebrew(benchmark::State& state) {
    TimeFirstLookup(state, 26, kHebrew, [] { return Localizator::DisplayForm(Localizator::Localize(kId, "")); });
}
BENCHMARK(BM_FirstDisplayHebrew)->UseManualTime()->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    engine::PlayerPrefs::OpenInMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::PlayerPrefs::Close();
    return 0;
}
