#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "month/calendar_month.h"
#include "month/holiday_texts.h"
#include "platform/testing/recording_canvas.h"
#include "screen/day_panel.h"

namespace myancal {
namespace {

DayPanelContent gathered(int y, int m, int d) {
  CalendarMonth c;
  update_calendar_month(c, y, m, 0);
  DayPanelContent content;
  gather_day(content, c.grid, c.First_day + d - 1, y, m, d);
  return content;
}

std::vector<std::string> drawn_texts(int y, int m, int d) {
  CalendarMonth c;
  update_calendar_month(c, y, m, 0);
  DayPanel panel;
  panel.open(c.grid, c.First_day + d - 1, y, m);
  RecordingCanvas canvas;
  panel.draw(canvas);
  std::vector<std::string> texts;
  for (const auto& call : canvas.calls()) {
    if (call.kind == RecordingCanvas::Call::kText) texts.emplace_back(canvas.text(call));
  }
  return texts;
}

bool has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(DayPanelHolidays, AnEstimateSaysSoAndAnAnnouncedDayDoesNot) {
  struct Case {
    const char* name;
    int y, m, d;
    std::string_view text;
    bool estimated;
  };
  const Case cases[] = {
      {"estimated Eid", 2030, 4, 14, kEidDay, true},
      {"estimated Deepavali", 2030, 10, 26, kDeepavaliDay, true},
      {"announced Eid", 2020, 8, 1, kEidDay, false},
      {"a rule holiday", 2030, 1, 4, "လြတ္လပ္ေရးေန႔", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DayPanelContent content = gathered(c.y, c.m, c.d);
    int k = 0;
    while (k < content.holiday_count && content.holidays[static_cast<std::size_t>(k)] != c.text)
      ++k;
    ASSERT_LT(k, content.holiday_count);
    const auto u = static_cast<std::size_t>(k);
    EXPECT_EQ(content.holiday_estimated[u], c.estimated);
    const std::string line(content.holiday_lines[u].view());
    EXPECT_EQ(line, std::string(c.text) + (c.estimated ? "  estimated" : ""));
    // On one line, or the mark under the text where the column is too narrow for both.
    const auto drawn = drawn_texts(c.y, c.m, c.d);
    EXPECT_TRUE(has(drawn, line) ||
                (c.estimated && has(drawn, std::string(c.text)) && has(drawn, "estimated")))
        << line;
  }
}

TEST(DayPanelHolidays, ThingyanDaysShowTheAkyaAndAtatMoments) {
  const std::string akya = std::string(kThingyanDescent) + "  13 April 2020  23:34";
  const std::string atat = std::string(kThingyanAscent) + "  16 April 2020  03:38";
  for (int d = 12; d <= 16; ++d) {
    SCOPED_TRACE(d);
    const DayPanelContent c = gathered(2020, 4, d);
    EXPECT_EQ(c.akya.view(), akya);
    EXPECT_EQ(c.atat.view(), atat);
    const auto texts = drawn_texts(2020, 4, d);
    EXPECT_TRUE(has(texts, akya));
    EXPECT_TRUE(has(texts, atat));
  }
  for (const int d : {11, 17}) {
    const DayPanelContent c = gathered(2020, 4, d);
    EXPECT_TRUE(c.akya.empty()) << d;
    EXPECT_TRUE(c.atat.empty()) << d;
  }
  // Before the holiday years too: the formula holds for every year the calendar shows.
  EXPECT_FALSE(gathered(1921, 4, 14).akya.empty());
}

}  // namespace
}  // namespace myancal
