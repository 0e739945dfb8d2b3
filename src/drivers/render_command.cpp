#include "drivers/render_command.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "drivers/draw_list_text.h"
#include "drivers/holiday_file.h"
#include "drivers/option_values.h"
#include "drivers/output_file.h"
#include "drivers/scripted_events.h"
#include "drivers/scripted_system.h"
#include "drivers/text_file.h"
#include "platform/draw_list.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_session.h"
#include "screen/layout.h"

namespace myancal {

int run_render(const RenderOptions& o, const char* argv0, std::ostream& out, std::ostream& err) {
  if (o.zone) use_time_zone(*o.zone);
  std::string error;
  std::vector<ScriptedEvent> events;
  if (o.events_file) {
    std::string text;
    if (!read_text_file(*o.events_file, text, error)) {
      err << "myancal render: --events: " << error << '\n';
      return 2;
    }
    if (!parse_events(text, events, error)) {
      err << "myancal render: " << *o.events_file << ": " << error << '\n';
      return 2;
    }
  }
  std::vector<std::string> problems;
  const auto holidays = command_holidays(o.holidays_file, "render", problems);
  if (!holidays) {
    for (const std::string& p : problems) err << p << '\n';
    return 2;
  }
  const auto assets = find_assets(argv0, error);
  if (!assets) {
    err << "myancal: " << error << '\n';
    return 2;
  }
  // A path that cannot take the PNG fails now, not after every frame has run.
  OutputFile png, draw_list;
  if (!png.open(o.png, error) || (!o.draw_list.empty() && !draw_list.open(o.draw_list, error))) {
    err << "myancal render: " << error << '\n';
    return 1;
  }

  SdlSession sdl(false);
  if (!sdl.ok()) {
    err << "myancal render: " << sdl.error() << '\n';
    return 2;
  }
  const Layout layout = layout::layout_for_area(o.size.width, o.size.height);
  const int canvas_w = static_cast<int>(layout.width);
  const int canvas_h = static_cast<int>(layout.height);
  OffscreenTarget target(canvas_w, canvas_h);
  if (!target.ok()) {
    err << "myancal render: cannot make an offscreen surface\n";
    return 2;
  }
  auto canvas = SdlCanvas::create(target.renderer(), *assets, error);
  if (!canvas) {
    err << "myancal: " << error << '\n';
    return 2;
  }

  long frame = 0;
  FrameClock clock(o.at_ms ? *o.at_ms : system_now_ms());
  ScriptedSystem system(frame);
  if (o.state) system.report_to(&out);
  // Two recordings, taken in turn: a frame in which the app quits is not drawn, so the
  // picture is the one before it.
  DrawList recordings[2] = {DrawList(canvas.get()), DrawList(canvas.get())};
  for (DrawList& r : recordings) r.set_canvas_size(layout.width, layout.height);
  CanvasGuiLayer gui(&recordings[0]);  // a headless GUI is the canvas itself
  gui.set_size(canvas_w, canvas_h);
  AppOptions options{.page = o.page, .ads_off = o.ads_off, .lang = o.lang};
  options.settings.holidays = &*holidays;
  if (o.trace_ads) options.ad_trace = [&out](std::string_view line) { out << line << '\n'; };
  App app(clock, system, gui, options);
  app.scene().set_layout(layout);

  const long frames = std::max(o.frames, events.empty() ? 0 : events.back().frame + 1);
  const DrawList* drawn = nullptr;
  std::size_t next_event = 0;
  std::vector<InputEvent> frame_events;
  for (; frame < frames; ++frame) {
    frame_events.clear();
    for (; next_event < events.size() && events[next_event].frame == frame; ++next_event) {
      frame_events.push_back(events[next_event].input);
    }
    DrawList& recording = recordings[frame % 2];
    recording.clear();
    gui.set_canvas(&recording);
    app.step(frame_events, recording, true);
    if (app.quit_requested()) break;
    drawn = &recording;
    clock.next_frame();
  }
  if (o.state) out << app.state_report() << '\n';
  if (!drawn) {
    err << "myancal render: the app quit in frame 0, before any frame was drawn; no PNG written\n";
    return 0;
  }
  if (!o.draw_list.empty()) {
    std::ostringstream text;
    write_draw_list(text, *drawn);
    const std::string list = text.str();
    draw_list.write(list);
    if (!draw_list.commit(error)) {
      err << "myancal render: " << error << '\n';
      return 1;
    }
  }
  canvas->begin_frame();
  drawn->replay(*canvas);
  int reason = 0;
  if (!target.save_png(png.file(), reason)) {
    err << "myancal render: " << cannot_write(o.png, reason) << '\n';
    return 1;
  }
  if (!png.commit(error)) {
    err << "myancal render: " << error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace myancal
