#include "app/window_command.h"

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ads/simulated_ad_network.h"
#include "app/app_settings.h"
#include "app/clocks.h"
#include "app/dialog_overlay.h"
#include "app/scene.h"
#include "app/time_options.h"
#include "platform/assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_gui_layer.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/sdl_window.h"

namespace myancal {

int run_window(int argc, const char* const* argv, const char* argv0, std::ostream& err) {
  std::optional<std::int64_t> at_ms;
  std::string error;
  for (int i = 0; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if ((flag != "--at" && flag != "--tz") || i + 1 >= argc) {
      err << "myancal: unknown option '" << flag << "'\n"
          << "usage: myancal [--at YYYY-MM-DDTHH:MM:SSZ] [--tz ZONE]\n"
          << "       myancal render FILE.png [...]   (no display needed)\n"
          << "       myancal dump FROM TO\n"
          << "       myancal ics FROM_YEAR [TO_YEAR]   (holidays as an iCalendar file)\n";
      return 2;
    }
    if (!apply_time_option(flag, argv[++i], at_ms, error)) {
      err << "myancal: " << error << '\n';
      return 2;
    }
  }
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
  DialogOverlay dialog;
  SdlSystem system([&dialog](std::string_view text) { dialog.open(text); });
  SdlGuiLayer gui(window.renderer(), window.window(), *canvas);
  SimulatedAdNetwork ads(system, gui);
  Scene scene(clock, system, ads, gui, app_settings());
  scene.add_overlay(dialog);
  scene.add_overlay(ads);
  scene.add_band(ads);

  std::vector<InputEvent> events;
  for (;;) {
    events.clear();
    window.poll(events);
    bool closed = false;
    for (const InputEvent& e : events) {
      if (e.kind == InputEvent::kQuit) {
        closed = true;
        break;
      }
      scene.handle(e);
    }
    if (closed) break;
    scene.update();
    if (system.quit_requested()) break;
    canvas->begin_frame();
    scene.draw(*canvas);
    window.present();
  }
  return 0;
}

}  // namespace myancal
