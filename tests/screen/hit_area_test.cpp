/*
 * Compares the touch areas that the scene lists with what taps on them do, over tables of states
 * and layouts. reach() brings a fresh AppRun into a state by simulated input or a direct call, and
 * controls() then lists the areas there. One test checks their names, sizes and positions; the
 * next takes a Snap before and after a tap and lets expect_effect() compare the two. The last
 * converts the areas to window pixels through LetterboxGui and holds them against a minimum size
 * and the ad banner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/simulated_ad_network.h"
#include "screen/controls.h"
#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using namespace testing;
namespace n = control_names;

// The app on fakes in a layout, stepped as a driver steps it; frames run only to get
// somewhere are not drawn.
class AppRun {
 public:
  AppRun(const Layout& layout, bool ads) {
    clock.today = {2020, 4, 15};
    clock.now_ms = 1586919600000;  // 2020-04-15T03:00:00Z
    // The drawing area gets the layout's size before App is built on it, and the scene gets the
    // layout as soon as it exists, so both agree by the first frame.
    gui.set_size(static_cast<int>(layout.width), static_cast<int>(layout.height));
    app = std::make_unique<App>(clock, system, gui,
                                AppOptions{.ads_off = !ads, .settings = test_settings()});
    scene().set_layout(layout);
  }
  Scene& scene() { return app->scene(); }
  void frame(std::vector<InputEvent> events = {}) {
    // Clearing first leaves the canvas with the calls of this frame alone.
    canvas.clear();
    app->step(events, canvas, true);
  }
  void frames(int count) {
    for (int k = 0; k < count; ++k) app->step({}, canvas, false);
  }
  void tap(float x, float y) {
    frame({press(x, y)});
    frame({release(x, y)});
  }
  // Asks the scene anew at each call, since the list follows what is open at that moment.
  std::vector<Control> controls() {
    ControlList list;
    scene().controls(list);
    return {list.begin(), list.end()};
  }

  // The order of these members matters: gui takes the address of canvas, and app, built on the
  // fakes, comes last so that it is destroyed before them.
  FakeClock clock;
  FakeSystem system;
  RecordingCanvas canvas;
  CanvasGuiLayer gui{&canvas};
  std::unique_ptr<App> app;
};

enum class State { kFace, kFacebookTurn, kPicker, kMyanmarPicker, kPanel, kDialog, kInterstitial };

struct StateCase {
  const char* name;
  State state;
  std::set<std::string> names;
};

// The link button is left out because its name changes between "more-app" and "facebook"; the
// state table adds the one whose turn it is.
const std::set<std::string> kFace = {"page-toggle", "today", "exit", "hundred-years", "language"};

// a is taken by value, so the shared sets passed in stay unchanged.
std::set<std::string> with(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

const std::set<std::string> kPickerButtons = {"back-ten-years",
                                              "back-one-year",
                                              "previous-month",
                                              "next-month",
                                              "forward-one-year",
                                              "forward-ten-years",
                                              "ok",
                                              "myanmar-calendar"};

// The names are compared as whole sets, so a control too many fails just like a missing one. The
// panel, the dialog and the interstitial list their own controls alone, without those of the face
// beneath.
const StateCase kStates[] = {
    {"the calendar face", State::kFace, with(kFace, {"more-app"})},
    {"Facebook's turn", State::kFacebookTurn, with(kFace, {"facebook"})},
    {"the picker", State::kPicker, with(with(kFace, kPickerButtons), {"more-app"})},
    {"the picker's Myanmar-date mode", State::kMyanmarPicker,
     with(with(kFace, kPickerButtons), {"more-app", "previous-day", "next-day"})},
    {"a day panel", State::kPanel, {"close", "calendar-file"}},
    {"the dialog", State::kDialog, {"dialog-ok"}},
    {"the interstitial", State::kInterstitial, {"close"}},
};

struct LayoutCase {
  const char* name;
  Layout layout;
};

const LayoutCase kLayouts[] = {
    {"landscape", layout::kLandscape},
    {"upright 1080x1620", layout::portrait_layout(1620)},
    {"upright 1080x1920", layout::portrait_layout(1920)},
    {"upright 1080x2560", layout::portrait_layout(2560)},
};

// Where each state is reached the way a user reaches it; the link button risen.
void reach(AppRun& r, State state) {
  const Layout& l = r.scene().layout();
  // 160 frames let the link button rise, and Facebook's turn takes 501 more, 661 in all.
  r.frames(state == State::kFacebookTurn ? 501 + 160 : 160);
  if (state == State::kPicker || state == State::kMyanmarPicker) {
    r.tap(l.hundred_years.x + 100, l.hundred_years.y + 30);  // the image's middle
  }
  // This mode is reached through the picker, so the tap above has run for it too and the switch is
  // there to be tapped.
  if (state == State::kMyanmarPicker) {
    const Spot& s = l.picker[PickerElement::kModeSwitch];
    r.tap(s.x + 200, s.y + 40);
  }
  if (state == State::kPanel) {
    // The 1st is a Wednesday, cell 3, which puts the 16th at cell 18: row 2, column 4, both
    // counted from 0.
    const int cell = 3 + 16 - 1;  // 16 April 2020
    r.frame({{InputEvent::kRightClick, l.cell_x(cell) + 20, l.cell_y(cell) + 20}});
  }
  if (state == State::kDialog) r.app->dialog().open("message");
  if (state == State::kInterstitial) {
    // The wait ends after 200 frames at the latest; if nothing has opened by then, the caller's
    // check of the listed names fails.
    for (int f = 0; f < 200 && !r.app->simulated_ads().is_open(); ++f) r.frame();
  }
  r.frame();
}

bool apart(const Control& a, const Control& b) {
  // Areas that share an edge count as apart: one ending at x = 100 and one starting at 100 satisfy
  // the <=. overlaps() treats a shared edge alike through its strict comparisons.
  return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

bool overlaps(const Control& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What is listed in each state and layout: the controls of the README by name, each at least a
// finger's size on the canvas, no two overlapping (a press reaches every object under it),
// none of the face's on a grid cell (a swipe may start anywhere on the grid) and none of the
// face's but the link button in the banner's band.
TEST(HitAreas, EachStateListsItsControlsFingerSizedOnTheCanvasAndApart) {
  for (const LayoutCase& lc : kLayouts) {
    for (const StateCase& sc : kStates) {
      SCOPED_TRACE(std::string(lc.name) + ", " + sc.name);
      // Ads are on for the interstitial alone, so that none comes up over another state while it
      // is checked.
      AppRun r(lc.layout, sc.state == State::kInterstitial);
      reach(r, sc.state);
      const std::vector<Control> controls = r.controls();
      std::set<std::string> names;
      for (const Control& c : controls) names.emplace(c.name);
      EXPECT_EQ(names, sc.names);
      EXPECT_EQ(names.size(), controls.size());  // each once
      const Layout& l = lc.layout;
      for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        SCOPED_TRACE(std::string(c.name));
        EXPECT_GE(c.w, layout::kMinHitSide);
        EXPECT_GE(c.h, layout::kMinHitSide);
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.w, l.width);
        EXPECT_LE(c.y + c.h, l.height);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          EXPECT_TRUE(apart(c, controls[j])) << controls[j].name;
        }
        // What follows is for the face alone. Picker and panel buttons can lie over the grid, and
        // the link button, which is not in kFace, can reach into the banner's band.
        if (!kFace.contains(std::string(c.name))) continue;
        EXPECT_LE(c.y + c.h, l.banner_band_top);
        for (int cell = 0; cell < kGridCells; ++cell) {
          EXPECT_FALSE(overlaps(c, {l.cell_x(cell), l.cell_y(cell), l.cell_w, l.cell_h})) << cell;
        }
      }
    }
  }
}

// What the app holds that a control changes.
struct Snap {
  int year, month, page, yy100;
  Lang lang;
  MyanmarDateChoice choice;
  bool panel, dialog, interstitial;
  // Counts and not flags, so that a press acting twice fails the exact comparison with the count
  // before plus 1.
  std::size_t urls, saved;
  int quits;
};

Snap snap(AppRun& r) {
  const SharedState& s = r.scene().state();
  // The values are matched to the fields of Snap by position. The three bools stand side by side,
  // so a swap among them would compile and go unnoticed here.
  return {s.D_Year,
          s.D_Month,
          s.Page,
          s.YY100,
          s.lang,
          r.scene().picker_choice(),
          r.scene().day_panel().is_open(),
          r.app->dialog().is_open(),
          r.app->simulated_ads().is_open(),
          r.system.opened_urls.size(),
          r.system.saved_files.size(),
          r.system.quit_calls};
}

// What a press of the control does, from what stood before it.
void expect_effect(std::string_view name, bool myanmar, const Snap& b, const Snap& a) {
  // The order of the branches matters: the picker's arrows have the same names in both modes, so
  // the ones that test myanmar must come before the plain ones, or the civil year would be checked
  // in place of the Era year.
  if (name == n::kPageToggle) {
    EXPECT_EQ(a.page, 1 - b.page);
  } else if (name == n::kToday) {
    EXPECT_EQ(b.year, 2000);  // set before the press
    EXPECT_EQ(a.year, 2020);
    EXPECT_EQ(a.month, 4);
  } else if (name == n::kLanguage) {
    EXPECT_NE(a.lang, b.lang);
  } else if (name == n::kExit) {
    EXPECT_GE(a.quits, 1);
  } else if (name == n::kHundredYears) {
    // The button works as a toggle: from 0, the picker up, to kPickerHidden, and from any other
    // value to 0.
    EXPECT_EQ(a.yy100, b.yy100 == 0 ? kPickerHidden : 0);
  } else if (name == n::kMoreApp || name == n::kFacebook) {
    EXPECT_EQ(a.urls, b.urls + 1);
  } else if (name == n::kMyanmarCalendar) {
    EXPECT_NE(a.choice.on, b.choice.on);
  } else if (name == n::kOk) {
    EXPECT_EQ(a.yy100, kPickerHidden);
    EXPECT_EQ(a.panel, myanmar);  // the Myanmar date's day opens
  } else if (myanmar && name == n::kBackTenYears) {
    EXPECT_EQ(a.choice.era_year, b.choice.era_year - 10);
  } else if (myanmar && name == n::kBackOneYear) {
    EXPECT_EQ(a.choice.era_year, b.choice.era_year - 1);
  } else if (myanmar && name == n::kForwardOneYear) {
    EXPECT_EQ(a.choice.era_year, b.choice.era_year + 1);
  } else if (myanmar && name == n::kForwardTenYears) {
    EXPECT_EQ(a.choice.era_year, b.choice.era_year + 10);
  } else if (myanmar && (name == n::kPreviousMonth || name == n::kNextMonth)) {
    // Just the fact that the month moved is checked, not which number it moved to.
    EXPECT_NE(a.choice.month, b.choice.month);
  } else if (name == n::kPreviousDay) {
    // The day wraps within 1 to 30: back from 1 gives 30, and forward from 30 gives 1.
    EXPECT_EQ(a.choice.day, b.choice.day == 1 ? 30 : b.choice.day - 1);
  } else if (name == n::kNextDay) {
    EXPECT_EQ(a.choice.day, b.choice.day == 30 ? 1 : b.choice.day + 1);
  } else if (name == n::kBackTenYears) {
    EXPECT_EQ(a.year, b.year - 10);
  } else if (name == n::kBackOneYear) {
    EXPECT_EQ(a.year, b.year - 1);
  } else if (name == n::kForwardOneYear) {
    EXPECT_EQ(a.year, b.year + 1);
  } else if (name == n::kForwardTenYears) {
    EXPECT_EQ(a.year, b.year + 10);
  } else if (name == n::kPreviousMonth) {
    // No turn of the year is allowed for: the runs start in April, so a step gives 3 or 5.
    EXPECT_EQ(a.month, b.month - 1);
  } else if (name == n::kNextMonth) {
    EXPECT_EQ(a.month, b.month + 1);
  } else if (name == n::kCalendarFile) {
    EXPECT_EQ(a.saved, b.saved + 1);
  } else if (name == n::kClose) {
    // The panel and the interstitial both name their button "close", so neither may be open
    // afterwards, whichever was tapped.
    EXPECT_FALSE(a.panel);
    EXPECT_FALSE(a.interstitial);
  } else if (name == n::kDialogOk) {
    EXPECT_FALSE(a.dialog);
  } else {
    // A name added to the state table without a branch here fails instead of passing unchecked.
    ADD_FAILURE() << "no effect known for " << name;
  }
}

// A tap at the middle of each listed area, and one near its corner (outside the image where
// the area is larger), does what the control does.
TEST(HitAreas, ATapInEachAreaDoesWhatItsControlDoes) {
  for (const LayoutCase& lc : kLayouts) {
    for (const StateCase& sc : kStates) {
      for (const std::string& name : sc.names) {
        for (const bool corner : {false, true}) {
          SCOPED_TRACE(std::string(lc.name) + ", " + sc.name + ", " + name +
                       (corner ? ", corner" : ", middle"));
          // Each tap gets a new App, so that none starts from what an earlier one changed.
          AppRun r(lc.layout, sc.state == State::kInterstitial);
          reach(r, sc.state);
          const std::vector<Control> controls = r.controls();
          const auto it = std::find_if(controls.begin(), controls.end(),
                                       [&](const Control& c) { return c.name == name; });
          ASSERT_NE(it, controls.end());
          // The run already stands in the current year, where Today would have nothing to show.
          // The change comes before the first snapshot, which expect_effect() relies on.
          if (name == n::kToday) r.scene().state().D_Year = 2000;
          const Snap before = snap(r);
          const float x = corner ? it->x + 3 : it->x + it->w / 2;
          const float y = corner ? it->y + 3 : it->y + it->h / 2;
          r.tap(x, y);
          // Two more frames run before the second snapshot, so an effect that comes just after the
          // release still counts.
          r.frames(2);
          expect_effect(name, sc.state == State::kMyanmarPicker, before, snap(r));
        }
      }
    }
  }
}

// The ad layer's drawing area letterboxes the canvas into a window of w x h pixels.
class LetterboxGui final : public GuiLayer {
 public:
  LetterboxGui(int w, int h, const Layout& l, Canvas& canvas) : w_(w), h_(h), canvas_(canvas) {
    // The smaller ratio makes the whole canvas fit, and the space left over is halved on both
    // sides. A 1080 x 1620 canvas in a 360 x 640 window has ratios 0.333 and 0.395, so it takes
    // 360 x 540 and y_ is 50.
    scale_ = std::min(static_cast<float>(w) / l.width, static_cast<float>(h) / l.height);
    x_ = (static_cast<float>(w) - l.width * scale_) / 2;
    y_ = (static_cast<float>(h) - l.height * scale_) / 2;
  }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void from_canvas(float x, float y, float& gx, float& gy) const override {
    gx = x_ + x * scale_;
    gy = y_ + y * scale_;
  }
  Canvas& canvas() override { return canvas_; }
  float scale() const { return scale_; }

 private:
  int w_, h_;
  float scale_, x_ = 0, y_ = 0;
  // Held by reference and not owned, so the canvas must outlive this object.
  Canvas& canvas_;
};

// From the smallest phone up, held either way: every face control is 44 CSS px or more, and
// the banner, placed as the ad controller places it, covers none of them.
TEST(HitAreas, FingerSizedOnEveryViewportAndNeverUnderTheBanner) {
  const struct {
    int w, h;
  } viewports[] = {{360, 640},  {640, 360},   {375, 667}, {667, 375},  {390, 844},
                   {844, 390},  {412, 915},   {915, 412}, {820, 1180}, {1180, 820},
                   {1024, 768}, {1918, 1080}, {600, 337}, {1440, 810}};
  for (const auto& v : viewports) {
    SCOPED_TRACE(std::to_string(v.w) + "x" + std::to_string(v.h));
    const Layout l = layout::layout_for_area(v.w, v.h);
    RecordingCanvas canvas;
    LetterboxGui gui(v.w, v.h, l, canvas);
    FakeSystem system;
    // A network of its own, apart from the AppRun below, whose ads are off. It works in window
    // pixels, while the app's areas are in canvas pixels.
    SimulatedAdNetwork ads(system, gui, 0);
    ads.set_layout(l);
    ads.add_banner("unit", 1);
    ads.next_frame();
    // The banner gets the middle of the window's width and a y one banner height above the bottom
    // edge.
    ads.move_banner(gui.width() / 2, gui.height() - ads.banner_height());
    const Rect banner = ads.banner_rect();

    AppRun r(l, false);
    reach(r, State::kFace);
    for (const Control& c : r.controls()) {
      SCOPED_TRACE(std::string(c.name));
      // Of the listed windows just 600 x 337 falls below these limits and is spared the size
      // check. Its controls must still keep clear of the banner.
      const bool short_side = std::min(v.w, v.h) >= 360 && std::max(v.w, v.h) >= 640;
      if (short_side) {
        // The smaller side is scaled to window pixels, and the small allowance absorbs float
        // rounding for an area of exactly 44.
        EXPECT_GE(std::min(c.w, c.h) * gui.scale(), 44.0f - 1e-3f);
      }
      float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      // Both corners are converted and the size is taken from their difference, so the letterbox
      // offset drops out of it.
      gui.from_canvas(c.x, c.y, x0, y0);
      gui.from_canvas(c.x + c.w, c.y + c.h, x1, y1);
      const Control on_screen{c.name, x0, y0, x1 - x0, y1 - y0};
      // A rectangle of zero width could still count as overlapping when it falls within a control,
      // so the check is left out when there is no banner width.
      if (banner.w > 0) {
        EXPECT_FALSE(overlaps(on_screen, banner));
      }
    }
  }
}

}  // namespace
}  // namespace myancal
