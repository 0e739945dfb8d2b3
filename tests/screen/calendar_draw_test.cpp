#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "month/calendar_texts.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using testing::SceneHarness;
using Call = RecordingCanvas::Call;
namespace texts = calendar_texts;

struct CellOrigin {
  float X, Y;
};

CellOrigin origin_of(const CalendarMonth& m, int day) {
  const int i = m.First_day + day - 1;
  return {274.0f * static_cast<float>(i % 7), 200.0f + 130.0f * static_cast<float>(i / 7)};
}

std::string with(std::string_view a, std::string_view b) {
  return std::string(a) + std::string(b);
}

// Draws one month on the calendar face (or the omen face) and looks at one day's cell.
class CellView {
 public:
  CellView(int year, int month, int day, int page = 0, LocalDate today = {2020, 4, 15})
      : h_(today) {
    h_.state().D_Year = year;
    h_.state().D_Month = month;
    h_.state().Page = page;
    h_.frame();
    o_ = origin_of(h_.scene->calendar().month(), day);
  }

  // The text drawn at the cell's offset, if any.
  std::optional<Call> text_at(float dx, float dy) const {
    const auto calls = h_.canvas.texts_at(o_.X + dx, o_.Y + dy);
    if (calls.empty()) return std::nullopt;
    return calls.front();
  }
  std::string text_of(const std::optional<Call>& c) const {
    return c ? std::string(h_.canvas.text(*c)) : std::string();
  }
  int images_at(Image image, float dx, float dy, Rgb tint) const {
    int n = 0;
    for (const Call& c : h_.canvas.images_at(o_.X + dx, o_.Y + dy)) {
      n += c.image == image && c.colour == tint;
    }
    return n;
  }
  int texts_in_cell() const {
    int n = 0;
    for (const Call& c : h_.canvas.calls()) {
      n += c.kind == Call::kText && c.x >= o_.X && c.x < o_.X + 274 && c.y >= o_.Y &&
           c.y < o_.Y + 130 && !h_.canvas.text(c).empty();
    }
    return n;
  }

 private:
  SceneHarness h_;
  CellOrigin o_{};
};

struct MoonCase {
  const char* name;
  int y, m, d;
  Image icon;         // or backdrop for none
  std::string label;  // at (X + 220, Y + 15); empty for none
  bool day_text;      // the Myanmar day text at (X + 263, Y)
  Rgb day_text_colour;
};

TEST(CalendarDraw, MyanmarDateOfACell) {
  const MoonCase cases[] = {
      {"full moon", 2020, 4, 7, Image::sprite1, with(texts::kShortMonth[1], texts::kFullMoon),
       false, 0},
      {"new moon", 2020, 4, 21, Image::sprite2, with(texts::kShortMonth[1], texts::kNewMoon), false,
       0},
      {"8th waxing", 2020, 4, 15, Image::backdrop, "", true, 0xFF0000},
      {"8th waning", 2020, 4, 29, Image::backdrop, "", true, 0xFF0000},
      {"first waning day", 2020, 4, 8, Image::backdrop, with(texts::kShortMonth[1], texts::kWaning),
       true, 0x000000},
      {"plain day", 2020, 4, 9, Image::backdrop, "", true, 0x000000},
      {"1st on a waxing day", 2020, 4, 1, Image::backdrop,
       with(texts::kShortMonth[1], texts::kWaxing), true, 0x000000},
      {"1st on a waning day", 2021, 2, 1, Image::backdrop,
       with(texts::kShortMonth[10], texts::kWaning), true, 0x000000},
      {"1st on an 8th day", 2020, 2, 1, Image::backdrop, "", true, 0xFF0000},
      {"1st on a full moon", 2020, 10, 1, Image::sprite1,
       with(texts::kShortMonth[6], texts::kFullMoon), false, 0},
      {"1st on a first waning day", 2020, 11, 1, Image::backdrop,
       with(texts::kShortMonth[7], texts::kWaning), true, 0x000000},
      {"1st on a new moon", 2019, 7, 1, Image::sprite2,
       with(texts::kShortMonth[3], texts::kNewMoon), false, 0},
  };
  for (const MoonCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CellView v(c.y, c.m, c.d);
    const std::optional<Call> label = v.text_at(220, 15);
    EXPECT_EQ(v.text_of(label), c.label);
    if (label) {
      EXPECT_EQ(label->font, Font::font_GB);
      EXPECT_EQ(label->align, Align::right);
    }
    if (c.icon != Image::backdrop) {
      EXPECT_EQ(v.images_at(c.icon, 265, 10, 0xFFFFFF), 1);
    }
    EXPECT_EQ(v.images_at(Image::sprite1, 265, 10, 0xFFFFFF) +
                  v.images_at(Image::sprite2, 265, 10, 0xFFFFFF),
              c.icon == Image::backdrop ? 0 : 1);
    const std::optional<Call> day_text = v.text_at(263, 0);
    ASSERT_EQ(day_text.has_value(), c.day_text);
    if (day_text) {
      EXPECT_EQ(day_text->colour, c.day_text_colour);
      EXPECT_EQ(day_text->font, Font::font_M_Month);
    }
  }
}

