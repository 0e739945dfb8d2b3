#pragma once

#include <array>
#include <string_view>

#include "month/fixed_text.h"
#include "month/holiday_days.h"
#include "month/language_texts.h"
#include "month/month_grid.h"
#include "month/texts.h"
#include "platform/canvas.h"
#include "screen/layout.h"
#include "screen/overlay.h"
#include "screen/screen_object.h"

namespace myancal {

// Everything the panel shows of one day, gathered once when it opens: views of constant
// tables and a few texts built in place, so drawing it costs no work and no heap.
struct DayPanelContent {
  int year = 0, month = 0, day = 0;  // Gregorian
  FixedText<64> title;               // weekday, day, month and year
  bool has_myanmar = false;          // the year has Myanmar data
  FixedText<128> myanmar_date;       // month name and day, or the uncovered-years text
  FixedText<96> years;               // Myanmar Era year of the day and Sasana year
  std::string_view sabbath;
  Rgb sabbath_colour = 0;
  std::array<std::string_view, 3> holidays{};  // HD, HD2, HD3, the empty ones left out
  std::array<Rgb, 3> holiday_colours{};
  std::array<bool, 3> holiday_estimated{};  // an estimate, not an announced day
  std::array<FixedText<kMaxHolidayTextBytes + 16>, 3> holiday_lines{};  // as drawn
  int holiday_count = 0;
  FixedText<96> akya;  // on the Thingyan days: when the old year leaves
  FixedText<96> atat;  // and when the new one arrives, Myanmar Standard Time
  std::string_view birth_sign;
  std::string_view omen;
  Rgb omen_colour = 0;
  std::string_view naga_head;
  std::array<std::string_view, 10> astrological_days{};
  int astrological_day_count = 0;
  bool has_calendar_file = false;  // the year's holidays can be saved
  FixedText<48> calendar_file_label;
};

// Fills the content for day `day` of the displayed month from its grid cell `cell`, the
// panel's own words in language `t` (the grid's are the grid's).
void gather_day(DayPanelContent& c, const MonthGrid& grid, int cell, int year, int month, int day,
                const LanguageTexts& t);
void gather_day(DayPanelContent& c, const MonthGrid& grid, int cell, int year, int month, int day);

// The held day: its whole Myanmar date, sabbath and astrological days, over the screen.
// Closes with its Close button, with a press and release both outside it, or by the scene
// (the back key).
class DayPanel final : public Overlay {
 public:
  // Opens on day `cell` of the displayed month, in language `t` (Burmese unless given); an
  // empty cell leaves it closed.
  void open(const MonthGrid& grid, int cell, int year, int month, const LanguageTexts& t);
  void open(const MonthGrid& grid, int cell, int year, int month);
  // The open panel in another language, from the grid built in it; the save result stays.
  void relabel(const MonthGrid& grid, int cell, const LanguageTexts& t);
  const LanguageTexts& texts() const { return *texts_; }
  void close() override;

  bool is_open() const override { return open_; }
  void press(float x, float y) override;
  void release(float x, float y) override;
  void cancel() override;
  void controls(ControlList& out) const override;
  void draw(Canvas& canvas) override;

  const DayPanelContent& content() const { return content_; }

  // The year whose calendar file the button asked for, once; 0 when none.
  int take_calendar_file_request();
  // What became of it, shown on the panel until it closes.
  void set_calendar_file_result(std::string_view text, bool ok);

  // Reads `layout` from now on; it outlives the panel.
  void set_layout(const Layout& layout) { layout_ = &layout; }

  static Rect box(const Layout& layout = layout::kLandscape);
  static Rect close_rect(const Layout& layout = layout::kLandscape);
  static Rect calendar_file_rect(const Layout& layout = layout::kLandscape);
  // Where a press reaches the buttons: around their images.
  static Rect close_hit(const Layout& layout = layout::kLandscape);
  static Rect calendar_file_hit(const Layout& layout = layout::kLandscape);

 private:
  void place_buttons();

  const Layout* layout_ = &layout::kLandscape;
  const LanguageTexts* texts_ = &kBurmeseTexts;
  bool open_ = false;
  bool pressed_outside_ = false;  // a press of this panel's own began outside it
  OverlayButton close_{close_hit()};
  OverlayButton calendar_file_{calendar_file_hit()};
  int calendar_file_request_ = 0;
  void fit_result(Canvas& canvas);

  static constexpr std::size_t kResultCapacity = 320;
  static constexpr int kResultLines = 3;
  FixedText<kResultCapacity> result_;
  bool result_ok_ = false;
  // The result broken into lines that fit the left column, worked out at its first draw;
  // the first line may be a cut copy of the text's head.
  bool result_fitted_ = false;
  // Which holiday lines are too wide for the left column with their estimate mark, which then
  // goes on a line of its own under the text; worked out at the first draw after opening.
  bool holidays_fitted_ = false;
  std::array<bool, 3> mark_below_{};
  int result_line_count_ = 0;
  std::array<std::string_view, kResultLines> result_lines_{};
  FixedText<kResultCapacity> result_head_;
  DayPanelContent content_;
};

}  // namespace myancal
