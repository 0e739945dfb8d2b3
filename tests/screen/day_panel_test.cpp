/*
 * Checks the day panel at two levels. The DayPanelContent tests build one month's grid, gather one
 * day from it and compare the resulting texts and flags in Burmese and in English, with no scene
 * involved. The DayPanel tests mostly drive a scene through PanelScene, frame by frame: a hold or
 * a right click opens the panel, then presses, keys or a save act on it, and the state, the fake
 * system and the recorded drawing calls are read back. The last test runs a whole App instead,
 * with an interstitial and a dialog lying over the panel.
 */
#include "screen/day_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "ads/simulated_ad_network.h"
#include "app/dialog_overlay.h"
#include "month/calendar_month.h"
#include "month/civil_date.h"
#include "month/texts.h"
#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using namespace testing;

// Expected dates are made by joining these pieces with nothing added: kFullMoon and kWaxing bring
// their own leading separator, and kWaxing ends in the space before the digit. 26 June 2020 is
// thus kFirstWaso + kWaxing + kSeven.
constexpr std::string_view kTagu = "တန္ခူး";
constexpr std::string_view kFirstWaso = "(ပ)၀ါဆို";
constexpr std::string_view kFullMoon = "၊လျပည့္";
constexpr std::string_view kWaxing = "၊ဆန္း ";
constexpr std::string_view kSeven = "၇";
constexpr std::string_view kEra = "သကၠရာဇ္-";
constexpr std::string_view kSasana = "သာသနာ-";
constexpr std::string_view kSabbath = "ဥပုသ္";
constexpr std::string_view kSabbathEve = "အဖိတ္";
constexpr std::string_view kTaguFullMoonDay = "မဂၤလာအခါေတာ္ေန႔";
constexpr std::string_view kWorldHealthDay = "World:က်န္းမာေရးေန႔";
constexpr std::string_view kPuti = "ပုတိဖြား";
constexpr std::string_view kNagaNorth = "နဂါးေခါင္း ေျမာက္သို႕";
constexpr std::string_view kThamanyo = "သမားညိဳ";
constexpr std::string_view kWarameittunge = "ဝါရမိတၱဳငယ္";
constexpr std::string_view kYatpote = "ရက္ပုပ္";
constexpr std::string_view kThamaphyu = "သမားျဖဴ";

// Middle of day d's cell in a month whose 1st falls on weekday first.
struct Point {
  float x, y;
};
// The 1st sits at cell first, counted from 0, so day_point(3, 5) is cell 3 + 5 - 1 = 7, the start
// of the second week. d = 0 gives the cell just before the 1st, an empty one as long as first is
// above 0.
Point day_point(int first, int d) {
  const int cell = first + d - 1;
  return {layout::kLandscape.cell_x(cell) + 137, layout::kLandscape.cell_y(cell) + 65};
}

// update_calendar_month must run first: it fills the grid and First_day, from which the day's cell
// is worked out as in day_point. A fresh CalendarMonth for each call keeps one case's data out of
// the next.
DayPanelContent gathered(int y, int m, int d) {
  CalendarMonth c;
  update_calendar_month(c, y, m, 0);
  DayPanelContent content;
  gather_day(content, c.grid, c.First_day + d - 1, y, m, d);
  return content;
}

// The lines of the save result as drawn, top to bottom: the texts in the result's font that
// start at the left column.
std::vector<std::string> result_lines(const RecordingCanvas& canvas) {
  std::vector<std::string> lines;
  for (const auto& c : canvas.calls()) {
    // x is compared exactly, so the 40 has to equal the left margin at which the panel draws its
    // result. Should that margin change, no line is found and the result tests fail.
    if (c.kind == RecordingCanvas::Call::kText && c.font == Font::font_GB &&
        c.align == Align::left && c.x == DayPanel::box().x + 40) {
      lines.emplace_back(canvas.text(c));
    }
  }
  return lines;
}

// No separator goes between the lines, so a result compares as one text wherever it was wrapped.
std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line;
  return all;
}

