#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "month/calendar_texts.h"
#include "month/myanmar_month_names.h"
#include "screen/control_texts.h"
#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

using namespace testing;
namespace texts = control_texts;

// The middle of a button image at (x, y).
InputEvent tap_at(float x, float y) {
  return press(x + 100, y + 30);
}

TEST(PageToggle, TwoPressesBringBackTheCalendarFace) {
  const std::string kToOmenFace = "ရက္ရာဇာ/ျပႆဒါး";
  const std::string kToCalendarFace = "ျမန္မာ ျပကၡဒိန္";
  SceneHarness h;
  EXPECT_EQ(h.scene->page_toggle().Text, kToOmenFace);
  h.frame({press(600, 870)});
  EXPECT_EQ(h.state().Page, 1);
  EXPECT_EQ(h.scene->page_toggle().Text, kToCalendarFace);
  const auto label = h.canvas.texts_at(748, 880);
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(h.canvas.text(label[0]), kToCalendarFace);
  h.frame({release(600, 870), press(600, 870)});
  EXPECT_EQ(h.state().Page, 0);
  EXPECT_EQ(h.scene->page_toggle().Text, kToOmenFace);
}

TEST(TodayButton, GoesToTheDevicesMonthWithoutALimitAndAsksForAnAd) {
  SceneHarness h({2075, 8, 3});
  h.state().D_Year = 1990;
  h.state().D_Month = 2;
  h.frame({tap_at(layout::kLandscape.today.x, layout::kLandscape.today.y)});
  EXPECT_EQ(h.state().D_Year, 2075);
  EXPECT_EQ(h.state().D_Month, 8);
  EXPECT_NE(h.canvas.find_text("2075 AUGUST"), nullptr);  // built in the frame of the press
  EXPECT_EQ(h.state().AD_Load, 0);                        // served by the ad controller
  EXPECT_EQ(h.ads.calls.back(), "load_interstitial");
}

// The label the language button shows now, drawn where its layout puts it.
std::string language_label(SceneHarness& h, const Layout& l) {
  const auto found = h.canvas.texts_at(l.language.x + 100, l.language.y + 7);
  return found.size() == 1 ? std::string(h.canvas.text(found[0]))
                           : "(" + std::to_string(found.size()) + " texts)";
}

TEST(LanguageButton, EachPressSwitchesAtOnceInBothLayoutsAndItsLabelNamesTheOther) {
  const std::string kBurmese = "ျမန္မာ";  // as the calendar face's button spells it
  for (const Layout& l :
       {layout::kLandscape, layout::portrait_layout(1620), layout::portrait_layout(2560)}) {
    SCOPED_TRACE(l.height);
    SceneHarness h;
    h.scene->set_layout(l);
    h.frame();
    EXPECT_EQ(h.state().lang, Lang::my);
    EXPECT_EQ(language_label(h, l), "English");
    // Under its image, inside the finger's reach: it counts.
    const float x = l.language.x + 100, y = l.language.y + 100;
    h.frame({press(x, y)});
    EXPECT_EQ(h.state().lang, Lang::en);
    EXPECT_EQ(language_label(h, l), kBurmese);  // in the frame of the press
    h.frame({release(x, y)});
    h.frame({press(x, y), release(x, y)});
    EXPECT_EQ(h.state().lang, Lang::my);
    EXPECT_EQ(language_label(h, l), "English");
    EXPECT_EQ(h.langs_chosen, (std::vector<Lang>{Lang::en, Lang::my}));
  }
}

struct CoveredCase {
  const char* name;
  void (*open)(SceneHarness&);
  Lang after_press;
};

// Under the day panel, the dialog or an interstitial the press never reaches the button; the
// picker lies over the grid only, and the buttons beside it answer as Today does.
TEST(LanguageButton, AnOpenOverlayTakesThePressThePickerDoesNot) {
  const CoveredCase cases[] = {
      {"nothing open", [](SceneHarness&) {}, Lang::en},
      {"the day panel",
       [](SceneHarness& h) {
         h.frame({{InputEvent::kRightClick, layout::kLandscape.cell_x(10) + 60,
                   layout::kLandscape.cell_y(10) + 60}});
         ASSERT_TRUE(h.scene->day_panel().is_open());
       },
       Lang::my},
      {"the dialog",
       [](SceneHarness& h) {
         h.app->dialog().open("x");
         h.frame();
       },
       Lang::my},
      {"the picker",
       [](SceneHarness& h) {
         h.scene->hundred_year_button().toggle_picker();
         h.frame();
         ASSERT_EQ(h.state().YY100, 0);
       },
       Lang::en},
  };
  for (const CoveredCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    c.open(h);
    const Spot at = layout::kLandscape.language;
    h.frame({press(at.x + 100, at.y + 30), release(at.x + 100, at.y + 30)});
    EXPECT_EQ(h.state().lang, c.after_press);
    EXPECT_EQ(h.langs_chosen.size(), c.after_press == Lang::en ? 1u : 0u);
  }
}

