#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "drivers/window_command.h"
#include "platform/draw_list.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fake_system.h"

namespace myancal {
namespace {

// The canvas a window of each shape draws, where it lies in the window and how far a screen
// pixel reaches on it: upright exactly when taller than wide, the canvas 1080 wide and as tall
// as the shape asks within 1620..2560, letterboxed as large as fits, centred.
TEST(WindowCanvas, FollowsTheWindowsShapeAndLetterboxesIt) {
  struct Case {
    const char* name;
    int pixels_w, pixels_h, points_w, points_h;
    bool portrait;
    float canvas_h;
    float scale, x, y;  // the canvas in screen pixels
  };
  const Case cases[] = {
      {"the canvas's own size", 1918, 1080, 1918, 1080, false, 1080, 1, 0, 0},
      {"half of it", 959, 540, 959, 540, false, 1080, 0.5f, 0, 0},
      {"wider than the canvas: bars at the sides", 1600, 600, 1600, 600, false, 1080, 600.0f / 1080,
       (1600 - 1918 * 600.0f / 1080) / 2, 0},
      {"square: landscape, bars above and below", 800, 800, 800, 800, false, 1080, 800.0f / 1918, 0,
       (800 - 1080 * 800.0f / 1918) / 2},
      {"the smallest window", 480, 270, 480, 270, false, 1080, 0.25f, (480 - 1918 * 0.25f) / 2, 0},
      {"a phone's shape at its size", 1080, 1920, 1080, 1920, true, 1920, 1, 0, 0},
      {"a phone's shape at half", 540, 960, 540, 960, true, 1920, 0.5f, 0, 0},
      {"one pixel taller than wide: the shortest upright canvas", 900, 901, 900, 901, true, 1620,
       901.0f / 1620, (900 - 1080 * 901.0f / 1620) / 2, 0},
      {"taller than the tallest canvas: bars above and below", 400, 1200, 400, 1200, true, 2560,
       400.0f / 1080, 0, (1200 - 2560 * 400.0f / 1080) / 2},
      {"a small upright window", 480, 600, 480, 600, true, 1620, 600.0f / 1620,
       (480 - 1080 * 600.0f / 1620) / 2, 0},
      {"high-DPI upright: twice the pixels of its points", 2160, 3840, 1080, 1920, true, 1920, 1, 0,
       0},
      {"high-DPI landscape", 3836, 2160, 1918, 1080, false, 1080, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const WindowCanvas w = window_canvas(c.pixels_w, c.pixels_h, c.points_w, c.points_h);
    EXPECT_EQ(w.layout.portrait, c.portrait);
    EXPECT_EQ(w.layout.width, c.portrait ? 1080 : 1918);
    EXPECT_EQ(w.layout.height, c.canvas_h);
    EXPECT_NEAR(w.box.scale, c.scale, 1e-5);
    EXPECT_NEAR(w.box.x, c.x, 1e-3);
    EXPECT_NEAR(w.box.y, c.y, 1e-3);
    EXPECT_NEAR(w.canvas_per_screen_px * w.box.scale, 1, 1e-5);
    // The far corner lies as far from the far edges as the near one from the near edges.
    float right = 0, bottom = 0;
    w.box.to_window(w.layout.width, w.layout.height, right, bottom);
    EXPECT_NEAR(static_cast<float>(c.points_w) - right, w.box.x, 1e-2);
    EXPECT_NEAR(static_cast<float>(c.points_h) - bottom, w.box.y, 1e-2);
    // A screen point and back.
    float cx = 0, cy = 0;
    w.box.to_canvas(w.box.x + 100, w.box.y + 50, cx, cy);
    EXPECT_NEAR(cx, 100 * w.canvas_per_screen_px, 1e-2);
    EXPECT_NEAR(cy, 50 * w.canvas_per_screen_px, 1e-2);
  }
}

// A shape SDL reports while a window is being made or minimised gives a canvas, not a
// division by zero.
TEST(WindowCanvas, AnEmptyAreaGivesTheLandscapeCanvas) {
  for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 500}, std::pair{500, 0}}) {
    const WindowCanvas c = window_canvas(w, h, w, h);
    EXPECT_FALSE(c.layout.portrait);
    EXPECT_TRUE(std::isfinite(c.canvas_per_screen_px) && c.canvas_per_screen_px > 0);
  }
}

// The app in a window of each size: the layout of its shape, the screen scale of its
// letterbox, and the canvas the window is to show. A minimised window changes nothing.
TEST(WindowCanvas, TheAppTakesTheLayoutAndScaleOfItsWindow) {
  FakeClock clock;
  FakeSystem system;
  DrawList frame;
  CanvasGuiLayer gui(&frame);
  App app(clock, system, gui, AppOptions{.ads_off = true});
  struct Case {
    const char* name;
    SdlWindow::Area area;
    bool portrait;
    float canvas_h;
    float canvas_px_per_screen_px;
  };
  const Case cases[] = {
      {"landscape at the canvas's size", {1918, 1080, 1918, 1080}, false, 1080, 1},
      {"upright at half the phone's canvas", {540, 960, 540, 960}, true, 1920, 2},
      {"upright, twice the pixels of its points", {1080, 1920, 540, 960}, true, 1920, 2},
      {"landscape in a quarter", {480, 270, 480, 270}, false, 1080, 4},
      {"minimised: as it was", {0, 0, 0, 0}, false, 1080, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SdlLoop::CanvasSize size = fit_app_to_window(app, c.area);
    EXPECT_EQ(app.scene().layout().portrait, c.portrait);
    EXPECT_EQ(size.width, c.portrait ? 1080 : 1918);
    EXPECT_EQ(size.height, c.canvas_h);
    EXPECT_EQ(app.scene().layout().height, c.canvas_h);
    EXPECT_NEAR(app.scene().screen_scale(), c.canvas_px_per_screen_px, 1e-4);
  }
}

}  // namespace
}  // namespace myancal