// Takes the first holiday_count entries and leaves out the array's other slots, so comparing the
// vector checks the count as well as the texts.
std::vector<std::string_view> holidays_of(const DayPanelContent& c) {
  return {c.holidays.begin(), c.holidays.begin() + c.holiday_count};
}
std::vector<std::string_view> astrological_days_of(const DayPanelContent& c) {
  return {c.astrological_days.begin(), c.astrological_days.begin() + c.astrological_day_count};
}

TEST(DayPanelContent, WholeMyanmarDateOfKnownDays) {
  const DayPanelContent full_moon = gathered(2020, 4, 7);
  EXPECT_EQ(full_moon.title.view(), "Tuesday  7 April 2020");
  EXPECT_TRUE(full_moon.has_myanmar);
  EXPECT_EQ(full_moon.myanmar_date.view(), std::string(kTagu) + std::string(kFullMoon));
  EXPECT_EQ(full_moon.years.view(),
            std::string(kEra) + " 1381     " + std::string(kSasana) + " 2563");
  EXPECT_EQ(full_moon.sabbath, kSabbath);
  // The grid hides the third text beside the second; the panel shows both.
  EXPECT_EQ(holidays_of(full_moon),
            (std::vector<std::string_view>{kTaguFullMoonDay, kWorldHealthDay}));
  EXPECT_EQ(full_moon.birth_sign, kPuti);
  EXPECT_TRUE(full_moon.omen.empty());
  EXPECT_TRUE(astrological_days_of(full_moon).empty());
  EXPECT_TRUE(full_moon.has_calendar_file);

  // This day fills what 7 April leaves empty: it is a sabbath eve and carries four astrological
  // days, which are compared in order.
  const DayPanelContent eve = gathered(2020, 6, 26);
  EXPECT_EQ(eve.myanmar_date.view(),
            std::string(kFirstWaso) + std::string(kWaxing) + std::string(kSeven));
  EXPECT_EQ(eve.sabbath, kSabbathEve);
  EXPECT_EQ(eve.naga_head, kNagaNorth);
  EXPECT_EQ(astrological_days_of(eve),
            (std::vector<std::string_view>{kThamanyo, kWarameittunge, kYatpote, kThamaphyu}));
}