struct QuitCase {
  const char* name;
  std::vector<int> exit_press_frames;
  bool back_key;
  int quit_frame;  // -1: does not quit
};

TEST(Quitting, ExitCountdownAndTheBackKey) {
  const QuitCase cases[] = {
      {"one press quits in the next frame", {2}, false, 3},
      {"a second press the frame after restarts the countdown", {2, 3}, false, 4},
      {"the back key quits in the frame it is seen", {}, true, 2},
      {"nothing pressed", {}, false, -1},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness h;
    int quit_frame = -1;
    for (int f = 0; f < 8 && quit_frame < 0; ++f) {
      for (const int p : c.exit_press_frames) {
        if (p == f) {
          h.queue(tap_at(layout::kLandscape.exit.x, layout::kLandscape.exit.y));
          h.queue(release(layout::kLandscape.exit.x + 100, layout::kLandscape.exit.y + 30));
        }
      }
      if (c.back_key && f == 2) h.queue(back_down());
      h.frame();
      if (h.system.quit_calls > 0) quit_frame = f;
    }
    EXPECT_EQ(quit_frame, c.quit_frame);
  }
}

// A tap shorter than a frame still reaches the next update.
TEST(Quitting, TheBackKeyReleasedWithinAFrameStillQuits) {
  SceneHarness h;
  h.frame();
  h.frame({back_down(), back_up()});
  EXPECT_EQ(h.system.quit_calls, 1);
}

TEST(Quitting, TheBackKeyCountsOnceForTheFrameOfItsPress) {
  SceneHarness h;
  h.frame({back_down(), back_up()});
  const int after_press = h.system.quit_calls;
  h.frames(3);
  EXPECT_EQ(after_press, 1);
  EXPECT_EQ(h.system.quit_calls, 1);  // the latch clears after one update
}

class PickerTest : public ::testing::Test {
 public:
  void open() {
    h.frame({tap_at(layout::kLandscape.hundred_years.x, layout::kLandscape.hundred_years.y),
             release(layout::kLandscape.hundred_years.x + 100,
                     layout::kLandscape.hundred_years.y + 30)});
  }
  // The centre of a picker button at its offset, while shown.
  void step(float offset, float y) { h.frame({press(offset, y), release(offset, y)}); }
  void back_ten() { step(160, layout::kLandscape.picker[PickerElement::kYearCaption].y); }
  void back_one() { step(320, layout::kLandscape.picker[PickerElement::kYearCaption].y); }
  void prev_month() { step(320, layout::kLandscape.picker[PickerElement::kMonthCaption].y); }
  void next_month() { step(1440, layout::kLandscape.picker[PickerElement::kMonthCaption].y); }
  void forward_one() { step(1440, layout::kLandscape.picker[PickerElement::kYearCaption].y); }
  void forward_ten() { step(1600, layout::kLandscape.picker[PickerElement::kYearCaption].y); }
  void ok() { step(880, layout::kLandscape.picker[PickerElement::kOk].y); }
  // The Myanmar-date mode: its switch, its day row and its OK further down.
  void switch_mode() { step(880, layout::kLandscape.picker[PickerElement::kModeSwitch].y + 40); }
  void prev_day() { step(320, layout::kLandscape.picker[PickerElement::kDayCaption].y); }
  void next_day() { step(1440, layout::kLandscape.picker[PickerElement::kDayCaption].y); }
  void myanmar_ok() { step(880, layout::kLandscape.picker_myanmar_ok_y); }
  std::string text_at(float x, float y) {
    const auto calls = h.canvas.texts_at(x, y);
    return calls.empty() ? std::string() : std::string(h.canvas.text(calls[0]));
  }
  void at(int year, int month) {
    h.state().D_Year = year;
    h.state().D_Month = month;
  }

  SceneHarness h;
};

