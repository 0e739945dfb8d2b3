#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "month/civil_date.h"
#include "month/texts.h"
#include "platform/fonts.h"
#include "screen/day_panel.h"
#include "screen/layout.h"
#include "support/offscreen_canvas_test.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

// Where a drawn text lies, measured with the real fonts.
struct Extent {
  float left, right, top, bottom;
  std::string text;
  int cell;  // the grid cell it is drawn in, -1 outside the grid
  Rgb colour;
};

// Every English text measured with the real fonts, in every month's frame, on both faces and
// in both layouts: inside the canvas, a cell's texts inside their cell, and no two texts over
// each other; the same of the day panel and the picker.
class EnglishFit : public testing::OffscreenCanvasTest {
 protected:
  float width(Font font, const std::string& text) {
    const auto key = std::pair{static_cast<int>(font), text};
    const auto found = widths_.find(key);
    if (found != widths_.end()) return found->second;
    return widths_[key] = canvas->measure_text(font, text);
  }

  std::vector<Extent> extents(const DrawList& list, const Layout& l) {
    std::vector<Extent> out;
    for (const DrawList::Call& c : list.calls()) {
      if (c.kind != DrawList::Call::kText) continue;
      const std::string text(list.text(c));
      if (text.empty()) continue;
      const FontFace& face = kFontFaces[static_cast<std::size_t>(c.font)];
      const float w = width(c.font, text);
      const float left = c.align == Align::left    ? c.x
                         : c.align == Align::right ? c.x - w
                                                   : c.x - w / 2;
      const float top = c.y + static_cast<float>(face.drop);
      // What is put out of sight (a parked link button, the hidden picker) is not shown.
      if (left >= l.width || left + w <= 0 || top >= l.height) continue;
      // The cell whose area holds where the text is anchored.
      const float anchor_x = c.align == Align::right ? c.x - 1 : c.x;
      const int cell = c.y >= l.org_y - 4 ? l.cell_at(anchor_x, c.y + 4) : -1;
      out.push_back(
          {left, left + w, top, top + static_cast<float>(face.size), text, cell, c.colour});
    }
    return out;
  }

  // Inside the canvas and their cells, and apart from each other.
  void check(const std::vector<Extent>& texts, const Layout& l, float left_edge, float right_edge) {
    for (const Extent& e : texts) {
      EXPECT_GE(e.left, left_edge) << e.text;
      EXPECT_LE(e.right, right_edge) << e.text;
      if (e.cell < 0) continue;
      EXPECT_GE(e.left, l.cell_x(e.cell) + 2) << e.text << " in cell " << e.cell;
      EXPECT_LE(e.right, l.cell_x(e.cell) + l.cell_w - 2) << e.text << " in cell " << e.cell;
      EXPECT_LE(e.bottom, l.cell_y(e.cell) + l.cell_h) << e.text << " in cell " << e.cell;
    }
    for (std::size_t a = 0; a < texts.size(); ++a) {
      for (std::size_t b = a + 1; b < texts.size(); ++b) {
        const Extent& e = texts[a];
        const Extent& f = texts[b];
        const bool apart = e.right + 4 <= f.left || f.right + 4 <= e.left || e.bottom <= f.top ||
                           f.bottom <= e.top;
        EXPECT_TRUE(apart) << e.text << " | " << f.text;
      }
    }
  }

  std::map<std::pair<int, std::string>, float> widths_;
};

// The rows past the month's last day are no cells: the upright list may stand there.
void forget_rows_past_the_month(std::vector<Extent>& texts, const testing::SceneHarness& h) {
  const MonthGrid& g = h.scene->calendar().month().grid;
  int last = 0;
  for (int i = 0; i < kGridCells; ++i) {
    if (g.ED[static_cast<std::size_t>(i)] != 0) last = i;
  }
  for (Extent& e : texts) {
    if (e.cell / 7 > last / 7) e.cell = -1;
  }
}

struct LayoutCase {
  const char* name;
  Layout layout;
};

const LayoutCase kLayouts[] = {
    {"landscape", layout::kLandscape},
    {"upright, the least height", layout::portrait_layout(1620)},
    {"upright, the greatest height", layout::portrait_layout(2560)},
};