// The Era year of the day turns on the new year's day (17 April 2020), not with the month.
TEST(DayPanelContent, EraYearOfTheDayItself) {
  struct Case {
    int y, m, d;
    const char* era;
  };
  // Before the new year's day the Era year is the civil year less 639, and from that day on less
  // 638: 2020 - 639 = 1381 on 16 April, 2020 - 638 = 1382 on the 17th. In 2035 the turn comes a
  // day later, on the 18th. The last two cases lie at the two ends of a civil year.
  const Case cases[] = {
      {2020, 4, 16, " 1381 "}, {2020, 4, 17, " 1382 "}, {2035, 4, 17, " 1396 "},
      {2035, 4, 18, " 1397 "}, {1921, 1, 1, " 1282 "},  {2060, 12, 31, " 1422 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.y << '-' << c.m << '-' << c.d);
    const std::string years(gathered(c.y, c.m, c.d).years.view());
    // The spaces around the number in era pin it as a whole, and the position pins it right behind
    // the kEra label. A year that is not found gives npos, which fails as well.
    EXPECT_EQ(years.find(c.era), kEra.size()) << years;
  }
}

TEST(DayPanelContent, DaysWithoutMyanmarDataOrHolidays) {
  // One year past the last covered one, so the date line carries the notice instead, and the years
  // and the sabbath must come out empty.
  const DayPanelContent outside = gathered(2139, 1, 1);
  EXPECT_FALSE(outside.has_myanmar);
  EXPECT_EQ(outside.myanmar_date.view(), "Myanmar dates cover 1583-2138");
  EXPECT_FALSE(outside.birth_sign.empty());  // the omen face shows it there too
  EXPECT_TRUE(outside.years.empty());
  EXPECT_TRUE(outside.sabbath.empty());
  EXPECT_EQ(outside.holiday_count, 0);
  EXPECT_EQ(outside.astrological_day_count, 0);
  EXPECT_FALSE(outside.has_calendar_file);

  // The two flags do not go together: 2018 has Myanmar dates but no calendar file.
  EXPECT_FALSE(gathered(2018, 6, 1).has_calendar_file);
  EXPECT_TRUE(gathered(2018, 6, 1).has_myanmar);
  EXPECT_TRUE(gathered(2060, 6, 1).has_calendar_file);
}

DayPanelContent gathered_in_english(int y, int m, int d) {
  CalendarMonth c;
  // The table goes to both calls, since the month is built with one and the day is gathered with
  // one. The Burmese helper leaves both at the default.
  update_calendar_month(c, y, m, 0, kEnglishTexts);
  DayPanelContent content;
  gather_day(content, c.grid, c.First_day + d - 1, y, m, d, kEnglishTexts);
  return content;
}

// The same days as in Burmese, every word from the English table.
TEST(DayPanelContent, TheWholeDayInEnglish) {
  const DayPanelContent full_moon = gathered_in_english(2020, 4, 7);
  EXPECT_EQ(full_moon.title.view(), "Tuesday  7 April 2020");
  EXPECT_EQ(full_moon.myanmar_date.view(), "Tagu full moon");
  EXPECT_EQ(full_moon.years.view(), "ME 1381     Sasana 2563");
  EXPECT_EQ(full_moon.sabbath, "Sabbath");
  EXPECT_EQ(holidays_of(full_moon),
            (std::vector<std::string_view>{"Auspicious Day", "World Health Day"}));
  EXPECT_EQ(full_moon.birth_sign, "Puti");
  EXPECT_EQ(full_moon.naga_head, "Naga head: west");
  EXPECT_EQ(full_moon.calendar_file_label.view(), "Add 2020 holidays to calendar");

  const DayPanelContent eve = gathered_in_english(2020, 6, 26);
  EXPECT_EQ(eve.myanmar_date.view(), "First Waso waxing 7");
  EXPECT_EQ(eve.sabbath, "Sabbath Eve");
  EXPECT_EQ(eve.naga_head, "Naga head: north");
  EXPECT_EQ(astrological_days_of(eve),
            (std::vector<std::string_view>{"Thamanyo", "Warameittunge", "Yatpote", "Thamaphyu"}));

  // The 14th lies between the two moments, akya late on the 13th and atat early on the 16th, and
  // its panel gives both with their own dates.
  const DayPanelContent thingyan = gathered_in_english(2020, 4, 14);
  EXPECT_EQ(thingyan.akya.view(), "Akya  13 April 2020  23:34");
  EXPECT_EQ(thingyan.atat.view(), "Atat  16 April 2020  03:38");

  EXPECT_EQ(gathered_in_english(2139, 1, 1).myanmar_date.view(), "Myanmar dates cover 1583-2138");
}

// April 2020: the 1st is a Wednesday. A scene at rest after one tap.
struct PanelScene : SceneHarness {
  PanelScene() {
    // Press and release go in separate frames, and no touch is left down that could mix with the
    // hold a test starts next.
    frame({press(600, 330)});
    frame({release(600, 330)});
  }
  bool open() const { return scene->day_panel().is_open(); }
  std::string date() const {
    const DayPanelContent& c = scene->day_panel().content();
    // There is no zero padding: 5 April 2020 reads 2020-4-5.
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
  }
  // Holds a press still for n updates, its own frame included.
  void hold(Point p, int n) {
    // The press frame is the first of the n, so n - 1 empty ones follow. No release is sent: the
    // touch is still down when this returns.
    frame({press(p.x, p.y)});
    frames(n - 1);
  }
};

TEST(DayPanel, AHeldPressOpensItsDayOnBothFaces) {
  for (const int page : {0, 1}) {
    SCOPED_TRACE(page);
    PanelScene h;
    if (page == 1) h.scene->toggle_page();
    const Point fifth = day_point(3, 5);  // a Sunday, left of the panel
    // One update short of the limit must leave the panel closed. The frame with the move is the
    // one that completes kHoldFrames.
    h.hold(fifth, kHoldFrames - 1);
    EXPECT_FALSE(h.open());
    // 14 px both ways is about 19.8 px in a straight line, while the next test shows 21 px to be
    // too far.
    h.frame({move(fifth.x + 14, fifth.y - 14)});  // within the tolerance
    ASSERT_TRUE(h.open());
    EXPECT_EQ(h.date(), "2020-4-5");
    EXPECT_EQ(h.state().Page, page);
    EXPECT_EQ(h.state().D_Month, 4);
    EXPECT_EQ(h.scene->calendar().press_, 0);  // the touch was ended without a step
    EXPECT_NE(h.canvas.find_text("Sunday  5 April 2020"), nullptr);  // drawn in that frame

    ASSERT_FALSE(DayPanel::box().contains(fifth.x, fifth.y));
    // Closing takes a press outside as well as a release there, so this release alone must not do
    // it.
    h.frame({release(fifth.x, fifth.y)});  // the lift of the opening touch, outside the panel
    EXPECT_TRUE(h.open());
    // The idle frames give any leftover of the touch time to act, and the month must still be
    // April after them.
    h.frames(120);
    EXPECT_TRUE(h.open());
    EXPECT_EQ(h.state().D_Month, 4);
  }
}

TEST(DayPanel, TapsDragsAndOtherPressesNeverOpenIt) {
  struct Case {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;  // then 60 quiet frames
    int month_after;
  };
  const Point p = day_point(3, 15);
  const Point empty = day_point(3, 0);  // the Tuesday before the 1st
  // Just past the hold's tolerance at the default scale, in canvas px.
  const float kPastTolerance = layout::kHoldTolerance * layout::kReferenceCanvasPxPerScreenPx + 1;
  // The loop below runs an empty frame before each group and then one frame per event, so this
  // press is released on the fourth frame after it. In the other cases the last touch stays down
  // through the quiet frames.
  std::vector<std::vector<InputEvent>> tap = {{press(p.x, p.y)}, {}, {}, {release(p.x, p.y)}};
  // Coming back to the start does not revive the hold: once the pointer has left the tolerance,
  // the same touch can no longer open the panel.
  std::vector<std::vector<InputEvent>> wobble = {
      {press(p.x, p.y)}, {move(p.x + kPastTolerance, p.y)}, {move(p.x, p.y)}};
  // 150 px to the left steps from April to May. Returning to the start neither undoes that step
  // nor opens the day.
  std::vector<std::vector<InputEvent>> swipe = {
      {press(p.x, p.y)}, {move(p.x - 150, p.y)}, {move(p.x, p.y)}};
  std::vector<std::vector<InputEvent>> on_empty = {{press(empty.x, empty.y)}};
  // The first press and release tap the hundred-years button to bring the picker up, so the second
  // press falls on a day cell while the picker is showing.
  std::vector<std::vector<InputEvent>> picker = {
      {press(layout::kLandscape.hundred_years.x + 100, layout::kLandscape.hundred_years.y + 30)},
      {release(layout::kLandscape.hundred_years.x + 100, layout::kLandscape.hundred_years.y + 30)},
      {press(p.x, p.y)}};
  const Case cases[] = {
      {"a quick tap", tap, 4},
      {"a press that moved 21 px and came back", wobble, 4},
      {"a drag that stepped and came back", swipe, 5},
      {"a press on an empty cell", on_empty, 4},
      {"a press while the picker is up", picker, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelScene h;
    for (const auto& events : c.frames) {
      h.frame({});
      for (const InputEvent& e : events) h.frame({e});
    }
    h.frames(60);
    EXPECT_FALSE(h.open());
    EXPECT_EQ(h.state().D_Month, c.month_after);
  }
}

TEST(DayPanel, RightClickOpensADayCell) {
  PanelScene h;
  const Point empty = day_point(3, 0);
  // Cell 2 holds no day, so the click has no effect. The same click on the 30th opens the panel
  // within its own frame, without any hold.
  h.frame({{InputEvent::kRightClick, empty.x, empty.y}});
  EXPECT_FALSE(h.open());
  const Point p = day_point(3, 30);
  h.frame({{InputEvent::kRightClick, p.x, p.y}});
  ASSERT_TRUE(h.open());
  EXPECT_EQ(h.date(), "2020-4-30");
}

TEST(DayPanel, ClosesByItsButtonOrAPressAndReleaseOutside) {
  const Rect box = DayPanel::box();
  const Rect close = DayPanel::close_rect();
  const float in_x = box.x + 300, in_y = box.y + 300;
  const float out_x = box.x - 50, out_y = box.y + 300;
  const float close_x = close.x + close.w / 2, close_y = close.y + close.h / 2;
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    bool stays_open;
  };
  // Press and release must agree: both on Close, or both outside the box. Each mixed pair leaves
  // the panel open, so a finger can slide away from a press it did not mean.
  const Case cases[] = {
      {"Close", {press(close_x, close_y), release(close_x, close_y)}, false},
      {"press and release outside", {press(out_x, out_y), release(out_x, out_y)}, false},
      {"a press outside released inside", {press(out_x, out_y), release(in_x, in_y)}, true},
      {"a press inside released outside", {press(in_x, in_y), release(out_x, out_y)}, true},
      {"a press on Close released off it", {press(close_x, close_y), release(in_x, in_y)}, true},
      {"a press inside", {press(in_x, in_y), release(in_x, in_y)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PanelScene h;
    const Point p = day_point(3, 7);
    h.hold(p, kHoldFrames);
    // The opening touch is lifted first, so that the press of the case begins a new one.
    h.frame({release(p.x, p.y)});
    ASSERT_TRUE(h.open());
    for (const InputEvent& e : c.events) h.frame({e});
    EXPECT_EQ(h.open(), c.stays_open);
    EXPECT_EQ(h.state().D_Month, 4);  // the presses never reached the grid
    EXPECT_EQ(h.scene->calendar().press_, 0);
  }
}

TEST(DayPanel, KeysAndTheWheelWaitWhileItIsOpen) {
  PanelScene h;
  const Point p = day_point(3, 7);
  h.hold(p, kHoldFrames);
  ASSERT_TRUE(h.open());
  // Counts the requests recorded by the fake ad layer. The test compares with the count before the
  // keys, because earlier frames can have asked too.
  const auto loads = [&] {
    return std::count(h.ads.calls.begin(), h.ads.calls.end(), "load_interstitial");
  };
  const auto loads_before = loads();
  h.frame({{InputEvent::kKey, 0, 0, Key::right}, {InputEvent::kKey, 0, 0, Key::home}, wheel(1)});
  EXPECT_TRUE(h.open());
  EXPECT_EQ(h.state().D_Month, 4);
  EXPECT_EQ(loads(), loads_before);  // Home, as Today, would ask for an ad
  // Back closes the panel, and after that Right steps April to May. A single step shows that the
  // Right pressed earlier was not kept for later.
  h.frame({back_down(), back_up()});
  EXPECT_FALSE(h.open());
  h.frame({{InputEvent::kKey, 0, 0, Key::right}});
  EXPECT_EQ(h.state().D_Month, 5);
}

// Every text of the open panel lies inside the canvas in one of the grid's own fonts.
TEST(DayPanel, DrawnInsideTheCanvasInTheGridsFonts) {
  PanelScene h;
  const Point p = day_point(3, 10);  // two holidays, a Friday
  h.hold(p, kHoldFrames);
  ASSERT_TRUE(h.open());
  const auto& calls = h.canvas.calls();
  // calls.size() stands for not found. The scan keeps the last day_panel image, which leaves out
  // what was drawn beneath it, so the texts checked are those from the panel on.
  std::size_t first = calls.size();
  for (std::size_t k = 0; k < calls.size(); ++k) {
    if (calls[k].kind == RecordingCanvas::Call::kImage && calls[k].image == Image::day_panel) {
      first = k;
    }
  }
  ASSERT_LT(first, calls.size());
  const Rect box = DayPanel::box();
  EXPECT_GE(box.x, 0);
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.x + box.w, static_cast<float>(kCanvasWidth));
  EXPECT_LE(box.y + box.h, static_cast<float>(kCanvasHeight));
  int texts = 0;
  for (std::size_t k = first; k < calls.size(); ++k) {
    const RecordingCanvas::Call& c = calls[k];
    if (c.kind != RecordingCanvas::Call::kText) continue;
    ++texts;
    SCOPED_TRACE(h.canvas.text(c));
    EXPECT_NE(c.font, Font::font_ED);  // the day number's digits-only font
    // The point tested is where the text is anchored. That a long line also ends within the panel
    // is checked for the save result in a later test.
    EXPECT_TRUE(box.contains(c.x, c.y));
  }
  // Without this, a panel that drew no text would pass, since the loop's checks run for texts
  // alone.
  EXPECT_GE(texts, 8);
}

TEST(DayPanel, CalendarFileButtonHandsTheYearsHolidaysToTheSystem) {
  PanelScene h;
  const Point p = day_point(3, 7);
  h.hold(p, kHoldFrames);
  h.frame({release(p.x, p.y)});
  const Rect b = DayPanel::calendar_file_rect();
  h.frame({press(b.x + 20, b.y + 20)});
  h.frame({release(b.x + 20, b.y + 20)});
  ASSERT_EQ(h.system.saved_files.size(), 1u);
  const FakeSystem::File& f = h.system.saved_files[0];
  EXPECT_EQ(f.name, "myanmar-holidays-2020.ics");
  EXPECT_EQ(f.mime_type, "text/calendar");
  // rfind with position 0 can match at the very start alone, so 0 means that the bytes begin with
  // this header.
  EXPECT_EQ(f.bytes.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  // The new year's day of 2020 must be in the file, and no start date of the year after.
  EXPECT_NE(f.bytes.find("DTSTART;VALUE=DATE:20200417"), std::string::npos);
  EXPECT_EQ(f.bytes.find("DTSTART;VALUE=DATE:2021"), std::string::npos);
  EXPECT_TRUE(h.open());
  EXPECT_EQ(joined(result_lines(h.canvas)),
            "Saved: /home/user/Downloads/myanmar-holidays-2020.ics");

  // The second try fails: no file is added, and the reason replaces the path shown by the first.
  h.system.saving_fails = true;
  h.frame({press(b.x + 20, b.y + 20)});
  h.frame({release(b.x + 20, b.y + 20)});
  EXPECT_EQ(h.system.saved_files.size(), 1u);
  EXPECT_EQ(joined(result_lines(h.canvas)), "Not saved: disk full");
}

// A result too long for the panel loses its middle, cut before a character, never inside
// one: its head and its end (the file name, the reason) show, on lines that fit the panel.
TEST(DayPanel, ALongResultIsCutAtACharacterBoundary) {
  PanelScene h;
  const Point p = day_point(3, 7);
  h.hold(p, kHoldFrames);
  ASSERT_TRUE(h.open());
  std::string long_path = "Saved: /";
  // Each character takes three bytes, so a cut at an arbitrary byte would fall inside one two
  // times out of three. The whole text is 8 + 330 + 6 = 344 bytes.
  for (int i = 0; i < 110; ++i) long_path += "\xE1\x80\x80";
  long_path += "/b.ics";
  h.scene->day_panel().set_calendar_file_result(long_path, true);
  h.frame();
  const std::vector<std::string> lines = result_lines(h.canvas);
  ASSERT_FALSE(lines.empty());
  const Rect box = DayPanel::box();
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    // A lead byte must have its two followers on the same line. i += 2 and the loop's own step
    // then pass over all three. Whatever else turns up must be ASCII, so a stray 0x80 fails.
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c == 0xE1) {
        ASSERT_LE(i + 3, line.size());
        EXPECT_EQ(line.substr(i, 3), "\xE1\x80\x80");
        i += 2;
      } else {
        EXPECT_LT(c, 0x80);  // no continuation byte without its lead
      }
    }
    // The lines start 40 px inside the box and must end at least 40 px before its right edge.
    EXPECT_LE(box.x + 40 + h.canvas.measure_text(Font::font_GB, line), box.x + box.w - 40);
  }
  const std::string all = joined(lines);
  EXPECT_EQ(all.rfind("Saved: /\xE1\x80\x80", 0), 0u) << all;
  EXPECT_NE(all.find("..."), std::string::npos) << all;
  // The last 9 bytes are one three-byte character and the 6 bytes of "/b.ics", so the kept end
  // also begins on a whole character.
  EXPECT_EQ(all.substr(all.size() - 9), "\xE1\x80\x80/b.ics") << all;
}

