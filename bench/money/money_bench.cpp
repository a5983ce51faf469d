// Times the cash rounding and the decimal-place texts over one million random
// amounts (fixed seed, up to four fraction digits). Each benchmark iteration
// goes through all the amounts; items per second is amounts per second.
// The fixed-point texts are also checked against the C library's "%.2f".
#include "foundation/money/VQDecimalPlaceControl.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using platform::Decimal;

namespace {

constexpr std::size_t kCount = 1'000'000;

struct Amounts {
    std::vector<Decimal> decimals;
    std::vector<double> doubles;
};

const Amounts& amounts()
{
    static const Amounts a = [] {
        Amounts out;
        std::mt19937_64 rng(20240601);
        std::uniform_int_distribution<long long> cents(-100000, 99999999);
        std::uniform_int_distribution<int> extra(0, 99);
        out.decimals.reserve(kCount);
        out.doubles.reserve(kCount);
        for (std::size_t i = 0; i < kCount; ++i) {
            const std::string text = std::to_string(cents(rng)) + "e-2";
            Decimal d = Decimal::fromString(std::string_view(text));
            if (i % 2)
                d = d + Decimal::fromParts(unsigned(extra(rng)), -4, false);
            out.decimals.push_back(d);
            out.doubles.push_back(d.doubleValue());
        }
        return out;
    }();
    return a;
}

void setOptions(int which)
{
    VQDecimalPlaceControl::setRoundingOptionsSource([which] {
        VQDecimalPlaceControl::RoundingOptions o;
        o.balanceWipeZeroJiao = which == 0;
        o.balanceRoundingJiao = which == 1;
        return o;
    });
}

void BM_RoundAmount_WipeJiao(benchmark::State& state)
{
    const auto& a = amounts();
    setOptions(0);
    for (auto _ : state) {
        for (const Decimal& d : a.decimals)
            benchmark::DoNotOptimize(VQDecimalPlaceControl::roundAmount(d));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
    VQDecimalPlaceControl::setRoundingOptionsSource(nullptr);
}

void BM_RoundAmount_RoundingJiao(benchmark::State& state)
{
    const auto& a = amounts();
    setOptions(1);
    for (auto _ : state) {
        for (const Decimal& d : a.decimals)
            benchmark::DoNotOptimize(VQDecimalPlaceControl::roundAmount(d));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
    VQDecimalPlaceControl::setRoundingOptionsSource(nullptr);
}

void BM_RoundAmount_GivenOptions(benchmark::State& state)
{
    const auto& a = amounts();
    VQDecimalPlaceControl::RoundingOptions o;
    o.balanceRoundingJiao = true;
    for (auto _ : state) {
        for (const Decimal& d : a.decimals)
            benchmark::DoNotOptimize(VQDecimalPlaceControl::roundAmount(d, o));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
}

void BM_GetStringFromProcessFloatPoint(benchmark::State& state)
{
    const auto& a = amounts();
    for (auto _ : state) {
        for (double d : a.doubles)
            benchmark::DoNotOptimize(VQDecimalPlaceControl::getStringFromProcessFloatPoint(d));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
}

void BM_StringFromDecimalNumber(benchmark::State& state)
{
    const auto& a = amounts();
    for (auto _ : state) {
        for (const Decimal& d : a.decimals)
            benchmark::DoNotOptimize(VQDecimalPlaceControl::stringFromDecimalNumber(d, 2));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
}

void BM_NewDouble(benchmark::State& state)
{
    const auto& a = amounts();
    for (auto _ : state) {
        for (double d : a.doubles)
            benchmark::DoNotOptimize(VQDecimalPlaceControl::newDouble(d, 2));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
}

// Reference: the C library's conversion into a QString, and a check that our
// texts equal it for every amount.
void BM_SnprintfReference(benchmark::State& state)
{
    const auto& a = amounts();
    std::int64_t mismatches = 0;
    for (double d : a.doubles) {
        char buf[64];
        const int n = std::snprintf(buf, sizeof buf, "%.2f", d);
        if (VQDecimalPlaceControl::newDouble(d, 2) != QString::fromLatin1(buf, n))
            ++mismatches;
    }
    for (auto _ : state) {
        for (double d : a.doubles) {
            char buf[64];
            const int n = std::snprintf(buf, sizeof buf, "%.2f", d);
            benchmark::DoNotOptimize(QString::fromLatin1(buf, n));
        }
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(kCount));
    state.counters["mismatches"] = double(mismatches);
}

} // namespace

BENCHMARK(BM_RoundAmount_WipeJiao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundAmount_RoundingJiao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundAmount_GivenOptions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStringFromProcessFloatPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StringFromDecimalNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewDouble)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnprintfReference)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
