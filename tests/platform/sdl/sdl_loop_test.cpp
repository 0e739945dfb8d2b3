#include "platform/sdl/sdl_loop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_session.h"

namespace myancal {
namespace {

// Stands in for the app: keeps what each wake-up brought, draws a frame, and asks to quit at
// the third.
class ThreeWakeUps final : public FrameSteps {
 public:
  std::vector<int> dues;
  std::vector<std::vector<InputEvent::Kind>> kinds;

  bool run_due(int due, std::span<const InputEvent> events, DrawList& frame) override {
    dues.push_back(due);
    kinds.emplace_back();
    for (const InputEvent& e : events) kinds.back().push_back(e.kind);
    frame.clear();
    frame.draw_image(Image::backdrop, 0, 0, 0, 1, 0xFFFFFF, 1);
    return dues.size() < 3;
  }
};

TEST(SdlLoop, RunsTheAppWithTheInputOfEachWakeUpUntilItAsksToQuit) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlSession sdl(true);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.open("test", error)) << error;
  const auto assets = find_assets(nullptr, error);
  ASSERT_TRUE(assets) << error;
  auto canvas = SdlCanvas::create(window.renderer(), *assets, error);
  ASSERT_TRUE(canvas) << error;
  std::vector<InputEvent> start_up;
  window.wait(start_up, 0);  // the window's own events

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RIGHT;
  ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  DrawList frame(canvas.get());
  ThreeWakeUps app;
  SdlLoop(window, *canvas, frame).run(app);

  ASSERT_EQ(app.dues.size(), 3u);
  for (const int due : app.dues) EXPECT_GE(due, 1);
  const auto keys = [](const std::vector<InputEvent::Kind>& kinds) {
    int n = 0;
    for (const InputEvent::Kind k : kinds) n += k == InputEvent::kKey;
    return n;
  };
  EXPECT_EQ(keys(app.kinds[0]), 1);  // the first update falls due at once
  EXPECT_EQ(keys(app.kinds[1]) + keys(app.kinds[2]), 0);
}

// Stands in for the app in a window that the user makes tall after the first frame: keeps
// the canvas size of every frame it draws.
class ResizedAfterTheFirstFrame final : public FrameSteps {
 public:
  explicit ResizedAfterTheFirstFrame(SdlWindow& window) : window_(window) {}
  std::vector<SDL_Point> canvases, logical_sizes;

  bool run_due(int, std::span<const InputEvent>, DrawList& frame) override {
    canvases.push_back({static_cast<int>(frame.width()), static_cast<int>(frame.height())});
    SDL_Point logical{};
    SDL_RenderGetLogicalSize(window_.renderer(), &logical.x, &logical.y);
    logical_sizes.push_back(logical);
    frame.clear();
    frame.draw_image(Image::backdrop, 0, 0, 0, 1, 0xFFFFFF, 1);
    if (canvases.size() == 1) SDL_SetWindowSize(window_.window(), 500, 900);
    return canvases.size() < 3;
  }

 private:
  SdlWindow& window_;
};

// The canvas follows the window's shape from the frame after the resize on: the loop asks
// for it with the new drawing area, and the window letterboxes that canvas.
TEST(SdlLoop, AResizedWindowDrawsItsNextFrameOnTheCanvasOfItsNewShape) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlSession sdl(true);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.open("test", error)) << error;
  const auto assets = find_assets(nullptr, error);
  ASSERT_TRUE(assets) << error;
  auto canvas = SdlCanvas::create(window.renderer(), *assets, error);
  ASSERT_TRUE(canvas) << error;
  SDL_SetWindowSize(window.window(), 960, 540);

  std::vector<SdlWindow::Area> asked;
  const auto reshape = [&](const SdlWindow::Area& area) {
    asked.push_back(area);
    // Upright: a canvas as tall as the shape, as the app's layout gives it.
    return area.pixels_h > area.pixels_w
               ? SdlLoop::CanvasSize{1080, 1080.0f * static_cast<float>(area.pixels_h) /
                                               static_cast<float>(area.pixels_w)}
               : SdlLoop::CanvasSize{};
  };
  DrawList frame(canvas.get());
  ResizedAfterTheFirstFrame app(window);
  SdlLoop(window, *canvas, frame, reshape).run(app);

  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked.front().points_w, 960);
  EXPECT_EQ(asked.front().points_h, 540);
  EXPECT_EQ(asked.back().points_w, 500);
  EXPECT_EQ(asked.back().points_h, 900);
  EXPECT_EQ(asked.back().pixels_w, 500);  // no high-DPI scaling offscreen
  EXPECT_EQ(asked.back().pixels_h, 900);
  ASSERT_EQ(app.canvases.size(), 3u);
  const auto same = [](SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; };
  EXPECT_TRUE(same(app.canvases[0], {1918, 1080}));
  EXPECT_TRUE(same(app.logical_sizes[0], {1918, 1080}));
  for (std::size_t k : {1u, 2u}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(same(app.canvases[k], {1080, 1944}));
    EXPECT_TRUE(same(app.logical_sizes[k], {1080, 1944}));
  }
}

}  // namespace
}  // namespace myancal
