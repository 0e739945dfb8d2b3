#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/fonts.h"
#include "screen/hundred_years_picker.h"
#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using testing::SceneHarness;
using Call = RecordingCanvas::Call;

// Zawgyi letters lie in U+1000..U+109F: UTF-8 E1 80 80 .. E1 82 9F.
bool burmese(std::string_view s) {
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const auto a = static_cast<unsigned char>(s[i]);
    const auto b = static_cast<unsigned char>(s[i + 1]);
    if (a == 0xE1 && b >= 0x80 && b <= 0x82) return true;
  }
  return false;
}

double luminance(Rgb c) {
  const auto channel = [](unsigned v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) +
         0.0722 * channel(c & 0xFF);
}

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

enum class Open { nothing, picker, myanmar_picker, day_panel };

// One upright frame of a month and face, with what the user has opened over it.
class UprightFrame {
 public:
  UprightFrame(float height, int year, int month, int page, Open open = Open::nothing)
      : layout_(layout::portrait_layout(height)),
        picker_(open == Open::picker || open == Open::myanmar_picker) {
    h_.scene->set_layout(layout_);
    h_.canvas.set_canvas_size(layout_.width, layout_.height);
    h_.state().D_Year = year;
    h_.state().D_Month = month;
    h_.state().Page = page;
    h_.frame();
    const auto tap = [&](float x, float y) {
      h_.frame({testing::press(x, y), testing::release(x, y)});
    };
    if (open == Open::picker || open == Open::myanmar_picker) {
      tap(layout_.hundred_years.x + 100, layout_.hundred_years.y + 30);
    }
    if (open == Open::myanmar_picker) {
      const Spot s = layout_.picker[PickerElement::kModeSwitch];
      tap(s.x + 200, s.y + 40);
    }
    if (open == Open::day_panel) {
      h_.frame({{InputEvent::kRightClick, layout_.cell_x(17) + 60, layout_.cell_y(17) + 60}});
    }
    h_.frame();
  }

  const Layout& layout() const { return layout_; }
  const RecordingCanvas& canvas() const { return h_.canvas; }
  int rows() const {
    const MonthGrid& g = h_.scene->calendar().month().grid;
    int last = 0;
    for (int i = 0; i < kGridCells; ++i) last = g.ED[static_cast<std::size_t>(i)] ? i : last;
    return last / 7 + 1;
  }
  const MonthGrid& grid() const { return h_.scene->calendar().month().grid; }
  // Where the list may begin: under the month's rows, or under all six while the picker,
  // which spreads over them, is open.
  float grid_bottom() const {
    return layout_.org_y + layout_.cell_h * static_cast<float>(picker_ ? 6 : rows());
  }

  // The texts drawn between the grid and the buttons.
  std::vector<Call> list_texts() const {
    std::vector<Call> out;
    for (const Call& c : h_.canvas.calls()) {
      if (c.kind == Call::kText && c.y >= grid_bottom() && c.y < layout_.today.y) out.push_back(c);
    }
    return out;
  }

 private:
  Layout layout_;
  bool picker_;
  SceneHarness h_;
};

struct FrameCase {
  const char* name;
  int year, month, page;
  Open open;
};

const FrameCase kFrames[] = {
    {"April, many holidays", 2020, 4, 0, Open::nothing},
    {"April's omens", 2020, 4, 1, Open::nothing},
    {"six rows", 2020, 5, 0, Open::nothing},
    {"six rows, two Naga heads", 2020, 5, 1, Open::nothing},
    {"six rows in January", 2021, 1, 1, Open::nothing},
    {"four rows", 2026, 2, 0, Open::nothing},
    {"the picker", 2020, 4, 0, Open::picker},
    {"the Myanmar-date picker", 2020, 4, 0, Open::myanmar_picker},
    {"a day panel", 2020, 4, 0, Open::day_panel},
};

