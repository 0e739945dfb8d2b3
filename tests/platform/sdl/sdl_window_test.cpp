#include "platform/sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_gui_layer.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_session.h"
#include "screen/layout.h"

namespace myancal {
namespace {

SDL_Event mouse_button(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A tap on a touch screen comes as finger events and, from SDL, as mouse events made from
// them: it must count once. A real mouse counts as itself.
TEST(SdlWindow, MouseEventsMadeFromTouchesAreDropped) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlSession sdl(true);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.open("test", error)) << error;
  std::vector<InputEvent> out;
  window.wait(out, 0);  // the window's own start-up events
  out.clear();

  const SDL_Event events[] = {
      finger(SDL_FINGERDOWN, 0.5f, 0.5f),
      mouse_button(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 100, 100),
      finger(SDL_FINGERMOTION, 0.6f, 0.5f),
      mouse_motion(SDL_TOUCH_MOUSEID, 120, 100),
      finger(SDL_FINGERUP, 0.6f, 0.5f),
      mouse_button(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 120, 100),
      mouse_button(SDL_MOUSEBUTTONDOWN, 0, 10, 10),
      mouse_motion(0, 20, 10),
      mouse_button(SDL_MOUSEBUTTONUP, 0, 20, 10),
  };
  for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  window.wait(out, 0);
  std::vector<InputEvent::Kind> kinds;
  for (const InputEvent& e : out) {
    if (e.kind != InputEvent::kQuit) kinds.push_back(e.kind);
  }
  const std::vector<InputEvent::Kind> want = {InputEvent::kPress,   InputEvent::kMove,
                                              InputEvent::kRelease, InputEvent::kPress,
                                              InputEvent::kMove,    InputEvent::kRelease};
  EXPECT_EQ(kinds, want);
}

// Where SDL draws the canvas of each window shape is where Letterbox puts it, which the GUI
// layer and the page go by: the canvas for the shape (as the window picks it), scaled as
// large as fits and centred, on windows landscape, square, upright, very tall and tiny.
TEST(SdlWindow, SdlLetterboxesEachShapesCanvasWhereLetterboxSays) {
  SdlSession sdl(false);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {
      {"the canvas's own size", 1918, 1080},
      {"wide", 1600, 600},
      {"square", 800, 800},
      {"the smallest", 480, 270},
      {"a phone's shape", 1080, 1920},
      {"a phone's shape, smaller", 540, 960},
      {"barely upright", 900, 901},
      {"very tall", 400, 1200},
      {"small upright", 480, 600},
      {"large upright", 1500, 2600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Layout layout = layout::layout_for_area(c.w, c.h);
    OffscreenTarget target(c.w, c.h);
    ASSERT_TRUE(target.ok());
    SDL_RenderSetLogicalSize(target.renderer(), static_cast<int>(layout.width),
                             static_cast<int>(layout.height));
    float sx = 0, sy = 0;
    SDL_RenderGetScale(target.renderer(), &sx, &sy);
    SDL_Rect viewport;
    SDL_RenderGetViewport(target.renderer(), &viewport);
    const Letterbox box = Letterbox::of(c.w, c.h, layout.width, layout.height);
    EXPECT_NEAR(sx, box.scale, 1e-4);
    EXPECT_NEAR(sy, box.scale, 1e-4);
    // SDL keeps the viewport in whole canvas pixels: each edge is off by less than one.
    EXPECT_NEAR(static_cast<float>(viewport.x) * sx, box.x, sx + 0.5f);
    EXPECT_NEAR(static_cast<float>(viewport.y) * sy, box.y, sy + 0.5f);
    EXPECT_NEAR(static_cast<float>(viewport.w) * sx, box.width, 2 * sx + 0.5f);
    EXPECT_NEAR(static_cast<float>(viewport.h) * sy, box.height, 2 * sy + 0.5f);
  }
}

// The GUI layer's canvas-to-window mapping follows the canvas the window shows now.
TEST(SdlWindow, TheGuiLayerMapsTheCanvasOfTheWindowsShape) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlSession sdl(true);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.open("test", error)) << error;
  SDL_SetWindowSize(window.window(), 480, 1200);  // as narrow as it may be
  std::vector<InputEvent> out;
  window.wait(out, 0);
  ASSERT_TRUE(window.take_area_changed());
  const SdlWindow::Area area = window.area();
  EXPECT_EQ(area.points_w, 480);
  EXPECT_EQ(area.points_h, 1200);
  const Layout layout = layout::layout_for_area(area.pixels_w, area.pixels_h);
  ASSERT_TRUE(layout.portrait);
  window.set_canvas_size(static_cast<int>(layout.width), static_cast<int>(layout.height));
  EXPECT_TRUE(window.take_resized());
  EXPECT_FALSE(window.take_area_changed());
  DrawList frame;
  SdlGuiLayer gui(window.renderer(), window.window(), frame.gui());
  const Letterbox box = Letterbox::of(480, 1200, layout.width, layout.height);
  for (const SDL_FPoint p : {SDL_FPoint{0, 0}, SDL_FPoint{540, 1280}, SDL_FPoint{1080, 2560}}) {
    float gx = 0, gy = 0, wx = 0, wy = 0;
    gui.from_canvas(p.x, p.y, gx, gy);
    box.to_window(p.x, p.y, wx, wy);
    EXPECT_NEAR(gx, wx, 1.5f) << p.x << "," << p.y;
    EXPECT_NEAR(gy, wy, 1.5f) << p.x << "," << p.y;
  }
}

