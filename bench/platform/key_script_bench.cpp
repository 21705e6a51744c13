// Parsing a key script of N keys written on one line (BM_OneLine/N) and the same
// keys one to a line (BM_ManyLines/N): the parse is linear in the script's length,
// so both take about the same time per key whatever N is.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/machine/key_script.h"

namespace {

std::string Script(int keys, const char* between) {
  std::string text;
  for (int i = 0; i < keys; ++i) {
    text += i % 2 == 0 ? "{Enter}" : "x";
    text += between;
  }
  return text;
}

void Parse(benchmark::State& state, const std::string& text) {
  std::vector<platform::ScriptItem> items;
  platform::KeyScriptError error;
  for (auto _ : state) {
    const bool parsed = platform::ParseKeyScript(text, items, error);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}

void BM_OneLine(benchmark::State& state) { Parse(state, Script(static_cast<int>(state.range(0)), "")); }
void BM_ManyLines(benchmark::State& state) { Parse(state, Script(static_cast<int>(state.range(0)), "\n")); }

BENCHMARK(BM_OneLine)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