TEST_F(PickerTest, HiddenAtStartAndOpenedByItsButton) {
  h.frame();
  EXPECT_EQ(h.state().YY100, 3000);
  forward_one();  // nothing there while hidden
  EXPECT_EQ(h.state().D_Year, 2020);
  open();
  EXPECT_EQ(h.state().YY100, 0);
  EXPECT_EQ(h.state().AD_Load, 0);
  EXPECT_EQ(h.scene->hundred_year_button().i, 899);
}

struct StepCase {
  const char* name;
  int year, month;
  void (PickerTest::*step)();
  int want_year, want_month;
};

TEST_F(PickerTest, StepRulesAtBothBounds) {
  const StepCase cases[] = {
      {"back ten to the first year", 1587, 5, &PickerTest::back_ten, 1583, 5},
      {"back ten", 2040, 5, &PickerTest::back_ten, 2030, 5},
      {"back one at the first year", 1583, 5, &PickerTest::back_one, 1583, 5},
      {"back one above the range", 2150, 5, &PickerTest::back_one, 2149, 5},
      {"back ten above the range", 2150, 5, &PickerTest::back_ten, 2140, 5},
      {"forward one", 2020, 5, &PickerTest::forward_one, 2021, 5},
      {"forward one at the last year", 2138, 5, &PickerTest::forward_one, 2138, 5},
      {"forward ten to the last year", 2133, 5, &PickerTest::forward_ten, 2138, 5},
      {"forward ten at the last year stays", 2138, 5, &PickerTest::forward_ten, 2138, 5},
      {"forward ten above the range", 2150, 5, &PickerTest::forward_ten, 2138, 5},
      {"forward one above the range", 2150, 5, &PickerTest::forward_one, 2138, 5},
      {"previous month wraps in the year", 2020, 1, &PickerTest::prev_month, 2020, 12},
      {"next month wraps in the year", 2020, 12, &PickerTest::next_month, 2020, 1},
  };
  open();
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    at(c.year, c.month);
    (this->*c.step)();
    EXPECT_EQ(h.state().D_Year, c.want_year);
    EXPECT_EQ(h.state().D_Month, c.want_month);
    EXPECT_EQ(h.state().AD_Load, 0);
  }
}

TEST_F(PickerTest, ClosesNineHundredFramesAfterItsButtonWhateverElseIsPressed) {
  open();  // frame 0 of the countdown
  for (int f = 1; f < 900; ++f) {
    if (f % 100 == 0) {
      next_month();
    } else {
      h.frame();
    }
    ASSERT_EQ(h.state().YY100, 0) << f;
  }
  h.frame();
  EXPECT_EQ(h.state().YY100, 3000);
  EXPECT_EQ(h.ads.calls.size(), 3u);  // the time-out asked for no ad
}

TEST_F(PickerTest, OkAndTheButtonCloseAndAskForAnAd) {
  open();
  ok();
  EXPECT_EQ(h.state().YY100, 3000);
  EXPECT_EQ(h.ads.calls.back(), "load_interstitial");
  const std::size_t calls = h.ads.calls.size();
  open();
  EXPECT_EQ(h.ads.calls.size(), calls);  // opening asks for nothing
  open();                                // the same button closes
  EXPECT_EQ(h.state().YY100, 3000);
  EXPECT_EQ(h.ads.calls.back(), "load_interstitial");
  EXPECT_EQ(h.scene->hundred_year_button().i, 899);
  h.frames(1000);
  EXPECT_EQ(h.state().YY100, 3000);
}

TEST_F(PickerTest, CaptionsForTheYearsTheyKnow) {
  open();
  const auto caption_at = [&](float y) {
    const auto calls = h.canvas.texts_at(880, y - 30);
    return calls.empty() ? std::string() : std::string(h.canvas.text(calls[0]));
  };
  at(2021, 9);
  h.frame();
  const std::string year = caption_at(layout::kLandscape.picker[PickerElement::kYearCaption].y);
  EXPECT_EQ(year, "\tခရစ္ႏွစ္ -\t2021\t  ( ျမန္မာ သကၠရစ္ -\t1382\t _ \t1383\t)\t");
  const char* const month_names[] = {
      "ဇန္န၀ါရီလ", "ေဖေဖာ္၀ါရီလ", "မတ္လ",    "ဧၿပီလ",     "ေမလ",    "ဇြန္လ",
      "ဇူလွိဳင္လ",    "ၾသဂုတ္လ",     "စက္တင္ဘာ", "ေအာက္တိုဘာလ", "ႏို၀င္ဘာလ", "ဒီဇင္ဘာလ",
  };
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    at(2021, m);
    h.frame();
    EXPECT_EQ(caption_at(layout::kLandscape.picker[PickerElement::kMonthCaption].y),
              "\t" + std::string(month_names[m - 1]) + "\t");
  }
  for (const auto& [y, shown] :
       {std::pair{1583, true}, {2139, true}, {2140, false}, {1582, false}}) {
    at(y, 9);
    h.frame();
    EXPECT_EQ(!caption_at(layout::kLandscape.picker[PickerElement::kYearCaption].y).empty(), shown)
        << y;
    EXPECT_FALSE(caption_at(layout::kLandscape.picker[PickerElement::kMonthCaption].y).empty());
  }
}