TEST_F(EnglishFit, EveryTextOfEveryMonthFitsItsPlace) {
  std::vector<std::pair<int, int>> months;
  for (int y = 2019; y <= 2060; ++y) {
    for (int m = 1; m <= 12; ++m) months.emplace_back(y, m);
  }
  // The ends of the calendar and of the holiday years.
  for (const auto& ym : {std::pair{1582, 12}, std::pair{1583, 1}, std::pair{2138, 12},
                         std::pair{2139, 1}, std::pair{2018, 12}}) {
    months.push_back(ym);
  }
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    testing::SceneHarness h;
    h.canvas.set_measurer(canvas.get());
    h.scene->set_layout(c.layout);
    h.state().lang = Lang::en;
    for (int page = 0; page < 2; ++page) {
      for (const auto& [y, m] : months) {
        SCOPED_TRACE(::testing::Message() << y << '-' << m << " page " << page);
        h.state().Page = page;
        h.state().D_Year = y;
        h.state().D_Month = m;
        h.frame();
        // The upright list may stand where a month without a sixth row has none.
        std::vector<Extent> texts = extents(h.canvas, c.layout);
        forget_rows_past_the_month(texts, h);
        check(texts, c.layout, 0, c.layout.width);
        if (HasFailure()) return;  // one month's faults tell enough
      }
    }
  }
}

// The clock at its widest, every hour with two-digit minutes and seconds.
TEST_F(EnglishFit, TheClockFitsAtEveryHour) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    testing::SceneHarness h;
    h.canvas.set_measurer(canvas.get());
    h.scene->set_layout(c.layout);
    h.state().lang = Lang::en;
    for (int hour = 0; hour < 24; ++hour) {
      h.clock.now_ms = (1586919600 + hour * 3600 + 59 * 60 + 59) * std::int64_t{1000};
      h.frame();
      std::vector<Extent> texts = extents(h.canvas, c.layout);
      forget_rows_past_the_month(texts, h);
      check(texts, c.layout, 0, c.layout.width);
    }
  }
}

// The panel of every day of the holiday years to 2060 and of the calendar's ends.
TEST_F(EnglishFit, TheDayPanelOfEveryDayFitsItsBox) {
  std::vector<CivilDate> days;
  for (long long d = days_from_civil(2019, 1, 1); d <= days_from_civil(2060, 12, 31); ++d) {
    days.push_back(civil_from_days(d));
  }
  for (const CivilDate d : {CivilDate{1927, 12, 26}, CivilDate{1583, 1, 1}, CivilDate{2138, 12, 31},
                            CivilDate{2139, 1, 1}, CivilDate{1582, 12, 31}}) {
    days.push_back(d);
  }
  for (const LayoutCase& c : kLayouts) {
    if (c.layout.height == 2560) continue;  // the same box as the least height
    SCOPED_TRACE(c.name);
    DayPanel panel;
    panel.set_layout(c.layout);
    const Rect box = DayPanel::box(c.layout);
    CalendarMonth month;
    int shown_year = 0, shown_month = 0;
    for (const CivilDate& d : days) {
      SCOPED_TRACE(::testing::Message() << d.year << '-' << d.month << '-' << d.day);
      if (d.year != shown_year || d.month != shown_month) {
        update_calendar_month(month, d.year, d.month, 0, kEnglishTexts);
        shown_year = d.year;
        shown_month = d.month;
      }
      panel.open(month.grid, month.First_day + d.day - 1, d.year, d.month, kEnglishTexts);
      ASSERT_TRUE(panel.is_open());
      DrawList drawn(canvas.get());
      panel.draw(drawn);
      std::vector<Extent> texts = extents(drawn, c.layout);
      for (Extent& e : texts) e.cell = -1;  // the panel lies over the grid
      check(texts, c.layout, box.x + 20, box.x + box.w - 20);
      if (HasFailure()) return;
    }
  }
}

// The picker's captions over their plates in both of its modes.
TEST_F(EnglishFit, ThePickerCaptionsFit) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    testing::SceneHarness h;
    h.canvas.set_measurer(canvas.get());
    h.scene->set_layout(c.layout);
    h.state().lang = Lang::en;
    h.scene->hundred_year_button().toggle_picker();
    for (const bool myanmar : {false, true}) {
      h.scene->picker().choice.on = myanmar;
      for (const int year : {1583, 2020, 2138}) {
        h.state().D_Year = year;
        h.state().D_Month = 9;
        h.scene->picker().choice.start_at(year, 9, 27);
        h.frame();
        // The picker covers the grid: its own texts, yellow and white, are checked there.
        std::vector<Extent> picker;
        for (Extent e : extents(h.canvas, c.layout)) {
          if (e.top < c.layout.org_y || (e.colour != 0xFFFF00 && e.colour != 0xFFFFFF)) continue;
          e.cell = -1;
          picker.push_back(e);
        }
        EXPECT_GE(picker.size(), 3u);
        check(picker, c.layout, 0, c.layout.width);
      }
    }
  }
}

}  // namespace
}  // namespace myancal
