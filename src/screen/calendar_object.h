#pragma once

#include "month/calendar_month.h"
#include "screen/screen_object.h"

namespace myancal {

// A press held this many updates (half a second) within layout::kHoldTolerance screen px of
// where it began opens the day under it.
inline constexpr int kHoldFrames = 30;

// The calendar: builds the displayed month every update, draws the whole calendar screen
// but the buttons, and carries the swipe, whose press region is its own invisible image.
class CalendarObject final : public ScreenObject {
 public:
  explicit CalendarObject(ScreenContext& ctx);

  // Once, after every object is created: the calendar face of the current month.
  void start_up();

  void update() override;
  // The month layer (what changes only with the month, the page or the day: header, cells,
  // weekday row), the end of the canvas's cached layer, then the clock.
  void draw(Canvas& canvas) override;
  void press(float x, float y) override;
  void release(float x, float y) override;
  // The drag ends at rest without a step, and the press is no hold.
  void cancel() override;
  Rect bounds() const override { return image_rect(Image::calendar_region, x, y); }

  const CalendarMonth& month() const { return month_; }
  // The days over the rule holidays from now on; they outlive the object.
  void set_holidays(const HolidayDays& days) { month_.holidays = &days; }

  // The cell that a press has been held still on for kHoldFrames updates, once; -1 when none.
  int take_held_cell();

  // Position and drag state, named as the swipe rules name them.
  float x = 0;
  float y = 0;
  int press_ = 0;
  float xx = 0;
  float yy = 0;

 private:
  void swipe_step();
  void track_hold();
  void end_drag();
  void draw_month_layer(Canvas& canvas) const;
  void draw_clock(Canvas& canvas) const;
  void draw_header(Canvas& canvas) const;
  void draw_calendar_face(Canvas& canvas, int i, float X, float Y) const;
  void draw_omen_face(Canvas& canvas, int i, float X, float Y) const;
  void draw_narrow_cell(Canvas& canvas, int i, float X, float Y) const;
  void draw_list(Canvas& canvas) const;
  int grid_rows() const;
  // A line of the upright list: its day (0: none), text and colour, the days an omen line
  // gathers, and a second day and text in the right half.
  struct ListLine {
    int day;
    std::string_view text;
    Rgb colour;
    std::string_view days;
    int day2 = 0;
    std::string_view text2 = {};
  };
  template <typename Visit>
  void for_each_list_line(Visit&& visit, std::string_view days_gap = "  ") const;

  ScreenContext& ctx_;
  CalendarMonth month_;

  // The press that may become a hold: where it began, in which month, and for how many
  // updates it has stayed within the tolerance; -1 once it cannot become one. Where the
  // calendar stood then, for the swipe's distances.
  float press_x_ = 0;
  float press_y_ = 0;
  float drag_x_ = 0;
  float drag_y_ = 0;
  int press_year_ = 0;
  int press_month_ = 0;
  int hold_frames_ = -1;
  int held_cell_ = -1;
};

// One month or one year forward (+1) or back (-1), as a swipe steps: a month carries into the
// year, and neither goes past January of the first or December of the last year of the table.
void step_month(SharedState& s, int delta);
void step_year(SharedState& s, int delta);

}  // namespace myancal