// The finger events of each gesture as the scene gets them: one finger is the pointer; a
// second one down (a pinch) cancels its touch, and nothing more of it counts until every
// finger has lifted.
TEST(SdlWindow, ASecondFingerCancelsTheTouch) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SdlSession sdl(true);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  SdlWindow window;
  std::string error;
  ASSERT_TRUE(window.open("test", error)) << error;
  std::vector<InputEvent> out;
  window.wait(out, 0);

  const auto on = [](Uint32 type, SDL_FingerID id, float x = 0.5f) {
    SDL_Event e = finger(type, x, 0.5f);
    e.tfinger.fingerId = id;
    return e;
  };
  using K = InputEvent::Kind;
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<K> want;
  };
  const Case cases[] = {
      {"a drag",
       {on(SDL_FINGERDOWN, 1), on(SDL_FINGERMOTION, 1, 0.6f), on(SDL_FINGERUP, 1, 0.6f)},
       {K::kPress, K::kMove, K::kRelease}},
      {"a pinch",
       {on(SDL_FINGERDOWN, 1), on(SDL_FINGERMOTION, 1, 0.45f), on(SDL_FINGERDOWN, 2, 0.7f),
        on(SDL_FINGERMOTION, 1, 0.4f), on(SDL_FINGERMOTION, 2, 0.8f), on(SDL_FINGERUP, 1, 0.4f),
        on(SDL_FINGERUP, 2, 0.8f)},
       {K::kPress, K::kMove, K::kCancel}},
      {"a third finger cancels nothing more",
       {on(SDL_FINGERDOWN, 1), on(SDL_FINGERDOWN, 2), on(SDL_FINGERDOWN, 3), on(SDL_FINGERUP, 2),
        on(SDL_FINGERUP, 3), on(SDL_FINGERUP, 1)},
       {K::kPress, K::kCancel}},
      {"the first finger stays after the second lifts: still cancelled",
       {on(SDL_FINGERDOWN, 1), on(SDL_FINGERDOWN, 2), on(SDL_FINGERUP, 2),
        on(SDL_FINGERMOTION, 1, 0.7f), on(SDL_FINGERUP, 1, 0.7f)},
       {K::kPress, K::kCancel}},
      {"all lifted after a pinch: the next finger is a new touch",
       {on(SDL_FINGERDOWN, 1), on(SDL_FINGERDOWN, 2), on(SDL_FINGERUP, 1), on(SDL_FINGERUP, 2),
        on(SDL_FINGERDOWN, 3), on(SDL_FINGERUP, 3)},
       {K::kPress, K::kCancel, K::kPress, K::kRelease}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    out.clear();
    window.wait(out, 0);
    std::vector<K> kinds;
    for (const InputEvent& e : out) {
      if (e.kind != K::kQuit) kinds.push_back(e.kind);
    }
    EXPECT_EQ(kinds, c.want);
  }
}

}  // namespace
}  // namespace myancal
