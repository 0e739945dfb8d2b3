#pragma once

#include <iosfwd>

#include "app/app.h"
#include "drivers/command_options.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_loop.h"
#include "platform/sdl/sdl_window.h"
#include "screen/layout.h"

namespace myancal {

// `myancal [--at INSTANT] [--tz ZONE]`: the app in a window.
int run_window(const WindowOptions& o, const char* argv0, std::ostream& err);

// The window's canvas for its drawing area, `pixels_*` the renderer's pixels and `points_*`
// the screen pixels the pointer moves in (fewer on a high-DPI screen): the layout for the
// area's shape, as `render --size` takes it, and where that canvas lies in the window.
struct WindowCanvas {
  Layout layout;
  Letterbox box;  // in screen pixels
  // Canvas pixels per screen pixel: what a finger's distance on the screen is on the canvas.
  float canvas_per_screen_px = 1;
};
WindowCanvas window_canvas(int pixels_w, int pixels_h, int points_w, int points_h);

// Puts the app in a window of `area` from its next update on: the layout of the area's shape
// (what is open stays open) and the screen scale the finger's distances go by; the canvas
// size the window is to letterbox.
SdlLoop::CanvasSize fit_app_to_window(App& app, const SdlWindow::Area& area);

}  // namespace myancal