TEST(DayPanel, NoCalendarFileButtonOutsideTheHolidayYears) {
  PanelScene h;
  // The year is set straight in the state, and the frame after it lets the scene follow before the
  // press. 1 April 2018 is a Sunday, weekday 0, so the 7th is cell 6 and not cell 9 as in 2020.
  h.state().D_Year = 2018;
  h.frame();
  const Point p = day_point(weekday(2018, 4, 1), 7);
  h.hold(p, kHoldFrames);
  h.frame({release(p.x, p.y)});
  ASSERT_TRUE(h.open());
  EXPECT_EQ(h.date(), "2018-4-7");
  const Rect b = DayPanel::calendar_file_rect();
  // No label is drawn where the button would be, and a click there is like any other inside the
  // panel: nothing is saved and the panel stays open.
  EXPECT_TRUE(h.canvas.texts_at(b.x + b.w / 2, b.y + 22).empty());
  h.frame({press(b.x + 20, b.y + 20)});
  h.frame({release(b.x + 20, b.y + 20)});
  EXPECT_TRUE(h.system.saved_files.empty());
  EXPECT_TRUE(h.open());
}

// The app as every driver builds it: the panel under the dialog, under the interstitial.
TEST(DayPanel, TheBackKeyClosesWhatOpenedOverItFirst) {
  FakeClock clock;
  clock.today = {2020, 4, 15};
  clock.now_ms = 1586919600000;
  FakeSystem system;
  RecordingCanvas canvas;
  CanvasGuiLayer gui{&canvas};
  App app(clock, system, gui, {.settings = test_settings()});
  SimulatedAdNetwork& network = app.simulated_ads();
  DialogOverlay& dialog = app.dialog();
  const Scene& scene = app.scene();
  Stepper stepper;
  const auto frame = [&](std::initializer_list<InputEvent> events) {
    stepper.step(app, events, canvas);
  };
  const auto back = [&] { frame({back_down(), back_up()}); };

  const Point p = day_point(3, 7);
  frame({press(p.x, p.y)});
  // f starts at 1 because the press frame already counts towards kHoldFrames.
  for (int f = 1; f < kHoldFrames; ++f) frame({});
  frame({release(p.x, p.y)});
  ASSERT_TRUE(scene.day_panel().is_open());
  // The wait is bounded, so an interstitial that fails to come up ends in the assert below and not
  // in an endless loop.
  for (int f = 0; f < 80 && !network.is_open(); ++f) frame({});
  ASSERT_TRUE(network.is_open());  // the interstitial came up over the panel
  // The dialog is opened after the interstitial yet closes after it too: Back goes by layer,
  // topmost first, and not by the order of opening.
  dialog.open("message");
  ASSERT_TRUE(scene.day_panel().is_open());

  back();
  EXPECT_FALSE(network.is_open());
  EXPECT_TRUE(dialog.is_open());
  EXPECT_TRUE(scene.day_panel().is_open());
  back();
  EXPECT_FALSE(dialog.is_open());
  EXPECT_TRUE(scene.day_panel().is_open());
  back();
  EXPECT_FALSE(scene.day_panel().is_open());
  EXPECT_EQ(system.quit_calls, 0);
  EXPECT_EQ(scene.state().D_Month, 4);
  // The first three presses were used up by the three layers, so this fourth one is the first to
  // reach the app and quit it.
  back();
  EXPECT_EQ(system.quit_calls, 1);
}

}  // namespace
}  // namespace myancal
