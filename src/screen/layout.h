#pragma once

#include <array>

#include "month/month_grid.h"
#include "platform/canvas.h"
#include "platform/images.h"

namespace myancal {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool contains(float px, float py) const {
    return px >= x && px < x + w && py >= y && py < y + h;
  }
};

// How far a control's hit area reaches past each edge of its image, in canvas px. A finger
// needs 44 x 44 CSS px, and the canvas is drawn smallest on a 360 x 640 phone either way up,
// at 3 canvas px per CSS px: every hit area is at least kMinHitSide on each side.
struct Reach {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr Rect around(const Rect& image) const {
    return {image.x - left, image.y - top, image.w + left + right, image.h + top + bottom};
  }
};

// A point of the layout: where a thing's drawing position falls, in canvas pixels.
struct Spot {
  float x = 0;
  float y = 0;
};

// A text's place: its position, alignment and size in canvas pixels.
struct TextSpot {
  float x = 0;
  float y = 0;
  Align align = Align::left;
};

// Everything that says where things stand on the canvas, and the canvas's size: one value per
// orientation, read by every object each update and draw, so a new one takes effect at once.
struct Layout {
  bool portrait = false;
  float width = 1918;  // the logical canvas
  float height = 1080;

  // The grid: cell i stands at column i % 7, row i / 7 from (grid_x, org_y).
  float grid_x = 0;
  float org_y = 200;  // top of row 0
  float cell_w = 274;
  float cell_h = 130;
  float weekday_y = 155;  // the weekday names, centred over their columns
  Image cell_background = Image::sprite3;
  Image cell_frame = Image::sprite0;
  bool short_weekdays = false;  // "Sun" for "Sunday", where the columns are narrow

  // The header.
  TextSpot title{1000, 0, Align::left};  // Gregorian year and month
  TextSpot sasana_label{270, 10, Align::right};
  TextSpot era_label{270, 60, Align::right};
  TextSpot sasana_year{280, 10, Align::left};
  TextSpot era_year{280, 60, Align::left};
  TextSpot myanmar_months{470, 80, Align::left};
  TextSpot clock{1000, 80, Align::left};  // under the title, clear of Exit's hit area

  // The calendar's invisible press region: where it rests at creation and after a drag.
  float calendar_start_y = 280;

  // The buttons, in a row under the grid's fifth row (its sixth holds two cells at the left),
  // their hit areas 132 tall from the grid down to the banner's band; a link button's hit
  // area from the row's middle down needs a column of its own, at the right. The row has no
  // room for a fifth: Exit stands in the header's right corner.
  Spot page_toggle{548, 850};
  Spot today{990, 860};
  Spot hundred_years{1230, 860};
  Spot language{1460, 860};
  Spot exit{1712, 8};
  float link_x = 1690;
  float link_raised_y = 992;
  float link_parked_y = 1300;             // out of sight
  Reach page_toggle_reach{0, 0, 10, 52};  // the last row's cells lie left of it
  Reach today_reach{32, 10, 20, 62};
  Reach hundred_years_reach{20, 10, 20, 62};
  Reach language_reach{10, 10, 20, 62};
  Reach exit_reach{2, 8, 4, 64};
  Reach link_reach{10, 44, 28, 28};

  // What the ad banner must never cover besides what lies above `banner_band_top`: the part
  // of the last row the buttons leave free (x 0..last_row_right, y last_row_top..bottom) and
  // the raised link buttons' hit area.
  float banner_band_top = 982;
  float last_row_right = 548;
  float last_row_top = 850;
  float last_row_bottom = 980;

  // The hundred-years picker, by its elements' order (PickerElement::Role): x is added to YY100.
  // Its rows of buttons are a hit area's height apart; the switch and OK in the middle
  // column, between the captions, clear of the button row under the grid.
  std::array<Spot, 14> picker{{
      {0, 200},          // mask, over the whole grid
      {160, 370},        // back ten years
      {320, 370},        // back one year
      {320, 502},        // previous month
      {880, 370},        // year caption
      {880, 502},        // month caption
      {880, 634},        // OK
      {1440, 370},       // forward one year
      {1440, 502},       // next month
      {1600, 370},       // forward ten years
      {880 - 200, 216},  // the Myanmar-date mode's switch, from its top left corner
      {320, 634},        // previous day
      {880, 634},        // day caption
      {1440, 634},       // next day
  }};
  Image picker_mask = Image::picker_mask;
  float picker_day_found_y = 684;  // the Gregorian day found, under the day row
  float picker_myanmar_ok_y = 784;
  Reach picker_button_reach{10, 21, 10, 21};  // the step buttons and OK
  Reach picker_switch_reach{0, 26, 0, 26};

