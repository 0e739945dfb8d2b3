#include "drivers/window_command.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "drivers/holiday_file.h"
#include "drivers/option_values.h"
#include "drivers/settings_file.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_gui_layer.h"
#include "platform/sdl/sdl_loop.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"

namespace myancal {

WindowCanvas window_canvas(int pixels_w, int pixels_h, int points_w, int points_h) {
  WindowCanvas c;
  c.layout = layout::layout_for_area(pixels_w, pixels_h);
  c.box = Letterbox::of(points_w, points_h, c.layout.width, c.layout.height);
  c.canvas_per_screen_px = c.box.scale > 0 ? 1 / c.box.scale : 1;
  return c;
}

SdlLoop::CanvasSize fit_app_to_window(App& app, const SdlWindow::Area& area) {
  const Layout& now = app.scene().layout();
  if (area.points_w <= 0 || area.points_h <= 0) return {now.width, now.height};  // minimised
  const WindowCanvas c = window_canvas(area.pixels_w, area.pixels_h, area.points_w, area.points_h);
  app.scene().set_layout(c.layout);
  app.scene().set_screen_scale(c.canvas_per_screen_px);
  return {c.layout.width, c.layout.height};
}

int run_window(const WindowOptions& o, const char* argv0, std::ostream& err) {
  if (o.zone) use_time_zone(*o.zone);
  const std::optional<std::int64_t> at_ms = o.at_ms;
  const bool ads_off = o.ads_off;
  std::string error;
  // A bad line of the user's holiday file is named and left out; the window still opens.
  std::vector<std::string> holiday_problems;
  const HolidayDays holidays = window_holidays(o.holidays_file, holiday_problems);
  for (const std::string& p : holiday_problems) err << p << '\n';
  const auto assets = find_assets(argv0, error);
  if (!assets) {
    err << "myancal: " << error << '\n';
    return 2;
  }
  constexpr const char* kNoDisplay =
      "myancal: no display to open a window on; `myancal render FILE.png` draws a frame "
      "without one\n";
  // SDL would fall back to a driver that shows nothing; only an explicit choice may use it.
  const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driver_chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    err << kNoDisplay;
    return 2;
  }
  SdlSession sdl(true);
  if (!sdl.ok() || (!driver_chosen && !has_real_display())) {
    err << kNoDisplay;
    return 2;
  }
  SdlWindow window;
  if (!window.open("Myanmar Calendar", error)) {
    err << "myancal: " << error << "; `myancal render FILE.png` draws a frame without one\n";
    return 2;
  }
  auto canvas = SdlCanvas::create(window.renderer(), *assets, error);
  if (!canvas) {
    err << "myancal: " << error << '\n';
    return 2;
  }

  RunningClock clock = at_ms ? RunningClock(*at_ms) : RunningClock();
  SdlSystem system;
  DrawList frame(canvas.get());
  SdlGuiLayer gui(window.renderer(), window.window(), frame.gui());
  // --lang is for this run: it wins over the file, which only a press of the button rewrites.
  KeptSettings kept(user_settings_path(), err);
  AppOptions options{.ads_off = ads_off, .lang = o.lang.value_or(kept.settings().lang)};
  options.settings.holidays = &holidays;
  options.settings.lang_chosen = [&kept](Lang lang) { kept.choose_lang(lang); };
  App app(clock, system, gui, options);
  const auto reshape = [&app](const SdlWindow::Area& area) { return fit_app_to_window(app, area); };
  SdlLoop(window, *canvas, frame, reshape).run(app);
  return 0;
}

}  // namespace myancal