// On a phone 375 CSS px wide the canvas's 1080 px are 2.88 a CSS px: day numbers 14 CSS px and
// Burmese 11 CSS px need 40 and 32 canvas px.
TEST(PortraitDraw, DayNumbersAndBurmeseTextsAreLargeEnoughOnAPhone) {
  for (const float height : {1620.0f, 1920.0f, 2560.0f}) {
    for (const FrameCase& f : kFrames) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<int>(height)));
      const UprightFrame frame(height, f.year, f.month, f.page, f.open);
      const Layout& l = frame.layout();
      int day_numbers = 0;
      for (const Call& c : frame.canvas().calls()) {
        if (c.kind != Call::kText) continue;
        const std::string_view text = frame.canvas().text(c);
        const int size = kFontFaces[static_cast<std::size_t>(c.font)].size;
        if (burmese(text)) {
          EXPECT_GE(size, 32) << text;
        }
        const int cell = l.cell_at(c.x, c.y);
        const int day = cell < 0 ? 0 : frame.grid().ED[static_cast<std::size_t>(cell)];
        if (day != 0 && c.x < l.cell_x(cell) + l.cell_w / 2 && c.y < l.cell_y(cell) + 20 &&
            day == std::atoi(std::string(text).c_str())) {
          EXPECT_GE(size, 40) << text;
          ++day_numbers;
        }
      }
      if (f.open != Open::day_panel) {
        EXPECT_GE(day_numbers, 28);
      }
    }
  }
}

// The list lies on the backdrop: its texts keep 4.5:1 against it, the omens' blue and red
// and the holidays' colours of the cells included.
TEST(PortraitDraw, EveryListTextStandsOutFromTheBackdrop) {
  for (const FrameCase& f : kFrames) {
    if (f.open != Open::nothing) continue;
    SCOPED_TRACE(f.name);
    const UprightFrame frame(1920, f.year, f.month, f.page);
    const Call& backdrop = frame.canvas().calls().front();
    ASSERT_EQ(backdrop.kind, Call::kImage);
    const auto texts = frame.list_texts();
    EXPECT_FALSE(texts.empty());
    for (const Call& c : texts) {
      EXPECT_GE(contrast(c.colour, backdrop.colour), 4.5) << frame.canvas().text(c);
    }
  }
}

// Every line of the list stands under the grid (and the open picker), above the buttons' hit
// areas, on the canvas; where the lines outnumber the room, the last place says how many are left
// out, so none is lost.
TEST(PortraitDraw, TheListFitsBetweenTheGridAndTheButtons) {
  for (const float height : {1620.0f, 1920.0f, 2560.0f}) {
    for (const FrameCase& f : kFrames) {
      if (f.open == Open::day_panel || f.page != 0) continue;
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(static_cast<int>(height)));
      const UprightFrame frame(height, f.year, f.month, f.page, f.open);
      const Layout& l = frame.layout();
      const MonthGrid& g = frame.grid();
      int expected = 0;
      for (int i = 0; i < kGridCells; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (g.ED[u] == 0 || g.MM[u] == 0) continue;
        expected += (g.MD[u] == 15 || g.MD[u] == 30) + !g.HD[u].empty() + !g.HD2[u].empty() +
                    !g.HD3[u].empty();
      }
      int shown = 0;
      int left_out = 0;
      for (const Call& c : frame.list_texts()) {
        const std::string_view text = frame.canvas().text(c);
        EXPECT_LE(c.y + l.list_pitch, l.today.y - l.today_reach.top) << text;
        EXPECT_GE(c.x, 0) << text;
        EXPECT_LE(c.x + DrawList::estimate_text_width(c.font, text), l.width) << text;
        if (c.font == Font::font_M_Month) ++shown;
        if (text.starts_with("+")) left_out = std::atoi(std::string(text.substr(1)).c_str());
      }
      EXPECT_EQ(shown + left_out, expected);
      if (height == 2560) {
        EXPECT_EQ(left_out, 0);
      }
    }
  }
}

// An upright grid has the rows its month fills, each of seven cells, the days after the
// month's end drawn as empty cells: no bare paper in the last row.
TEST(PortraitDraw, TheGridHasWholeRowsOfCells) {
  for (const FrameCase& f : kFrames) {
    if (f.open != Open::nothing) continue;
    SCOPED_TRACE(f.name);
    const UprightFrame frame(1920, f.year, f.month, f.page);
    const Layout& l = frame.layout();
    int frames = 0;
    int backgrounds = 0;
    float paper_h = 0;
    for (const Call& c : frame.canvas().calls()) {
      if (c.kind != Call::kImage) continue;
      frames += c.image == l.cell_frame;
      backgrounds += c.image == l.cell_background && c.alpha < 0.5f;
      if (c.image == Image::panel && c.y == l.org_y) paper_h = c.scale * kCanvasHeight;
    }
    EXPECT_EQ(frames, frame.rows() * 7);
    EXPECT_EQ(backgrounds, frame.rows() * 7);
    EXPECT_FLOAT_EQ(paper_h, l.cell_h * static_cast<float>(frame.rows()));
  }
}

}  // namespace
}  // namespace myancal