  // Under the grid, upright: the month's list, its lines `list_pitch` apart in two columns;
  // `list_top` is under six rows, and moves up a row for each row a month leaves empty.
  float list_top = 0;
  float list_bottom = 0;
  float list_pitch = 0;

  // The day panel's box (as wide as the canvas allows) and its second column, from the box's
  // left edge; the interstitial's Close.
  Spot day_panel{339, 140};
  float day_panel_column2 = 680;
  Spot ad_close{1678, 40};
  Reach day_panel_close_reach{20, 50, 20, 22};  // within the box
  Reach calendar_file_reach{20, 34, 20, 18};
  Reach dialog_ok_reach{20, 36, 20, 36};
  Reach ad_close_reach{20, 20, 20, 52};

  // The scale at which an image of the landscape canvas's size covers this canvas.
  constexpr float cover_scale() const {
    const float sw = width / static_cast<float>(kCanvasWidth);
    const float sh = height / static_cast<float>(kCanvasHeight);
    return sw > sh ? sw : sh;
  }

  // Origin of grid cell i.
  constexpr float cell_x(int i) const { return grid_x + cell_w * static_cast<float>(i % 7); }
  constexpr float cell_y(int i) const { return org_y + cell_h * static_cast<float>(i / 7); }

  // The grid cell under a canvas point, or -1 where none lies.
  constexpr int cell_at(float px, float py) const {
    if (px < grid_x || px >= grid_x + cell_w * 7 || py < org_y) return -1;
    const int cell =
        static_cast<int>((py - org_y) / cell_h) * 7 + static_cast<int>((px - grid_x) / cell_w);
    return cell < kGridCells ? cell : -1;
  }
};

