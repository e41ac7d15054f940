/// The interface's share of a frame: laying out, and painting what the overlay is handed, for the gallery of
/// the shared look, which is as busy as any screen of the game.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Prefab.h"
#include "engine/widgets/Painter.h"
#include "engine/widgets/Widgets.h"

namespace drevomil {
namespace {

/// A run with the gallery on a 540 x 960 screen; its first frames rasterise the glyphs.
struct Gallery {
  Gallery() : engine({.screenSize = {540, 960}, .seed = 1, .threads = 1}) {
    Instantiate(Prefab::Load("UI/Gallery"));
    for (int i = 0; i < 3; ++i) engine.Step(1 / 60.f);
    Widgets::Paint();
  }
  Engine engine;
};

void WidgetLayOut(benchmark::State& state) {
  const Gallery gallery;
  for (auto _ : state) Widgets::LayOut();
}
BENCHMARK(WidgetLayOut)->Unit(benchmark::kMicrosecond);

void WidgetPaint(benchmark::State& state) {
  const Gallery gallery;
  std::size_t batches = 0;
  for (auto _ : state) batches = Widgets::Paint().size();
  state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(WidgetPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drevomil