struct NumberCase {
  const char* name;
  int y, m, d;
  Rgb colour;
};

TEST(CalendarDraw, GregorianDayNumberColours) {
  const NumberCase cases[] = {
      {"Sunday", 2020, 4, 5, 0xFF0000},          {"Saturday", 2020, 4, 4, 0x0000FF},
      {"weekday", 2020, 4, 6, 0x000000},         {"Saturday with HD", 2020, 4, 11, 0xFF0000},
      {"Friday with HD", 2020, 4, 10, 0xFF0000}, {"HD2 alone on a Saturday", 2020, 1, 25, 0x0000FF},
      {"HD3 alone", 2020, 4, 30, 0x000000},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CellView v(c.y, c.m, c.d);
    const std::optional<Call> number = v.text_at(40, 0);
    ASSERT_TRUE(number);
    EXPECT_EQ(v.text_of(number), std::to_string(c.d));
    EXPECT_EQ(number->colour, c.colour);
    EXPECT_EQ(number->align, Align::centre);
    EXPECT_EQ(number->font, Font::font_ED);
  }
}

TEST(CalendarDraw, HolidayTextsTakeTheirLinesAndColoursOnTheCalendarFaceOnly) {
  {
    const CellView v(2020, 4, 10);  // HD and HD2
    const std::optional<Call> bottom = v.text_at(10, 80);
    const std::optional<Call> upper = v.text_at(10, 40);
    ASSERT_TRUE(bottom && upper);
    EXPECT_EQ(bottom->colour, 0xFF0000u);
    EXPECT_EQ(upper->colour, 0x0000FFu);
  }
  {
    const CellView v(2020, 4, 7);  // HD2 and HD3: only HD2, on the bottom line
    const std::optional<Call> bottom = v.text_at(10, 80);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->colour, 0x0000FFu);
    EXPECT_FALSE(v.text_at(10, 40));
  }
  {
    const CellView v(2020, 4, 30);  // HD3 alone, in black
    const std::optional<Call> bottom = v.text_at(10, 80);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->colour, 0x000000u);
  }
  {
    const CellView v(2020, 4, 10, 1);  // the omen face has the Naga head there, no holidays
    EXPECT_FALSE(v.text_at(10, 40));
    const std::optional<Call> bottom = v.text_at(10, 80);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->colour, 0x000000u);
  }
}

TEST(CalendarDraw, CellsAreTintedByMonthKindAndTodayOnlyInItsMonth) {
  const CellView waso1(2020, 7, 1);  // First Waso
  EXPECT_EQ(waso1.images_at(Image::sprite3, 0, 0, 0x008000), 1);
  const CellView waso2(2020, 7, 31);  // Second Waso
  EXPECT_EQ(waso2.images_at(Image::sprite3, 0, 0, 0x00FFFF), 1);
  const CellView tagu(2020, 4, 1);
  EXPECT_EQ(tagu.images_at(Image::sprite3, 0, 0, 0x00FF00), 1);

  const CellView today(2020, 4, 15, 0);
  EXPECT_EQ(today.images_at(Image::sprite3, 0, 0, 0xFFA040), 1);
  const CellView today_omen(2020, 4, 15, 1);
  EXPECT_EQ(today_omen.images_at(Image::sprite3, 0, 0, 0xFFA040), 1);
  const CellView same_day_other_month(2020, 5, 15);
  EXPECT_EQ(same_day_other_month.images_at(Image::sprite3, 0, 0, 0xFFA040), 0);
  const CellView same_day_other_year(2021, 4, 15);
  EXPECT_EQ(same_day_other_year.images_at(Image::sprite3, 0, 0, 0xFFA040), 0);
}

