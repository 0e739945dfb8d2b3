#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "alloc_counter.h"
#include "app/app.h"
#include "platform/draw_list.h"
#include "platform/images.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_session.h"
#include "platform/testing/fake_system.h"
#include "platform/testing/recording_canvas.h"

namespace {

using namespace myancal;
using myancal::bench::allocation_count;

SceneSettings settings() {
  return {"https://store.example/store/apps/developer?id=Maker",
          "https://www.facebook.com/p",
          {"ca-app-pub-0000000000000000~0000000000", "ca-app-pub-0000000000000000/0000000001",
           "ca-app-pub-0000000000000000/0000000002", "ca-app-pub-0000000000000000/0000000003"}};
}

constexpr std::int64_t kApril2020 = 1586919600000;  // a month with holidays on both faces

struct World {
  FrameClock clock{kApril2020};
  FakeSystem system;
  CanvasGuiLayer gui;
  App app{clock, system, gui, {.ads_off = true, .settings = settings()}};
};

void BM_CalendarDrawIntoRecordingCanvas(benchmark::State& state) {
  World w;
  w.app.scene().state().Page = static_cast<int>(state.range(0));
  RecordingCanvas canvas;
  w.app.step({}, canvas, false);
  for (int k = 0; k < 3; ++k) {  // let the recording's buffers reach their size
    canvas.clear();
    w.app.scene().calendar().draw(canvas);
  }
  const std::size_t before = allocation_count();
  for (auto _ : state) {
    canvas.clear();
    w.app.scene().calendar().draw(canvas);
    benchmark::DoNotOptimize(canvas.calls().data());
  }
  state.counters["allocs_per_draw"] = benchmark::Counter(
      static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CalendarDrawIntoRecordingCanvas)->Arg(0)->Arg(1);

// What the window does for a frame that shows nothing new: every update, the draw recorded,
// compared with the frame on the screen. Nothing is drawn or presented.
void BM_SteadyFrame(benchmark::State& state) {
  World w;
  w.app.scene().state().lang = state.range(0) == 1 ? Lang::en : Lang::my;
  DrawList frame;
  PresentGate gate;
  const auto step = [&] {
    frame.clear();
    w.app.step({}, frame, true);
    if (gate.must_present(frame, false)) gate.presented(frame);
  };
  for (int k = 0; k < 300; ++k) step();  // the link button risen into its place
  const std::size_t before = allocation_count();
  for (auto _ : state) step();  // the clock stands still: every frame is the same
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SteadyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);  // Burmese, English

// The same with a day panel open over the grid: its texts were gathered when it opened, so a
// frame that shows it costs only its draws.
void BM_SteadyFrameWithDayPanel(benchmark::State& state) {
  World w;
  w.app.scene().state().lang = state.range(0) == 1 ? Lang::en : Lang::my;
  DrawList frame;
  PresentGate gate;
  const auto step = [&](std::span<const InputEvent> events) {
    frame.clear();
    w.app.step(events, frame, true);
    if (gate.must_present(frame, false)) gate.presented(frame);
  };
  const InputEvent right_click[] = {{InputEvent::kRightClick, 685, 395}};  // 7 April 2020
  step(right_click);
  for (int k = 0; k < 300; ++k) step({});
  if (!w.app.scene().day_panel().is_open()) return state.SkipWithError("the panel did not open");
  const std::size_t before = allocation_count();
  for (auto _ : state) step({});
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SteadyFrameWithDayPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A touch each frame that a second finger cancels: the press reaches the calendar and the
// cancel ends it, as a pinch on the grid would.
void BM_FrameWithACancelledTouch(benchmark::State& state) {
  World w;
  DrawList frame;
  const InputEvent touch[] = {{InputEvent::kPress, 959, 525},
                              {InputEvent::kMove, 900, 540},
                              {InputEvent::kCancel},
                              {InputEvent::kRelease, 850, 560}};
  const auto step = [&] {
    frame.clear();
    w.app.step(touch, frame, true);
  };
  for (int k = 0; k < 300; ++k) step();
  const std::size_t before = allocation_count();
  for (auto _ : state) step();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameWithACancelledTouch)->Unit(benchmark::kMicrosecond);

// The hit areas of what can be pressed, with the picker open: asked for on demand, into the
// caller's fixed list.
void BM_ControlsOfTheOpenPicker(benchmark::State& state) {
  World w;
  DrawList frame;
  w.app.scene().hundred_year_button().toggle_picker();
  for (int k = 0; k < 200; ++k) {
    frame.clear();
    w.app.step({}, frame, true);
  }
  ControlList list;
  w.app.scene().controls(list);
  if (list.size() < 12) return state.SkipWithError("the picker's controls are not listed");
  const std::size_t before = allocation_count();
  for (auto _ : state) {
    w.app.scene().controls(list);
    benchmark::DoNotOptimize(list.begin());
  }
  state.counters["allocs_per_call"] = benchmark::Counter(
      static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ControlsOfTheOpenPicker);

// Every object's update and draw, as the render command runs each frame.
void BM_SceneUpdateAndDrawIntoRecordingCanvas(benchmark::State& state) {
  World w;
  RecordingCanvas canvas;
  const auto frame = [&] {
    canvas.clear();
    w.app.step({}, canvas, true);
    w.clock.next_frame();
  };
  for (int k = 0; k < 3; ++k) frame();
  const std::size_t before = allocation_count();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(allocation_count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SceneUpdateAndDrawIntoRecordingCanvas);

// The whole scene at 1918 x 1080 onto an SDL renderer, the text cache warm: the frame
// recorded, then either every call drawn (`cached` false, the frame as it was before the
// cached layer) or the cached month layer copied and the rest drawn over it.
void run_frames(benchmark::State& state, SDL_Renderer* renderer, bool present, bool cached) {
  std::string error;
  const auto assets = find_assets(nullptr, error);
  if (!assets) return state.SkipWithError(error.c_str());
  auto canvas = SdlCanvas::create(renderer, *assets, error);
  if (!canvas) return state.SkipWithError(error.c_str());
  World w;
  DrawList frame(canvas.get()), shown(canvas.get());
  w.gui.set_canvas(&frame);
  SdlPresenter presenter(renderer, *canvas, *canvas);
  const auto step = [&] {
    frame.clear();
    w.app.step({}, frame, true);
    if (cached) {
      presenter.present(frame, shown, false);
      shown.copy_from(frame);
    } else {
      canvas->begin_frame();
      frame.replay(*canvas);
    }
    if (present) {
      SDL_RenderPresent(renderer);
    } else {
      SDL_RenderFlush(renderer);
    }
    w.clock.next_frame();
  };
  for (int k = 0; k < 120; ++k) step();  // warm: two clock texts and every other text
  const auto renders_before = canvas->text_cache().renders();
  const long layers_before = presenter.layer_renders();
  for (auto _ : state) step();
  const auto per_frame = [&](double n) {
    return benchmark::Counter(n / static_cast<double>(state.iterations()));
  };
  state.counters["text_renders_per_frame"] =
      per_frame(static_cast<double>(canvas->text_cache().renders() - renders_before));
  if (cached) {
    state.counters["layer_renders_per_frame"] =
        per_frame(static_cast<double>(presenter.layer_renders() - layers_before));
  }
}

void BM_WholeFrameSoftware(benchmark::State& state) {
  SdlSession sdl(false);
  OffscreenTarget target;
  if (!sdl.ok() || !target.ok()) return state.SkipWithError("no software renderer");
  run_frames(state, target.renderer(), false, false);
}
BENCHMARK(BM_WholeFrameSoftware)->Unit(benchmark::kMillisecond);

// A presented frame of the window: the month layer from its render target.
void BM_PresentedFrameSoftware(benchmark::State& state) {
  SdlSession sdl(false);
  OffscreenTarget target;
  if (!sdl.ok() || !target.ok()) return state.SkipWithError("no software renderer");
  run_frames(state, target.renderer(), false, true);
}
BENCHMARK(BM_PresentedFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_WholeFrameAcceleratedOffscreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlSession sdl(true);
  if (!sdl.ok()) return state.SkipWithError(sdl.error().c_str());
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kCanvasWidth, kCanvasHeight, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    if (window) SDL_DestroyWindow(window);
    return state.SkipWithError(SDL_GetError());
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  state.SetLabel(info.name);
  SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
  run_frames(state, renderer, true, state.range(0) == 1);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}
BENCHMARK(BM_WholeFrameAcceleratedOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
