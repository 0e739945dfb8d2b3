#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ads/simulated_ad_network.h"
#include "app/dialog_overlay.h"
#include "screen/day_panel.h"
#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using namespace testing;

// April 2020 starts on a Wednesday: cell 3 is the 1st.
struct At {
  float x, y;
};
At day_at(const Layout& l, int day) {
  const int cell = 3 + day - 1;
  return {l.cell_x(cell) + l.cell_w / 2, l.cell_y(cell) + l.cell_h / 2};
}

// The upright canvas in a 375 x 667 phone: 1080 canvas px across 375 CSS px.
constexpr float kUprightPhone = 1080.0f / 375.0f;

struct HoldCase {
  const char* name;
  bool upright;
  float scale;   // canvas px per screen px
  float tremor;  // screen px, to one side and then the other
  bool opens;
};

TEST(Gestures, AHoldMayWanderTenScreenPxOnEveryScreen) {
  const HoldCase cases[] = {
      {"upright phone, 8 px tremor", true, kUprightPhone, 8, true},
      {"upright phone, 12 px tremor", true, kUprightPhone, 12, false},
      {"reference phone, 9.5 px", false, layout::kReferenceCanvasPxPerScreenPx, 9.5f, true},
      {"reference phone, 10.5 px", false, layout::kReferenceCanvasPxPerScreenPx, 10.5f, false},
      {"desktop window at 1:1, 9 px", false, 1, 9, true},
      {"desktop window at 1:1, 11 px", false, 1, 11, false},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    const Layout l = c.upright ? layout::layout_for_area(375, 667) : layout::kLandscape;
    h.scene->set_layout(l);
    h.scene->set_screen_scale(c.scale);
    h.frame();
    const At p = day_at(l, 15);
    const float d = c.tremor * c.scale;
    h.frame({press(p.x, p.y)});
    h.frame({move(p.x + d, p.y)});
    h.frame({move(p.x, p.y - d)});
    h.frame({move(p.x - d, p.y)});
    h.frames(kHoldFrames);
    EXPECT_EQ(h.scene->day_panel().is_open(), c.opens);
    if (c.opens) {
      EXPECT_EQ(h.scene->day_panel().content().day, 15);
    }
    EXPECT_EQ(h.state().D_Month, 4);
  }
}

struct SwipeCase {
  const char* name;
  float dx, dy;  // screen px
  bool first_drag;
  int want_year, want_month;  // from April 2020
};

// Each threshold in screen px, just short of it and just past it, on the reference phone
// (landscape) and on an upright phone, whose canvas px are a quarter larger on the screen.
TEST(Gestures, ASwipeIsAsLongInScreenPxOnEveryScreen) {
  using layout::kSwipeDown, layout::kSwipeFirstDrag, layout::kSwipeSideways, layout::kSwipeUp;
  const SwipeCase cases[] = {
      {"left, short", -kSwipeSideways + 0.5f, 0, false, 2020, 4},
      {"left", -kSwipeSideways - 0.5f, 0, false, 2020, 5},
      {"right, short", kSwipeSideways - 0.5f, 0, false, 2020, 4},
      {"right", kSwipeSideways + 0.5f, 0, false, 2020, 3},
      {"up, short", 0, -kSwipeUp + 0.5f, false, 2020, 4},
      {"up", 0, -kSwipeUp - 0.5f, false, 2021, 4},
      {"down, short", 0, kSwipeDown - 0.5f, false, 2020, 4},
      {"down", 0, kSwipeDown + 0.5f, false, 2019, 4},
      {"first drag up, short", 0, -kSwipeFirstDrag + 0.5f, true, 2020, 4},
      {"first drag up", 0, -kSwipeFirstDrag - 0.5f, true, 2021, 4},
      {"first drag down, short", 0, kSwipeFirstDrag - 0.5f, true, 2020, 4},
      {"first drag down", 0, kSwipeFirstDrag + 0.5f, true, 2019, 4},
  };
  struct Screen {
    const char* name;
    Layout layout;
    float scale;
  };
  const Screen screens[] = {
      {"reference phone", layout::kLandscape, layout::kReferenceCanvasPxPerScreenPx},
      {"upright phone", layout::layout_for_area(375, 667), kUprightPhone},
  };
  for (const Screen& screen : screens) {
    for (const SwipeCase& c : cases) {
      SCOPED_TRACE(std::string(screen.name) + ": " + c.name);
      SceneHarness h;
      h.scene->set_layout(screen.layout);
      h.scene->set_screen_scale(screen.scale);
      const At p = day_at(screen.layout, 16);
      if (c.first_drag) {
        // The start place is the first layout's: the scene's own, landscape.
        if (screen.layout.portrait) continue;
        h.frame();
      } else {
        h.frame({press(p.x, p.y), release(p.x, p.y)});
      }
      h.frame({press(p.x, p.y)});
      h.frame({move(p.x + c.dx * screen.scale, p.y + c.dy * screen.scale)});
      h.frame();
      EXPECT_EQ(h.state().D_Year, c.want_year);
      EXPECT_EQ(h.state().D_Month, c.want_month);
    }
  }
}

