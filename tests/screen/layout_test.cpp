#include "screen/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "support/scene_harness.h"

namespace myancal {
namespace {

using namespace testing;

struct AreaCase {
  const char* name;
  int w, h;
  bool portrait;
  float canvas_h;
};

TEST(Layout, TheAreasShapePicksTheOrientationAndTheCanvasHeight) {
  const AreaCase cases[] = {
      {"a landscape window", 1918, 1080, false, 1080},
      {"square counts as landscape", 800, 800, false, 1080},
      {"a phone held upright", 375, 667, true, 1921},
      {"a tall phone", 412, 915, true, 2399},
      {"a tablet upright stops at the least height", 820, 1180, true, 1620},
      {"a very tall window stops at the most", 320, 7680, true, 2560},
      {"render's own portrait size", 1080, 1920, true, 1920},
  };
  for (const AreaCase& c : cases) {
    const Layout l = layout::layout_for_area(c.w, c.h);
    EXPECT_EQ(l.portrait, c.portrait) << c.name;
    EXPECT_EQ(l.width, c.portrait ? 1080.0f : 1918.0f) << c.name;
    EXPECT_EQ(l.height, c.canvas_h) << c.name;
  }
}

// Everything that can be pressed stands inside the canvas, above the banner's band, and no two
// of the buttons overlap.
TEST(Layout, UprightButtonsLieOnTheCanvasApartAndAboveTheBanner) {
  for (const float h : {1620.0f, 1920.0f, 2560.0f}) {
    const Layout l = layout::portrait_layout(h);
    const Rect buttons[] = {image_rect(Image::wide_button, l.page_toggle.x, l.page_toggle.y),
                            image_rect(Image::button, l.today.x, l.today.y),
                            image_rect(Image::button, l.hundred_years.x, l.hundred_years.y),
                            image_rect(Image::button, l.exit.x, l.exit.y),
                            image_rect(Image::button, l.link_x, l.link_raised_y)};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
      const Rect& a = buttons[i];
      EXPECT_GE(a.x, 0) << h << " " << i;
      EXPECT_LE(a.x + a.w, l.width) << h << " " << i;
      EXPECT_GE(a.y, l.list_bottom) << h << " " << i;
      EXPECT_LE(a.y + a.h, l.banner_band_top) << h << " " << i;
      for (std::size_t j = i + 1; j < std::size(buttons); ++j) {
        const Rect& b = buttons[j];
        const bool apart =
            a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << h << " " << i << " " << j;
      }
    }
    EXPECT_LT(l.cell_y(kGridCells - 1) + l.cell_h, l.list_top) << h;
    EXPECT_EQ(l.cell_at(l.width - 2, l.org_y + 1), 6) << h;
  }
}

bool apart(const Rect& a, const Rect& b) {
  return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

// The language button is a finger's size, on the canvas, off the grid and the month's list,
// and clear of every other button's hit area.
TEST(Layout, TheLanguageButtonCollidesWithNothingInEitherLayout) {
  for (const Layout& l : {layout::kLandscape, layout::portrait_layout(1620),
                          layout::portrait_layout(1920), layout::portrait_layout(2560)}) {
    SCOPED_TRACE(l.height);
    SceneHarness h;
    h.scene->set_layout(l);
    h.frames(160);  // the link button risen
    const Rect lang = h.scene->language_button().bounds();
    EXPECT_GE(lang.w, layout::kMinHitSide);
    EXPECT_GE(lang.h, layout::kMinHitSide);
    EXPECT_GE(lang.x, 0);
    EXPECT_GE(lang.y, 0);
    EXPECT_LE(lang.x + lang.w, l.width);
    EXPECT_LE(lang.y + lang.h, l.height);
    for (const auto& [px, py] : {std::pair{lang.x, lang.y}, std::pair{lang.x + lang.w - 1, lang.y},
                                 std::pair{lang.x, lang.y + lang.h - 1},
                                 std::pair{lang.x + lang.w - 1, lang.y + lang.h - 1}}) {
      EXPECT_EQ(l.cell_at(px, py), -1) << px << "," << py;
    }
    if (l.portrait) {
      EXPECT_GE(lang.y, l.list_bottom);
      EXPECT_LE(lang.y + lang.h, l.banner_band_top);
    }
    ControlList controls;
    h.scene->controls(controls);
    for (const Control& o : controls) {
      if (o.name == control_names::kLanguage) continue;
      EXPECT_TRUE(apart(lang, {o.x, o.y, o.w, o.h})) << o.name;
    }
  }
}

// The picker's mask covers the grid and stays on the canvas in either layout: the landscape
// mask on an upright canvas ran off its right edge and left the last row's cut-out mid-grid.
TEST(Layout, ThePickersMaskIsAsWideAsTheGridItCovers) {
  for (const Layout& l :
       {layout::kLandscape, layout::portrait_layout(1620), layout::portrait_layout(2560)}) {
    SCOPED_TRACE(l.height);
    const Rect mask = image_rect(l.picker_mask, l.picker[0].x, l.picker[0].y);
    EXPECT_LE(mask.x, l.grid_x);
    EXPECT_GE(mask.x + mask.w, l.grid_x + 7 * l.cell_w);
    EXPECT_LE(mask.x + mask.w, l.width);
    EXPECT_EQ(mask.y, l.org_y);
    EXPECT_EQ(mask.h, 6 * l.cell_h);
  }
}

// A resize between frames: the buttons answer at their new places at once, the open day
// panel stays on its day, and a drag in progress ends without stepping the month.
TEST(Layout, ANewLayoutMovesTheButtonsAndKeepsWhatIsOpen) {
  SceneHarness h;
  const Layout upright = layout::portrait_layout(1920);
  h.frame({press(layout::kLandscape.cell_x(10) + 60, layout::kLandscape.cell_y(10) + 60)});
  h.scene->set_layout(upright);
  h.frame({move(upright.width - 10, upright.org_y + 60)});
  EXPECT_EQ(h.state().D_Month, 4);
  EXPECT_FALSE(h.scene->pointer().down);

  h.frame({press(upright.today.x + 100, upright.today.y + 30),
           release(upright.today.x + 100, upright.today.y + 30)});
  h.state().D_Month = 7;
  h.frame({press(upright.today.x + 100, upright.today.y + 30),
           release(upright.today.x + 100, upright.today.y + 30)});
  EXPECT_EQ(h.state().D_Month, 4);
  EXPECT_EQ(h.scene->calendar().x, 0);
  EXPECT_EQ(h.scene->calendar().y, upright.org_y);

  h.frame({{InputEvent::kRightClick, upright.cell_x(10) + 60, upright.cell_y(10) + 60}});
  ASSERT_TRUE(h.scene->day_panel().is_open());
  const int day = h.scene->day_panel().content().day;
  h.scene->set_layout(layout::kLandscape);
  h.frame();
  EXPECT_TRUE(h.scene->day_panel().is_open());
  EXPECT_EQ(h.scene->day_panel().content().day, day);
}

}  // namespace
}  // namespace myancal
