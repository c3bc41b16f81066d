// What running in the C locale costs: entering and leaving it, as each call from a host and each of the engine's
// threads does, and a read of the pack, which takes it as well.

#include "engine/locale.h"
#include "driver/driver.h"
#include "engine/files/plist.h"

#include <benchmark/benchmark.h>

namespace kelmorath {
namespace {

void enteringAndLeavingTheCLocale(benchmark::State& state) {
    for (auto _ : state) const CLocale cLocale;
}

/// The glitter of WriteReview, read and parsed.
void aPropertyListRead(benchmark::State& state) {
    static const Driver game({});
    for (auto _ : state) benchmark::DoNotOptimize(Plist::load("GlitterParticle.plist"));
}

BENCHMARK(enteringAndLeavingTheCLocale)->Unit(benchmark::kNanosecond);
BENCHMARK(aPropertyListRead)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelmorath
