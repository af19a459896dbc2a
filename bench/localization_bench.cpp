// Localize of one text id in English, and the display form of a looked-up text in Arabic and in
// Hebrew (joined and put in visual order at every draw), against the baseline of the bare table
// lookup.
#include <benchmark/benchmark.h>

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

}  // namespace

int main(int argc, char** argv) {
    engine::PlayerPrefs::OpenInMemory();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::PlayerPrefs::Close();
    return 0;
}
