// Bytes become a user's input, run through the whole app headless one App::step a frame,
// with the clock pinned inside the table's years. After every frame the shared state must be
// in its ranges, every text drawn valid UTF-8, every day of the month read from inside its
// year's segment of the day table, and every control that can be pressed finger-sized, on the
// canvas and clear of the others.
//
// Input: two bytes pick the start instant, then records of five bytes: a kind, then x and y
// (one byte each, scaled over and past the canvas) or a count of frames to run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "calendar_data/myanmar_calendar.h"
#include "drivers/scripted_system.h"
#include "month/civil_date.h"
#include "platform/draw_list.h"
#include "platform/gui_layer.h"
#include "platform/sdl/sdl_clock.h"
#include "support/utf8.h"

namespace myancal {
namespace {

constexpr long kMaxFrames = 3000;  // 50 s of the app per input

[[noreturn]] void fail(const char* what, long frame) {
  std::fprintf(stderr, "frame %ld: %s\n", frame, what);
  std::abort();
}

void check(Scene& scene, const DrawList& list, long frame) {
  const SharedState& s = scene.state();
  if (s.D_Year < kFirstYear || s.D_Year > kLastYear) fail("D_Year out of the calendar", frame);
  if (s.D_Month < 1 || s.D_Month > 12) fail("D_Month out of 1..12", frame);
  if (s.Page != 0 && s.Page != 1) fail("Page not 0 or 1", frame);
  if (s.YY100 != 0 && s.YY100 != 3000) fail("YY100 not 0 or 3000", frame);
  if (s.Show_Btm != 0 && s.Show_Btm != 1) fail("Show_Btm not 0 or 1", frame);
  for (const DrawList::Call& c : list.calls()) {
    if (c.kind == DrawList::Call::kText && !testing::whole_utf8_characters(list.text(c)))
      fail("text not UTF-8", frame);
  }
  ControlList controls;
  scene.controls(controls);
  const Layout& l = scene.layout();
  for (const Control& a : controls) {
    if (a.w < layout::kMinHitSide || a.h < layout::kMinHitSide) fail("a control too small", frame);
    if (a.x < 0 || a.y < 0 || a.x + a.w > l.width || a.y + a.h > l.height)
      fail("a control off the canvas", frame);
    for (const Control& b : controls) {
      if (&a == &b) continue;
      if (a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
        fail("two controls overlap", frame);
    }
  }
  const CalendarMonth& m = scene.calendar().month();
  if (!m.Has_myanmar) fail("a month of the calendar without Myanmar dates", frame);
  for (int d = 1; d <= m.Total_days; ++d) {
    const auto i = static_cast<std::size_t>(m.First_day + d - 1);
    if (m.grid.MM[i] < 1 || m.grid.MM[i] > 14) fail("a day without its Myanmar month", frame);
    if (m.grid.MD[i] < 1 || m.grid.MD[i] > 30) fail("a day without its Myanmar day", frame);
  }
}

float scaled(std::uint8_t v, float span) {
  return (static_cast<float>(v) - 32.0f) * span / 191.0f;  // about -1/6 .. 7/6 of the span
}

}  // namespace
}  // namespace myancal

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace myancal;
  if (size < 2) return 0;
  // Any second of the calendar's years, UTC.
  const std::int64_t first = days_from_civil(kFirstYear, 1, 1) * 86400;
  const std::int64_t span = (days_from_civil(kLastYear + 1, 1, 1) - 1) * 86400 - first;
  const std::int64_t at = first + (span / 65535) * ((data[0] << 8) | data[1]);
  long frame = 0;
  FrameClock clock(at * 1000);
  ScriptedSystem system(frame);
  DrawList list;
  CanvasGuiLayer gui(&list);
  App app(clock, system, gui,
          {.settings = {"https://store.example/x?id=a",
                        "https://www.facebook.com/a",
                        {"ca-app-pub-1~1", "ca-app-pub-1/1", "ca-app-pub-1/2", "ca-app-pub-1/3"}}});

  std::vector<InputEvent> events;
  const auto run_frame = [&]() {
    list.clear();
    app.step(events, list, true);
    events.clear();
    if (app.quit_requested()) return false;
    check(app.scene(), list, frame);
    clock.next_frame();
    return ++frame < kMaxFrames;
  };
  for (std::size_t i = 2; i + 5 <= size; i += 5) {
    const std::uint8_t kind = data[i];
    const float x = scaled(data[i + 1], 1918), y = scaled(data[i + 2], 1080);
    const int steps = static_cast<int>(data[i + 3]) - 128;
    switch (kind % 14) {
      case 0:
        events.push_back({InputEvent::kPress, x, y});
        break;
      case 1:
        events.push_back({InputEvent::kMove, x, y});
        break;
      case 2:
        events.push_back({InputEvent::kRelease, x, y});
        break;
      case 3:
        events.push_back({InputEvent::kBackDown});
        break;
      case 4:
        events.push_back({InputEvent::kBackUp});
        break;
      case 5:
        events.push_back({InputEvent::kKey, 0, 0, static_cast<Key>(data[i + 1] % 7)});
        break;
      case 6:
        events.push_back({InputEvent::kWheel, 0, 0, Key::right, steps});
        break;
      case 7:
        events.push_back({InputEvent::kNetworkOn});
        break;
      case 8:
        events.push_back({InputEvent::kNetworkOff});
        break;
      case 9:
        events.push_back({InputEvent::kDialogClose});
        break;
      case 10:
        events.push_back({InputEvent::kAdClose});
        break;
      case 11:
        events.push_back({InputEvent::kCancel});
        break;
      default: {
        // Frames: one, or as many as the count byte says, up to about 17 s of the app.
        const int n = kind % 14 == 12 ? 1 : 1 + data[i + 4] * 4;
        for (int k = 0; k < n; ++k) {
          if (!run_frame()) return 0;
        }
      }
    }
  }
  run_frame();
  return 0;
}
