// Text-field mark-up from outside (a table cell, a server text) in the worst shapes found: long
// runs of '&' and of unclosed tags. The parse must stay linear in the length.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/display/text_markup.h"

namespace {

void parse(benchmark::State& state, const std::string& unit) {
    std::string markup;
    for (int64_t i = 0; i < state.range(0); ++i) markup += unit;
    const rt::TextFormat base;
    for (auto _ : state) benchmark::DoNotOptimize(rt::parseMarkup(markup, base));
    state.SetComplexityN(static_cast<int64_t>(markup.size()));
}

void BM_MarkupRunOfAmpersands(benchmark::State& state) { parse(state, "&"); }
BENCHMARK(BM_MarkupRunOfAmpersands)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity();

void BM_MarkupRunOfOpenTags(benchmark::State& state) { parse(state, "<font color='#fff' size=9 "); }
BENCHMARK(BM_MarkupRunOfOpenTags)->RangeMultiplier(4)->Range(1 << 6, 1 << 14)->Complexity();

void BM_MarkupRunOfEntities(benchmark::State& state) { parse(state, "a&amp;<b>&#x41;</b>"); }
BENCHMARK(BM_MarkupRunOfEntities)->RangeMultiplier(4)->Range(1 << 6, 1 << 14)->Complexity();

}  // namespace