// The captions of the Myanmar-date mode, from the texts they are made of.
std::string tabbed(std::string_view s) {
  return "\t" + std::string(s) + "\t";
}
std::string era_caption(int era) {
  const std::string_view words = control_texts::kMyanmarEra;
  return "\t" + std::string(words.substr(words.find("( ") + 2)) + "\t" + std::to_string(era) + "\t";
}
std::string_view without_separator(std::string_view s) {
  return s.substr(std::string_view("\u104A").size());
}

// The Myanmar-date mode, as a user goes through it: switch, step the Era year, the month
// and the day, OK; the grid then shows that month with the day's panel open.
TEST_F(PickerTest, MyanmarDateModeGoesToTheDayAndOpensItsPanel) {
  open();
  switch_mode();  // starts at 1 April 2020: Tagu waxing 9, Era 1381
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kYearCaption].y - 30),
            era_caption(1381));
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kMonthCaption].y - 30),
            tabbed(kMyanmarMonthName[1]));
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kDayCaption].y - 30),
            tabbed(std::string(without_separator(calendar_texts::kWaxing)) + "\u1049"));
  EXPECT_EQ(text_at(880, layout::kLandscape.picker_day_found_y), "2020-04-01");
  EXPECT_EQ(h.state().D_Year, 2020);  // the displayed month stays until OK

  back_ten();                              // Era 1371
  next_month();                            // Kason
  for (int k = 0; k < 6; ++k) next_day();  // waxing 15: the full moon
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kDayCaption].y - 30),
            tabbed(without_separator(calendar_texts::kFullMoon)));
  EXPECT_EQ(text_at(880, layout::kLandscape.picker_day_found_y), "2009-05-08");
  EXPECT_EQ(h.state().D_Month, 4);

  myanmar_ok();
  EXPECT_EQ(h.state().YY100, 3000);
  EXPECT_EQ(h.state().D_Year, 2009);
  EXPECT_EQ(h.state().D_Month, 5);
  ASSERT_TRUE(h.scene->day_panel().is_open());
  EXPECT_EQ(h.scene->day_panel().content().day, 8);
  EXPECT_EQ(h.scene->day_panel().content().month, 5);
  EXPECT_EQ(h.ads.calls.back(), "load_interstitial");
}

TEST_F(PickerTest, MyanmarDateModeStepsWithinItsRangeAndSaysWhatDoesNotExist) {
  open();
  switch_mode();
  for (int k = 0; k < 50; ++k) forward_ten();
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kYearCaption].y - 30),
            era_caption(1500));
  for (int k = 0; k < 60; ++k) back_ten();
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kYearCaption].y - 30),
            era_caption(944));
  forward_one();  // 945
  // Tagu, Kason, Nayon, Waso, First Waso: 945 is a common year.
  for (int k = 0; k < 4; ++k) next_month();
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kMonthCaption].y - 30),
            tabbed(kMyanmarMonthName[13]));
  EXPECT_EQ(text_at(880, layout::kLandscape.picker_day_found_y),
            "Myanmar Era 945 has no First Waso (a common year)");
  myanmar_ok();  // nothing to go to: the picker stays
  EXPECT_EQ(h.state().YY100, 0);
  EXPECT_EQ(h.state().D_Year, 2020);
  EXPECT_FALSE(h.scene->day_panel().is_open());

  for (int k = 0; k < 9; ++k) prev_day();  // from waxing 9 down to 1, and round to the new moon
  EXPECT_EQ(text_at(880, layout::kLandscape.picker[PickerElement::kDayCaption].y - 30),
            tabbed(without_separator(calendar_texts::kNewMoon)));

  switch_mode();  // back to the Gregorian month: the day row goes
  EXPECT_TRUE(text_at(880, layout::kLandscape.picker[PickerElement::kDayCaption].y - 30).empty());
  forward_one();
  EXPECT_EQ(h.state().D_Year, 2021);
}

}  // namespace
}  // namespace myancal