TEST(CalendarDraw, EmptyCellsAndYearsWithoutMyanmarDates) {
  SceneHarness h;
  h.frame();  // April 2020: cells 0..2 and 33..36 are empty
  for (const int i : {0, 1, 2, 33, 34, 35, 36}) {
    const float X = 274.0f * static_cast<float>(i % 7),
                Y = 200.0f + 130.0f * static_cast<float>(i / 7);
    int backgrounds = 0, frames = 0, texts = 0;
    for (const Call& c : h.canvas.calls()) {
      if (c.kind == Call::kImage && c.x == X && c.y == Y) {
        backgrounds += c.image == Image::sprite3 && c.colour == 0 && c.alpha == 0.4f;
        frames += c.image == Image::sprite0 && c.colour == 0 && c.alpha == 1.0f;
      }
      texts += c.kind == Call::kText && c.x > X && c.x < X + 274 && c.y >= Y && c.y < Y + 130 &&
               !h.canvas.text(c).empty();
    }
    EXPECT_EQ(backgrounds, 1) << i;
    EXPECT_EQ(frames, 1) << i;
    EXPECT_EQ(texts, 0) << i;
  }
  const CellView outside(2139, 3, 10);
  EXPECT_EQ(outside.texts_in_cell(), 1);  // the Gregorian number alone
  EXPECT_FALSE(outside.text_at(263, 0));
}

TEST(CalendarDraw, OmenFaceShowsSignNagaHeadAndOmenButNoMyanmarDate) {
  const CellView v(2020, 7, 1, 1);  // Wednesday in First Waso: YP
  const std::optional<Call> sign = v.text_at(110, 0);
  const std::optional<Call> naga = v.text_at(10, 80);
  const std::optional<Call> omen = v.text_at(110, 40);
  ASSERT_TRUE(sign && naga && omen);
  EXPECT_EQ(sign->colour, 0x000000u);
  EXPECT_EQ(naga->colour, 0x000000u);
  EXPECT_EQ(omen->colour, 0x0000FFu);
  EXPECT_EQ(omen->font, Font::font_GB);
  EXPECT_FALSE(v.text_at(263, 0));  // no Myanmar date on this face
  EXPECT_FALSE(v.text_at(220, 15));
}

TEST(CalendarDraw, HeaderShowsTitleEraYearsClockAndWeekdayNames) {
  SceneHarness h;
  h.frame();
  const Call* title = h.canvas.find_text("2020 APRIL");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 1000);
  EXPECT_EQ(title->y, 0);
  EXPECT_EQ(title->font, Font::font0);
  const auto era = h.canvas.texts_at(280, 60);
  ASSERT_EQ(era.size(), 1u);
  EXPECT_EQ(h.canvas.text(era[0]), "1381-82");
  const auto clock = h.canvas.texts_at(layout::kLandscape.clock.x, layout::kLandscape.clock.y);
  ASSERT_EQ(clock.size(), 1u);
  EXPECT_EQ(clock[0].colour, 0xFFFF00u);
  EXPECT_NE(h.canvas.text(clock[0]).find("9:30:0 AM"), std::string_view::npos);
  for (int c = 0; c < 7; ++c) {
    const auto day = h.canvas.texts_at(137.0f + 274.0f * static_cast<float>(c), 155);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(h.canvas.text(day[0]), texts::kDay[static_cast<std::size_t>(c)]);
    EXPECT_EQ(day[0].colour, 0xC0C0C0u);
  }
}

}  // namespace
}  // namespace myancal
