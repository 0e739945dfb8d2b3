/*
 * Checks the calendar screen in its text form: the words for one day, the month's title, the JSON
 * of a whole page, and the label and area of its controls. The text tests build a Month, which
 * pairs a computed CalendarMonth with an AccessibleView pointing at it, and compare the strings
 * that come back. The control tests drive a SceneHarness instead: they run frames, ask the scene
 * for its controls, and tap the areas reported to see whether the scene answers. Input takes
 * effect in a frame, so the controls are read again only after one has run.
 */
#include "drivers/accessible_page.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "support/scene_harness.h"

namespace myancal {
namespace {

constexpr std::int64_t kApril15_2020 = 1586919600;  // 2020-04-15T03:00:00Z

// The view keeps a pointer to c, so a Month has to stay where it was built: the view of a copy
// would still point at the c of the first one. The tests therefore construct it in place as a
// local.
struct Month {
  CalendarMonth c;
  AccessibleView view;
  Month(int year, int month, Lang lang, int page = 0) {
    update_calendar_month(c, year, month, kApril15_2020);
    // Today is 15 April 2020 whatever month is shown, so only a view of that month can contain it.
    view = {.month = &c,
            .year = year,
            .month_number = month,
            .page = page,
            .lang = lang,
            .today = {2020, 4, 15}};
  }
  // The cell of day `day` of the month.
  int cell(int day) const { return c.First_day + day - 1; }
};

// The search resumes one character after the last hit, so overlapping matches count too. An empty
// part would match at each position, so callers pass real text.
std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

TEST(AccessiblePage, ADayReadsWholeInItsLanguage) {
  struct Case {
    const char* name;
    int year, month, day, page;
    Lang lang;
    std::string_view expected;
  };
  // Page 0 is the face with observances and page 1 the one with omens. A field that a day lacks is
  // left out rather than shown empty: on page 1 the 1st reads "Yatyaza, Naga head: west", while
  // the 5th goes straight from its moon day to "Naga head: west". In 1500 only the Gregorian part
  // remains.
  const Case cases[] = {
      {"waxing, English", 2020, 4, 1, 0, Lang::en, "Wednesday 1 April 2020, Tagu waxing 9"},
      {"full moon and two observances", 2020, 4, 7, 0, Lang::en,
       "Tuesday 7 April 2020, Tagu full moon, "
       "\u1019\u1004\u103A\u1039\u1002\u101C\u102C\u1021\u1001\u102B\u1010\u1031\u102C\u103A"
       "\u1014\u1031\u1037, World:"
       "\u1000\u103B\u1014\u103A\u1038\u1019\u102C\u101B\u1031\u1038\u1014\u1031\u1037"},
      {"new moon of a 29-day month", 2020, 4, 21, 0, Lang::en,
       "Tuesday 21 April 2020, Tagu new moon"},
      {"the next Myanmar month in the same grid", 2020, 4, 22, 0, Lang::en,
       "Wednesday 22 April 2020, Kason waxing 1"},
      {"Thingyan's descent, Burmese in Unicode", 2020, 4, 13, 0, Lang::my,
       "Monday 13 April 2020\u104A "
       "\u1010\u1014\u103A\u1001\u1030\u1038 \u1006\u102F\u1010\u103A \u1046\u104A "
       "\u101E\u1004\u103A\u1039\u1000\u103C\u1014\u103A \u1021\u1000\u103B"},
      {"waxing, Burmese digits", 2020, 4, 1, 0, Lang::my,
       "Wednesday 1 April 2020\u104A \u1010\u1014\u103A\u1001\u1030\u1038 "
       "\u1006\u1014\u103A\u1038 \u1049"},
      {"omen face, English", 2020, 4, 1, 1, Lang::en,
       "Wednesday 1 April 2020, Tagu waxing 9, Yatyaza, Naga head: west, Thike"},
      {"omen face without a mark", 2020, 4, 5, 1, Lang::en,
       "Sunday 5 April 2020, Tagu waxing 13, Naga head: west, Ahtun"},
      {"omen face, Burmese", 2020, 4, 2, 1, Lang::my,
       "Thursday 2 April 2020\u104A \u1010\u1014\u103A\u1001\u1030\u1038 "
       "\u1006\u1014\u103A\u1038 \u1041\u1040\u104A "
       "\u1015\u103C\u103F\u1012\u102B\u1038\u104A "
       "\u1014\u1002\u102B\u1038\u1001\u1031\u102B\u1004\u103A\u1038 "
       "\u1021\u1014\u1031\u102C\u1000\u103A\u101E\u102D\u102F\u1037\u104A "
       "\u1019\u101B\u100F\u1016\u103D\u102C\u1038"},
      {"a year without Myanmar dates", 1500, 1, 1, 0, Lang::en, "Monday 1 January 1500"},
  };
  for (const Case& c : cases) {
    const Month m(c.year, c.month, c.lang, c.page);
    EXPECT_EQ(accessible_day_text(m.view, m.cell(c.day)), c.expected) << c.name;
  }
}

TEST(AccessiblePage, EmptyAndOutOfRangeCellsHaveNoText) {
  const Month april(2020, 4, Lang::en);
  // April 2020 starts in cell 3, so its days fill cells 3 to 32. The loop tries the nearest cells
  // outside them, 2 and 33, and also indexes outside the grid itself, such as -1 and kGridCells,
  // which must give an empty text as well.
  ASSERT_EQ(april.c.First_day, 3);
  for (const int cell : {-1, 0, 2, 33, 36, kGridCells, 99}) {
    EXPECT_EQ(accessible_day_text(april.view, cell), "") << cell;
  }
}

TEST(AccessiblePage, TitleNamesTheMonthItsMyanmarMonthsAndYears) {
  struct Case {
    const char* name;
    int year, month;
    Lang lang;
    std::string_view expected;
  };
  // The Era year changes within April, so the title carries both years with the second one
  // shortened: 1381 and 1382 become 1381-82. Outside the supported years the range they cover
  // takes the place of the Myanmar names.
  const Case cases[] = {
      {"April, two Era years", 2020, 4, Lang::en,
       "April 2020, Tagu - Kason, Sasana 2563-64, Myanmar Era 1381-82"},
      {"Burmese", 2020, 4, Lang::my,
       "April 2020\u104A \u1010\u1014\u103A\u1001\u1030\u1038 - \u1000\u1006\u102F\u1014\u103A"
       "\u104A \u101E\u102C\u101E\u1014\u102C 2563-64\u104A "
       "\u101E\u1000\u1039\u1000\u101B\u102C\u1007\u103A 1381-82"},
      {"outside the calendar's years", 1500, 1, Lang::en,
       "January 1500, Myanmar dates cover 1583-2138"},
  };
  for (const Case& c : cases) {
    const Month m(c.year, c.month, c.lang);
    EXPECT_EQ(accessible_title(m.view), c.expected) << c.name;
  }
}

// Zawgyi keeps glyph variants at U+1060..U+109F, which Unicode Burmese never uses.
bool has_zawgyi_variants(std::string_view u) {
  // Works on UTF-8 bytes: U+1060 is E1 81 A0, and E1 82 leads U+1080 to U+10BF, so the second
  // branch needs no look at the third byte. Writing the bound as i + 2 < size keeps texts shorter
  // than three bytes out of the loop, where size - 2 would wrap around.
  for (std::size_t i = 0; i + 2 < u.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(u[i]);
    const auto b1 = static_cast<unsigned char>(u[i + 1]);
    const auto b2 = static_cast<unsigned char>(u[i + 2]);
    if (b0 == 0xE1 && ((b1 == 0x81 && b2 >= 0xA0) || b1 == 0x82)) return true;
  }
  return false;
}

TEST(AccessiblePage, EveryBuiltInBurmeseTextOfAYearIsUnicode) {
  for (int month = 1; month <= 12; ++month) {
    for (const int page : {0, 1}) {
      const Month m(2020, month, Lang::my, page);
      const std::string json = accessible_page_json(m.view, {});
      EXPECT_FALSE(has_zawgyi_variants(json)) << month << " page " << page << ": " << json;
    }
  }
}

TEST(AccessiblePage, JsonHoldsTheMonthsRowsTodayAndControls) {
  const Month april(2020, 4, Lang::en);
  const AccessibleControl controls[] = {
      {"today", "Today", Lang::en, {990, 860, 200, 70}},
      {"odd", "say \"hi\"\\\n", Lang::my, {1.4f, 2.6f, 3, 4}},
  };
  const std::string json = accessible_page_json(april.view, controls);
  EXPECT_TRUE(json.starts_with("{\"lang\":\"en\",\"title\":\"April 2020, Tagu - Kason,"));
  EXPECT_NE(json.find("\"canvas\":[1918,1080],\"grid\":[0,200,274,130]"), std::string::npos);
  EXPECT_NE(json.find("\"weekdays\":[\"Sunday\",\"Monday\""), std::string::npos);
  // 1 April is a Wednesday and the 30th a Thursday: five rows of seven.
  EXPECT_EQ(count(json, "{\"cell\":"), 35u);
  // The empty cells are the three before the 1st and the two after the 30th: 35 - 30 = 5.
  EXPECT_EQ(count(json, "\"text\":\"\""), 5u);
  // The leading space leaves out the title, where April follows a quotation mark, so the 30 day
  // texts alone are counted.
  EXPECT_EQ(count(json, " April 2020, "), 30u);
  EXPECT_EQ(count(json, "\"today\":true"), 1u);
  EXPECT_NE(json.find("Wednesday 15 April 2020, Tagu waning 8"), std::string::npos);
  // The text of a cell stands before its today flag. Searching backwards from the flag must find
  // the 15th but not yet the 16th, which places the flag in the 15th's own cell.
  const auto today = json.find("\"today\":true");
  EXPECT_NE(json.rfind("Wednesday 15 April 2020", today), std::string::npos);
  EXPECT_EQ(json.rfind("Thursday 16 April 2020", today), std::string::npos);
  EXPECT_NE(
      json.find("\"controls\":[{\"name\":\"today\",\"label\":\"Today\",\"lang\":\"en\","
                "\"area\":[990,860,200,70]},{\"name\":\"odd\","
                "\"label\":\"say \\\"hi\\\"\\\\\\u000a\",\"lang\":\"my\",\"area\":[1,3,3,4]}]}"),
      std::string::npos)
      << json;

  const Month may(2020, 5, Lang::en);  // not the current month: no day is today
  EXPECT_EQ(count(accessible_page_json(may.view, {}), "\"today\":true"), 0u);
  // 1 May 2020 is a Friday: 5 + 31 cells need six rows.
  EXPECT_EQ(count(accessible_page_json(may.view, {}), "{\"cell\":"), 42u);
}

TEST(AccessiblePage, ControlLabelsInTheLanguageAndFace) {
  struct Case {
    const char* name;
    std::string_view control;
    Lang lang;
    int page;
    std::string_view expected;
  };
  // The two switches are named after what a tap leads to, not after what is shown: the omen face
  // offers "Myanmar calendar", and a Burmese screen offers "English". A control without words of
  // its own gets its name with the hyphens turned into spaces.
  const Case cases[] = {
      {"toggle to the omens", "page-toggle", Lang::en, 0, "Yatyaza/Pyathada"},
      {"toggle to the omens, Burmese", "page-toggle", Lang::my, 0,
       "\u101B\u1000\u103A\u101B\u102C\u1007\u102C/\u1015\u103C\u103F\u1012\u102B\u1038"},
      {"toggle back", "page-toggle", Lang::en, 1, "Myanmar calendar"},
      {"today", "today", Lang::my, 0, "Today"},
      {"exit", "exit", Lang::en, 1, "Exit"},
      {"hundred years", "hundred-years", Lang::en, 0, "Hundred years"},
      {"language, while Burmese is shown", "language", Lang::my, 0, "English"},
      {"language, while English is shown", "language", Lang::en, 1,
       "\u1019\u103C\u1014\u103A\u1019\u102C"},
      {"a name without words of its own", "no-such-control", Lang::en, 0, "no such control"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(control_label(c.control, c.lang, c.page), c.expected) << c.name;
  }
}

// A tap on the middle of each control the mirror offers does what that control does.
std::vector<AccessibleControl> controls_now(const testing::SceneHarness& h) {
  ControlList list;
  h.scene->controls(list);
  return accessible_controls(list, h.scene->state().lang, h.scene->state().Page);
}

// The result points into the vector passed in, so the caller must keep that vector in a variable
// while using it. Null means that no control has the name; among duplicates the first wins.
const AccessibleControl* find(const std::vector<AccessibleControl>& controls,
                              std::string_view name) {
  for (const AccessibleControl& c : controls) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

// A tap on the middle of each control the mirror offers does what that control does.
TEST(AccessiblePage, EachMainControlIsWhereATapPressesIt) {
  using testing::SceneHarness;
  struct Case {
    std::string_view name;
    std::function<bool(const SceneHarness&)> pressed;
  };
  const Case cases[] = {
      {"page-toggle", [](const SceneHarness& h) { return h.scene->state().Page == 1; }},
      {"today", [](const SceneHarness& h) { return h.scene->state().D_Month == 4; }},
      {"hundred-years", [](const SceneHarness& h) { return h.scene->state().YY100 == 0; }},
      {"language", [](const SceneHarness& h) { return h.scene->state().lang == Lang::en; }},
      {"exit", [](const SceneHarness& h) { return h.app->quit_requested(); }},
  };
  for (const Case& c : cases) {
    // Each control gets a new harness, because a tap changes the page or the language, or quits
    // the app, and would spoil the next case.
    SceneHarness h;
    h.frame({testing::key(Key::right)});  // May: Today has somewhere to go
    const auto controls = controls_now(h);
    const AccessibleControl* control = find(controls, c.name);
    ASSERT_NE(control, nullptr) << c.name;
    const float x = control->area.x + control->area.w / 2,
                y = control->area.y + control->area.h / 2;
    h.frame({testing::press(x, y), testing::release(x, y)});
    // Some more frames run before the state is read, so an effect that takes a few of them still
    // counts.
    h.frames(4);
    EXPECT_TRUE(c.pressed(h)) << c.name;
  }
}

// Whatever is open, every control the mirror offers has words of its own, in a language the
// button says it is in.
TEST(AccessiblePage, EveryControlOfEveryStateIsNamed) {
  testing::SceneHarness h;
  h.frame();
  // The states are collected on the way and judged together at the end: the plain calendar, the
  // open picker, the picker in its Myanmar-date mode, and the day panel.
  std::vector<std::vector<AccessibleControl>> states = {controls_now(h)};
  h.scene->hundred_year_button().toggle_picker();
  h.frame();
  states.push_back(controls_now(h));
  const AccessibleControl* mode = find(states.back(), "myanmar-calendar");
  ASSERT_NE(mode, nullptr);
  const float mx = mode->area.x + mode->area.w / 2, my = mode->area.y + mode->area.h / 2;
  h.frame({testing::press(mx, my), testing::release(mx, my)});
  h.frame();
  states.push_back(controls_now(h));
  EXPECT_NE(find(states.back(), "next-day"), nullptr) << "the Myanmar-date mode's day row";
  // Closes the picker again, so the right click below reaches the calendar's grid.
  h.scene->hundred_year_button().toggle_picker();
  h.frame();
  // The grid starts at (0, 200) with cells of 274 by 130. The click falls in column 959 / 274 = 3
  // and row (525 - 200) / 130 = 2, which is cell 2 * 7 + 3 = 17; with the 1st in cell 3, that is
  // the 15th.
  h.frame({{InputEvent::kRightClick, 959, 525}});  // 15 April's cell: its day panel
  h.frame();
  states.push_back(controls_now(h));
  EXPECT_NE(find(states.back(), "close"), nullptr) << "the day panel's Close";
  EXPECT_EQ(find(states.back(), "today"), nullptr) << "under the panel";
  for (const auto& controls : states) {
    EXPECT_FALSE(controls.empty());
    for (const AccessibleControl& c : controls) {
      // Rebuilds the fallback label from the name, as next-day gives "next day". A label equal to
      // it means that control_label had no words for this control.
      std::string spelled(c.name);
      for (char& ch : spelled) ch = ch == '-' ? ' ' : ch;
      EXPECT_NE(c.label, spelled) << c.name << " has no words of its own";
      EXPECT_FALSE(c.label.empty()) << c.name;
      EXPECT_EQ(c.label_lang, c.name == "page-toggle" ? Lang::my : Lang::en) << c.name;
    }
  }
}

}  // namespace
}  // namespace myancal