TEST(Gestures, TheScaleIgnoresWhatIsNoPositiveNumber) {
  SceneHarness h;
  EXPECT_EQ(h.scene->screen_scale(), layout::kReferenceCanvasPxPerScreenPx);
  h.scene->set_screen_scale(2);
  for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity()}) {
    h.scene->set_screen_scale(bad);
    EXPECT_EQ(h.scene->screen_scale(), 2);
  }
}

// A second finger or the platform cancels the touch in progress: it ends as if it had never
// been, whatever it pressed, and what it does next until a new press is ignored.
struct CancelCase {
  const char* name;
  std::function<void(SceneHarness&)> setup;     // brings the scene to where the touch starts
  std::vector<std::vector<InputEvent>> frames;  // then 60 quiet frames
  std::function<void(SceneHarness&)> check;
};

TEST(Cancel, TheTouchEndsWithNoEffect) {
  const Layout& l = layout::kLandscape;
  const At d16 = day_at(l, 16);
  const auto rest = [](SceneHarness& h) { h.frame({press(10, 300), release(10, 300)}); };
  const auto april_2020 = [](SceneHarness& h) {
    EXPECT_EQ(h.state().D_Year, 2020);
    EXPECT_EQ(h.state().D_Month, 4);
  };
  const auto at_rest = [&](SceneHarness& h) {
    april_2020(h);
    EXPECT_EQ(h.scene->calendar().press_, 0);
    EXPECT_EQ(h.scene->calendar().x, 0);
    EXPECT_EQ(h.scene->calendar().y, h.scene->layout().org_y);
    EXPECT_FALSE(h.scene->day_panel().is_open());
  };
  const auto open_panel = [&](SceneHarness& h) {
    rest(h);
    h.frame({press(d16.x, d16.y)});
    h.frames(kHoldFrames);
    h.frame({release(d16.x, d16.y)});
    ASSERT_TRUE(h.scene->day_panel().is_open());
  };
  const auto centre = [](const Rect& r) { return At{r.x + r.w / 2, r.y + r.h / 2}; };
  const At close = centre(DayPanel::close_rect());
  const At file = centre(DayPanel::calendar_file_rect());
  const At exit{l.exit.x + 100, l.exit.y + 30};
  const float past = layout::kSwipeSidewaysAtReference + 10;

  const CancelCase cases[] = {
      {"a swipe half way, then past the threshold",
       rest,
       {{press(d16.x, d16.y)},
        {move(d16.x - 80, d16.y)},
        {cancel()},
        {move(d16.x - past, d16.y)},
        {release(d16.x - past, d16.y)}},
       at_rest},
      {"a swipe cancelled in the frame it crosses",
       rest,
       {{press(d16.x, d16.y)}, {move(d16.x - past, d16.y), cancel()}},
       at_rest},
      {"a first drag after start",
       [](SceneHarness& h) { h.frame(); },
       {{press(d16.x, d16.y)}, {cancel(), move(d16.x, d16.y + 400)}},
       at_rest},
      {"a hold, cancelled before it opens",
       rest,
       {{press(d16.x, d16.y)}, {}, {}, {cancel()}},
       at_rest},
      {"a hold, cancelled the frame before it would open",
       [&](SceneHarness& h) {
         rest(h);
         h.frame({press(d16.x, d16.y)});
         h.frames(kHoldFrames - 2);
       },
       {{cancel()}},
       at_rest},
      {"a new press after the cancel is a touch of its own",
       rest,
       {{press(d16.x, d16.y)}, {cancel()}, {press(d16.x, d16.y)}, {move(d16.x - past, d16.y)}},
       [](SceneHarness& h) { EXPECT_EQ(h.state().D_Month, 5); }},
      {"a drag on the open picker",
       [&](SceneHarness& h) {
         rest(h);
         h.frame({press(l.hundred_years.x + 100, l.hundred_years.y + 30),
                  release(l.hundred_years.x + 100, l.hundred_years.y + 30)});
       },
       {{press(900, 250)}, {cancel()}, {move(900 - past, 250)}, {release(900 - past, 250)}},
       [&](SceneHarness& h) {
         at_rest(h);
         EXPECT_EQ(h.state().YY100, 0);
       }},
      {"Exit, in the frame of its press",
       rest,
       {{press(exit.x, exit.y), cancel()}},
       [](SceneHarness& h) { EXPECT_EQ(h.system.quit_calls, 0); }},
      {"Exit, the frame after its press",
       rest,
       {{press(exit.x, exit.y)}, {cancel()}},
       [](SceneHarness& h) { EXPECT_EQ(h.system.quit_calls, 0); }},
      {"Exit pressed and lifted: a later cancel is another touch's",
       rest,
       {{press(exit.x, exit.y), release(exit.x, exit.y), press(d16.x, d16.y), cancel()}},
       [](SceneHarness& h) { EXPECT_EQ(h.system.quit_calls, 1); }},
      {"the day panel's Close",
       open_panel,
       {{press(close.x, close.y)}, {cancel()}, {release(close.x, close.y)}},
       [](SceneHarness& h) { EXPECT_TRUE(h.scene->day_panel().is_open()); }},
      {"a tap outside the day panel",
       open_panel,
       {{press(5, 5)}, {cancel()}, {release(5, 5)}},
       [](SceneHarness& h) { EXPECT_TRUE(h.scene->day_panel().is_open()); }},
      {"the day panel's calendar file",
       open_panel,
       {{press(file.x, file.y)}, {cancel()}, {release(file.x, file.y)}},
       [](SceneHarness& h) {
         EXPECT_TRUE(h.system.saved_files.empty());
         EXPECT_TRUE(h.scene->day_panel().is_open());
       }},
      {"the dialog's OK",
       [](SceneHarness& h) { h.app->dialog().open("No internet"); },
       {{press(DialogOverlay::button_rect().x + 100, DialogOverlay::button_rect().y + 30)},
        {cancel()},
        {release(DialogOverlay::button_rect().x + 100, DialogOverlay::button_rect().y + 30)}},
       [](SceneHarness& h) { EXPECT_TRUE(h.app->dialog().is_open()); }},
  };
  for (const CancelCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    c.setup(h);
    for (const auto& events : c.frames) {
      for (const InputEvent& e : events) h.queue(e);
      h.frame();
    }
    h.frames(60);
    c.check(h);
  }
}

// The interstitial comes from the simulated network: an app of its own.
TEST(Cancel, TheInterstitialsCloseDoesNotFire) {
  FakeClock clock;
  clock.today = {2020, 4, 15};
  FakeSystem system;
  RecordingCanvas canvas;
  CanvasGuiLayer gui{&canvas};
  App app(clock, system, gui, {.settings = test_settings()});
  Stepper stepper;
  const auto frame = [&](std::initializer_list<InputEvent> events) {
    stepper.step(app, events, canvas);
  };
  for (int f = 0; f < 120 && !app.simulated_ads().is_open(); ++f) frame({});
  ASSERT_TRUE(app.simulated_ads().is_open());
  const Rect r = SimulatedAdNetwork::close_button_rect();
  const float x = r.x + r.w / 2, y = r.y + r.h / 2;
  frame({press(x, y)});
  frame({cancel()});
  frame({release(x, y)});
  EXPECT_TRUE(app.simulated_ads().is_open());
  frame({press(x, y)});
  frame({release(x, y)});
  EXPECT_FALSE(app.simulated_ads().is_open());
}

}  // namespace
}  // namespace myancal
