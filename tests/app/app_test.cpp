#include "app/app.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "month/civil_date.h"
#include "screen/control_texts.h"
#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using namespace testing;

std::string field(const std::string& report, const std::string& name) {
  std::istringstream in(report);
  for (std::string f; in >> f;) {
    if (f.rfind(name + "=", 0) == 0) return f.substr(name.size() + 1);
  }
  return "(none)";
}

// The app as the drivers build it, on fakes, 15 April 2020.
struct AppRun {
  explicit AppRun(AppOptions options = {}) {
    clock.today = {2020, 4, 15};
    clock.now_ms = 1586919600000;
    options.settings = test_settings();
    app = std::make_unique<App>(clock, system, gui, options);
  }
  void frame(std::initializer_list<InputEvent> events = {}) { stepper.step(*app, events, canvas); }
  void frames(int n) {
    for (int k = 0; k < n; ++k) frame();
  }
  // The middle of the cell of day d of the displayed month.
  InputEvent on_day(int d) const {
    const SharedState& s = app->scene().state();
    const int cell = weekday(s.D_Year, s.D_Month, 1) + d - 1;
    return {InputEvent::kRightClick, layout::kLandscape.cell_x(cell) + 137,
            layout::kLandscape.cell_y(cell) + 65};
  }

  FakeClock clock;
  FakeSystem system;
  RecordingCanvas canvas;
  CanvasGuiLayer gui{&canvas};
  std::unique_ptr<App> app;
  Stepper stepper;
};

TEST(AppState, OneLineOfNamedFieldsInTheirOrder) {
  AppRun r;
  r.frame();
  EXPECT_EQ(
      r.app->state_report(),
      "D_Year=2020 D_Month=4 Page=0 YY100=3000 AD_Load=0 Show_Btm=0 MoreApp_y=1298 "
      "Facebook_y=1300 picker_i=0 frames=1 quit=0 Interstitial=0 Dialog=0 Layout=landscape Lang=my "
      "Details=-");
}

TEST(AppState, FollowsWhatIsOpenAndTheDayOfThePanel) {
  struct Case {
    const char* name;
    AppOptions options;
    std::function<void(AppRun&)> act;
    const char* field;
    const char* want;
  };
  const auto more_app = [](AppRun& r) {
    const LinkButton& b = r.app->scene().more_app();
    r.frame({press(b.x + 100, b.y + 30), release(b.x + 100, b.y + 30)});
  };
  const Case cases[] = {
      {"a held press opens 7 April",
       {.ads_off = true},
       [](AppRun& r) {
         r.frame({press(685, 395)});
         r.frames(kHoldFrames);
       },
       "Details",
       "2020-04-07"},
      {"a right click on 25 December",
       {.ads_off = true},
       [](AppRun& r) {
         r.app->scene().state().D_Month = 12;
         r.frame();
         r.frame({r.on_day(25)});
       },
       "Details",
       "2020-12-25"},
      {"the panel closed again by the back key",
       {.ads_off = true},
       [](AppRun& r) {
         r.frame({r.on_day(9)});
         r.frame({{InputEvent::kBackDown}, {InputEvent::kBackUp}});
       },
       "Details",
       "-"},
      {"a link pressed offline shows the dialog",
       {.ads_off = true},
       [&](AppRun& r) {
         r.system.network = false;
         r.frames(20);
         more_app(r);
       },
       "Dialog",
       "1"},
      {"the first interstitial, 61 frames in",
       {},
       [](AppRun& r) { r.frames(62); },
       "Interstitial",
       "1"},
      {"ads off: no interstitial ever",
       {.ads_off = true},
       [](AppRun& r) { r.frames(200); },
       "Interstitial",
       "0"},
      {"the back key on the bare screen",
       {},
       [](AppRun& r) { r.frame({{InputEvent::kBackDown}}); },
       "quit",
       "1"},
      {"frames counts every step", {}, [](AppRun& r) { r.frames(7); }, "frames", "7"},
      {"a height between pixels as a stream writes it",
       {},
       [](AppRun& r) { r.app->scene().facebook().y = 1040.25f; },
       "Facebook_y",
       "1040.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AppRun r(c.options);
    c.act(r);
    EXPECT_EQ(field(r.app->state_report(), c.field), c.want) << r.app->state_report();
  }
}

// The platform hears of the dialog; the app draws it itself, over the screen.
TEST(App, ShowsItsOwnDialogAndTellsThePlatform) {
  AppRun r({.ads_off = true});
  r.system.network = false;
  r.frames(20);
  const LinkButton& b = r.app->scene().more_app();
  r.frame({press(b.x + 100, b.y + 30), release(b.x + 100, b.y + 30)});
  ASSERT_EQ(r.system.dialogs.size(), 1u);
  EXPECT_TRUE(r.app->dialog().is_open());
  EXPECT_EQ(r.app->dialog().text(), control_texts::kNoInternet);
  EXPECT_EQ(r.system.dialogs[0], r.app->dialog().text());
}

TEST(App, OptionsChooseTheFaceAndTheAdNetwork) {
  AppRun omen({.page = 1});
  EXPECT_EQ(omen.app->scene().state().Page, 1);
  EXPECT_EQ(omen.app->scene().page_toggle().Text, control_texts::kToCalendarFace);

  std::string trace;
  const auto trace_line = [&trace](std::string_view line) { trace.append(line).append("\n"); };
  AppRun traced({.ads_off = true, .ad_trace = trace_line});
  traced.frames(100);
  EXPECT_EQ(trace.rfind("0 initialise ", 0), 0u) << trace;
  EXPECT_EQ(trace.find("notify"), std::string::npos) << trace;  // silent

  AppRun simulated;
  simulated.frames(61);  // the banner loaded and placed, drawn as the band over the objects
  int banners = 0;
  for (const auto& c : simulated.canvas.calls()) {
    banners += c.kind == DrawList::Call::kImage && c.image == Image::ad_banner;
  }
  EXPECT_EQ(banners, 1);

  ScriptedAdNetwork own;
  AppRun scripted({.ad_network = &own});
  scripted.frames(2);
  EXPECT_EQ(own.calls.front().rfind("initialise ", 0), 0u);
}

// What a frame loop does at one wake-up: the events with the first update, only the last
// drawn, and nothing more once the app has asked to quit.
TEST(App, RunsTheUpdatesThatFellDue) {
  AppRun r({.ads_off = true});
  DrawList frame;
  const InputEvent next_month[] = {{InputEvent::kKey, 0, 0, Key::right}};
  EXPECT_TRUE(r.app->run_due(3, next_month, frame));
  EXPECT_EQ(r.app->frames(), 3);
  EXPECT_EQ(r.app->scene().state().D_Month, 5);  // the key went with one update only
  int backdrops = 0;
  for (const auto& c : frame.calls()) {
    backdrops += c.kind == DrawList::Call::kImage && c.image == Image::backdrop;
  }
  EXPECT_EQ(backdrops, 1);

  const InputEvent back[] = {{InputEvent::kBackDown}};
  EXPECT_FALSE(r.app->run_due(5, back, frame));
  EXPECT_EQ(r.app->frames(), 4);
  EXPECT_TRUE(r.app->quit_requested());
}

}  // namespace
}  // namespace myancal