namespace layout {

inline constexpr Layout kLandscape{};

// The least side of a hit area: 44 CSS px where the canvas is drawn smallest (see Reach).
inline constexpr float kMinHitSide = 132;

static_assert(kLandscape.cell_at(0, 200) == 0 && kLandscape.cell_at(1917, 849) == 34 &&
              kLandscape.cell_at(547, 979) == 36);
static_assert(kLandscape.cell_at(548, 900) == -1 && kLandscape.cell_at(10, 199) == -1 &&
              kLandscape.cell_at(1918, 300) == -1);
static_assert(kLandscape.day_panel.x == (kLandscape.width - 1240) / 2);
static_assert(kLandscape.cover_scale() == 1);

inline constexpr float kPortraitWidth = 1080;
inline constexpr float kPortraitMinHeight = 1620;
inline constexpr float kPortraitMaxHeight = 2560;

// The upright layout for a canvas 1080 wide and `height` tall (at least 1620): the header
// across the top, the grid under it, the month's list, then two rows of buttons and, at the
// bottom, the banner's band.
constexpr Layout portrait_layout(float height) {
  Layout l;
  const float h = height;
  l.portrait = true;
  l.width = kPortraitWidth;
  l.height = h;
  l.grid_x = 1;
  l.org_y = 280;
  l.cell_w = 154;
  l.cell_h = 130;
  l.weekday_y = 236;
  l.title = {540, 8, Align::centre};
  l.sasana_label = {250, 84, Align::right};
  l.era_label = {250, 134, Align::right};
  l.sasana_year = {262, 84, Align::left};
  l.era_year = {262, 134, Align::left};
  l.myanmar_months = {540, 186, Align::centre};
  l.clock = {1060, 84, Align::right};
  l.calendar_start_y = l.org_y + 80;
  l.cell_background = Image::cell_narrow;
  l.cell_frame = Image::cell_frame_narrow;
  l.short_weekdays = true;
  l.list_top = l.org_y + 6 * l.cell_h + 16;
  l.list_pitch = 44;
  // Two rows of buttons, 130 apart, over the banner's band of 150.
  l.today = {60, h - 380};
  l.hundred_years = {440, h - 380};
  l.exit = {820, h - 380};
  l.page_toggle = {60, h - 270};
  // Each row's hit areas 132 tall, the lower one ending at the banner's band.
  l.today_reach = l.hundred_years_reach = l.exit_reach = {30, 34, 30, 38};
  l.list_bottom = l.today.y - l.today_reach.top;  // clear of the row's hit areas
  l.page_toggle_reach = {30, 12, 30, 40};
  l.language_reach = l.link_reach = {30, 22, 30, 50};
  l.link_x = 820;
  l.link_raised_y = h - 260;
  // Between the page toggle and the link buttons.
  l.language = {540, l.link_raised_y};
  l.link_parked_y = l.link_raised_y + 308;  // as far below as in landscape: the same rise
  l.banner_band_top = h - 150;
  l.last_row_right = 0;  // the grid lies wholly above the band
  l.last_row_top = l.org_y;
  l.last_row_bottom = l.org_y;
  l.picker = {{
      {0, l.org_y},  // mask
      {160, 520},    // back ten years
      {320, 520},    // back one year
      {320, 720},    // previous month
      {540, 430},    // year caption
      {540, 630},    // month caption
      {540, 830},    // OK
      {760, 520},    // forward one year
      {760, 720},    // next month
      {920, 520},    // forward ten years
      {340, 290},    // mode switch
      {320, 920},    // previous day
      {540, 830},    // day caption, where OK stands in the other mode
      {760, 920},    // next day
  }};
  l.picker_mask = Image::picker_mask_narrow;
  l.picker_day_found_y = 975;
  l.picker_myanmar_ok_y = 920;
  l.day_panel = {0, h - 800};
  l.day_panel_column2 = 560;
  l.ad_close = {l.width - 240, 40};
  return l;
}

// The layout for a drawing area of w x h pixels: upright when it is taller than wide, its
// canvas then as tall as the area's shape asks, within kPortraitMinHeight..kPortraitMaxHeight.
constexpr Layout layout_for_area(int w, int h) {
  if (w <= 0 || h <= w) return kLandscape;
  const float shape = kPortraitWidth * static_cast<float>(h) / static_cast<float>(w);
  const float height = shape < kPortraitMinHeight ? kPortraitMinHeight
                       : shape > kPortraitMaxHeight
                           ? kPortraitMaxHeight
                           : static_cast<float>(static_cast<int>(shape + 0.5f));
  return portrait_layout(height);
}

// Distances that belong to the finger are in screen px (CSS px on the page, the window's
// pixels on a desktop), the same on every device; the objects turn them into canvas px with
// the scale the platform reports (Scene::set_screen_scale, ScreenContext).
//
// The swipe's canvas distances were first tuned on a phone of 844 x 390 CSS px held
// sideways, where the landscape canvas letterboxes to the phone's height. Its scale is the
// default where no platform sets one (headless, tests, benchmarks): there every landscape
// swipe is the same number of canvas px as ever.
inline constexpr float kReferencePhoneWidth = 844;
inline constexpr float kReferencePhoneHeight = 390;
static_assert(kReferencePhoneWidth / kReferencePhoneHeight >
              static_cast<float>(kCanvasWidth) / static_cast<float>(kCanvasHeight));
inline constexpr float kReferenceCanvasPxPerScreenPx =
    static_cast<float>(kCanvasHeight) / kReferencePhoneHeight;  // 2.77

// How far a held press may wander and still open its day, in screen px.
inline constexpr float kHoldTolerance = 10;

// The swipe on the grid's position, in canvas px of the reference phone: 150 sideways; 380
// down and 220 up from the rest, which is 300 either way from where the first drag after
// start begins (the calendar's start place, 80 below its rest).
inline constexpr float kSwipeSidewaysAtReference = 150;
inline constexpr float kSwipeDownAtReference = 380;
inline constexpr float kSwipeUpAtReference = 220;
inline constexpr float kSwipeFirstDragAtReference =
    kLandscape.org_y + kSwipeDownAtReference - kLandscape.calendar_start_y;
static_assert(kSwipeFirstDragAtReference == 300 &&
              kLandscape.org_y - kSwipeUpAtReference ==
                  kLandscape.calendar_start_y - kSwipeFirstDragAtReference);

// The same in screen px, as a finger moves on every device: sideways 54; up or down 108 on
// the first drag, 79 up and 137 down on later ones.
inline constexpr float kSwipeSideways = kSwipeSidewaysAtReference / kReferenceCanvasPxPerScreenPx;
inline constexpr float kSwipeFirstDrag = kSwipeFirstDragAtReference / kReferenceCanvasPxPerScreenPx;
inline constexpr float kSwipeUp = kSwipeUpAtReference / kReferenceCanvasPxPerScreenPx;
inline constexpr float kSwipeDown = kSwipeDownAtReference / kReferenceCanvasPxPerScreenPx;

inline constexpr Rgb kHoliday = 0xFF0000;  // C_Holiday
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kSilver = 0xC0C0C0;
inline constexpr Rgb kToday = 0xFFA040;

}  // namespace layout
}  // namespace myancal
