/*
 * Turns one cell of the month grid into a panel of ready texts, then draws that panel and handles
 * presses on it. Opening or relabelling runs gather_day, which fills DayPanelContent from the
 * grid, the calendar functions and the language table; draw only reads that content. Line fitting
 * waits for the first draw, because measuring needs a canvas, and flags record that it is done. A
 * press is only noted, and the release decides whether the panel closes or the calendar file is
 * requested. That request is a stored year which the caller collects, and the caller hands the
 * outcome back as a text for the panel.
 */
#include "screen/day_panel.h"

#include <utility>

#include "month/astrological_days.h"
#include "month/calendar_month.h"
#include "month/era_years.h"
#include "month/holidays.h"
#include "month/myanmar_new_year.h"
#include "month/texts.h"
#include "platform/images.h"
#include "screen/layout.h"
#include "screen/text_font.h"

namespace myancal {
namespace {

// The empty first entry lets months 1 to 12 index the table directly.
constexpr std::array<std::string_view, 13> kMonthName = {
    "",     "January", "February",  "March",   "April",    "May",      "June",
    "July", "August",  "September", "October", "November", "December",
};

constexpr Rgb kInk = 0x202020;
constexpr Rgb kTitle = 0xFFFFFF;
constexpr Rgb kEve = 0x8A4B00;
constexpr Rgb kButton = 0x1565C0;  // as the dialog's button
constexpr Rgb kSaved = 0x1B5E20;

// From the box's top left corner; the second column's is the layout's.
constexpr float kLeftColumn = 40;
constexpr float kFirstLine = 140;
constexpr float kLinePitch = 52;

// The save result: lines of the left column, stacked upward from above the buttons, so it
// stays clear of the right column's astrological days.
constexpr float kResultLinePitch = 30;
constexpr std::string_view kCut = "...";

// Pads to two digits, so minute 5 becomes "05", and returns the same text so that calls can be
// chained.
template <std::size_t N>
FixedText<N>& two_digits(FixedText<N>& t, int v) {
  if (v < 10) t.append("0");
  return t.append_number(v);
}

// "13 April 2020  23:34"
template <std::size_t N>
void append_moment(FixedText<N>& t, const MmtMinute& m) {
  t.append_number(m.date.day)
      .append(" ")
      .append(kMonthName[static_cast<std::size_t>(m.date.month)])
      .append(" ")
      .append_number(m.date.year)
      .append("  ");
  two_digits(t, m.hour).append(":");
  two_digits(t, m.minute);
}

std::string_view without_leading_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// In UTF-8 the bytes after a character's first have 10 as their top two bits. Cutting in front of
// such a byte would split a character, so the cuts below are moved off them.
bool continues_character(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Offset i of s moved forward, or back, to the start of a character.
std::size_t forward_to_character(std::string_view s, std::size_t i) {
  while (i < s.size() && continues_character(s[i])) ++i;
  return i;
}
// An offset equal to the size stays put, because the end of the text is already a valid cut.
std::size_t back_to_character(std::string_view s, std::size_t i) {
  while (i > 0 && i < s.size() && continues_character(s[i])) --i;
  return i;
}

// The smallest i in [0, n] for which fits(i) holds, fits being false and then true along i;
// fits(n) holds.
template <class Fits>
std::size_t first_fitting(std::size_t n, Fits fits) {
  // Everything below lo is known not to fit, and hi is known to fit. With n = 8 and 5 as the
  // smallest fit, mid 4 fails (lo = 5), mid 6 fits (hi = 6), mid 5 fits (hi = 5), and 5 is
  // returned. fits(n) is never called, which is why the caller must guarantee it.
  std::size_t lo = 0, hi = n;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

float result_width(Canvas& canvas, std::string_view s) {
  return canvas.measure_text(Font::font_GB, s);
}

// Where the longest tail of `s` that fits `width` starts: after a '/' or a space where one
// fits, else at any character.
std::size_t fitting_tail_start(Canvas& canvas, std::string_view s, float width) {
  // The scan runs from the front, so the first separator whose tail fits also gives the longest
  // such tail.
  for (std::size_t i = 1; i < s.size(); ++i) {
    if ((s[i - 1] == '/' || s[i - 1] == ' ') && result_width(canvas, s.substr(i)) <= width) {
      return i;
    }
  }
  // A later start gives a shorter tail, which is the false-then-true order the search needs. At k
  // = s.size() the tail is empty, so an answer exists even when not one character fits.
  const std::size_t i = first_fitting(s.size(), [&](std::size_t k) {
    return result_width(canvas, s.substr(forward_to_character(s, k))) <= width;
  });
  // The search counts bytes and may stop inside a character, so its answer gets the same
  // adjustment as the offsets it tested.
  return forward_to_character(s, i);
}

// The length of the longest head of `s` that fits `width`.
std::size_t fitting_head_length(Canvas& canvas, std::string_view s, float width) {
  // Here k counts the bytes dropped from the end, so the smallest k that fits leaves the longest
  // head.
  const std::size_t i = first_fitting(s.size(), [&](std::size_t k) {
    return result_width(canvas, s.substr(0, back_to_character(s, s.size() - k))) <= width;
  });
  return back_to_character(s, s.size() - i);
}

}  // namespace

void gather_day(DayPanelContent& c, const MonthGrid& g, int cell, int year, int month, int day) {
  gather_day(c, g, cell, year, month, day, kBurmeseTexts);
}

void gather_day(DayPanelContent& c, const MonthGrid& g, int cell, int year, int month, int day,
                const LanguageTexts& t) {
  // The texts are appended to and the counts run upward from here, so content left from an earlier
  // day would be added to instead of replaced.
  c = DayPanelContent{};
  const auto u = static_cast<std::size_t>(cell);
  // The grid has seven cells to a row, so the remainder is the column: cell 16 lies in column 2.
  const int weekday = cell % 7;
  c.year = year;
  c.month = month;
  c.day = day;
  c.title.append(t.weekday[static_cast<std::size_t>(weekday)])
      .append("  ")
      .append_number(day)
      .append(" ")
      .append(kMonthName[static_cast<std::size_t>(month)])
      .append(" ")
      .append_number(year);
  c.birth_sign = g.D_Birth_Text[u];

  const auto myanmar = myanmar_day(year, month, day);
  // Both sources must know the day. Otherwise the early return leaves the title, the birth sign
  // and the uncovered-years text, with the calendar file button off. Past that return, myanmar can
  // be dereferenced.
  c.has_myanmar = myanmar.has_value() && g.MM[u] != 0;
  if (!c.has_myanmar) {
    c.myanmar_date.append(t.uncovered_years);
    return;
  }

  const int md = g.MD[u];
  c.myanmar_date.append(t.month_name[static_cast<std::size_t>(g.MM[u])]);
  // Days 15 and 30 are named by their moon and take no number. The others take the waxing or
  // waning word, split at 15, followed by the grid's own day text.
  if (md == 15 || md == 30) {
    c.myanmar_date.append(md == 15 ? t.after_month_full_moon : t.after_month_new_moon);
  } else {
    c.myanmar_date.append(md < 15 ? t.after_month_waxing : t.after_month_waning).append(g.MDe[u]);
  }
  const int era = myanmar_era_year(year, month, day);
  c.years.append(without_leading_blanks(t.era_label))
      .append(" ")
      .append_number(era)
      .append("     ")
      .append(t.sasana_label)
      .append(" ")
      .append_number(sasana_of(era));

  const DayMarks marks = day_marks(myanmar->day(), myanmar->month_length, myanmar->mm, weekday);
  c.sabbath = t.sabbath[static_cast<std::size_t>(marks.sabbath)];
  c.sabbath_colour = marks.sabbath == Sabbath::kSabbath ? layout::kHoliday : kEve;
  // Marks are taken in enum order and packed without gaps, the count serving as the next free
  // index.
  for (int d = 0; d < kAstrologicalDayCount; ++d) {
    if (!marks.has(static_cast<AstrologicalDay>(d))) continue;
    c.astrological_days[static_cast<std::size_t>(c.astrological_day_count++)] =
        t.astrological_day[static_cast<std::size_t>(d)];
  }

  // The order matters: a holiday's place here is also its bit in Estimated, bit 0 for HD up to bit
  // 2 for HD3.
  const std::pair<std::string_view, Rgb> holidays[] = {
      {g.HD[u], layout::kHoliday}, {g.HD2[u], kBlue}, {g.HD3[u], kBlack}};
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const auto& [text, colour] = holidays[slot];
    if (text.empty()) continue;
    const auto k = static_cast<std::size_t>(c.holiday_count++);
    c.holidays[k] = text;
    c.holiday_colours[k] = colour;
    // The bit is chosen by slot and not by k, since empty texts are skipped. With HD empty, HD2
    // filled and Estimated 2, HD2 lands at k = 0, yet its bit is found by 2 >> 1 & 1 = 1.
    c.holiday_estimated[k] = (g.Estimated[u] >> slot & 1) != 0;
    c.holiday_lines[k].append(text);
    if (c.holiday_estimated[k]) c.holiday_lines[k].append(t.estimated);
  }
  // On other days both texts stay empty, and draw tests akya to leave out the two lines.
  if (is_thingyan_day(year, month, day)) {
    const ThingyanMoments moments = thingyan_moments(year);
    append_moment(c.akya.append(t.akya).append("  "), moments.akya);
    append_moment(c.atat.append(t.atat).append("  "), moments.atat);
  }
  c.omen = g.GB[u];
  c.omen_colour = g.DB_C[u];
  c.naga_head = g.DGH[u];

  c.has_calendar_file = is_holiday_year(year);
  if (c.has_calendar_file) {
    c.calendar_file_label.append(t.calendar_file_prefix)
        .append_number(year)
        .append(t.calendar_file_suffix);
  }
}

Rect DayPanel::box(const Layout& l) {
  // The width shrinks to a narrower canvas, and the buttons follow because they are placed from
  // this box. The height remains the image's.
  const ImageInfo& info = image_info(Image::day_panel);
  const auto w = static_cast<float>(info.frame_width);
  return {l.day_panel.x, l.day_panel.y, w < l.width ? w : l.width,
          static_cast<float>(info.frame_height)};
}

Rect DayPanel::close_rect(const Layout& l) {
  const Rect b = box(l);
  return image_rect(Image::button, b.x + b.w - 240, b.y + b.h - 90);
}

Rect DayPanel::calendar_file_rect(const Layout& l) {
  const Rect b = box(l);
  return image_rect(Image::wide_button, b.x + 40, b.y + b.h - 100);
}

Rect DayPanel::close_hit(const Layout& l) {
  return l.day_panel_close_reach.around(close_rect(l));
}

Rect DayPanel::calendar_file_hit(const Layout& l) {
  return l.calendar_file_reach.around(calendar_file_rect(l));
}

// Run at each press and release, because set_layout may have changed the layout since the last
// one.
void DayPanel::place_buttons() {
  close_.place(close_hit(*layout_));
  calendar_file_.place(calendar_file_hit(*layout_));
}

void DayPanel::controls(ControlList& out) const {
  if (!open_) return;
  out.add(control_names::kClose, close_hit(*layout_));
  if (content_.has_calendar_file)
    out.add(control_names::kCalendarFile, calendar_file_hit(*layout_));
}

void DayPanel::open(const MonthGrid& grid, int cell, int year, int month) {
  open(grid, cell, year, month, kBurmeseTexts);
}

void DayPanel::open(const MonthGrid& grid, int cell, int year, int month, const LanguageTexts& t) {
  // Both checks come before any state changes, so a refused call leaves an already open panel as
  // it was. A day number of 0 marks an empty cell.
  if (cell < 0 || cell >= kGridCells) return;
  const int day = grid.ED[static_cast<std::size_t>(cell)];
  if (day == 0) return;
  // Only the address is kept and draw reads through it, so the language table must outlive its use
  // here.
  texts_ = &t;
  holidays_fitted_ = false;
  gather_day(content_, grid, cell, year, month, day, t);
  open_ = true;
  pressed_outside_ = false;
  close_.reset();
  calendar_file_.reset();
  // A request from the previous day that nobody has taken yet is dropped along with its result
  // text.
  calendar_file_request_ = 0;
  result_.clear();
}

void DayPanel::relabel(const MonthGrid& grid, int cell, const LanguageTexts& t) {
  // The cell must still hold the day being shown. Only the day number is compared, so the caller
  // has to pass a grid of the same month; year and month are carried over from the content.
  if (!open_ || cell < 0 || cell >= kGridCells ||
      grid.ED[static_cast<std::size_t>(cell)] != content_.day) {
    return;
  }
  texts_ = &t;
  holidays_fitted_ = false;
  gather_day(content_, grid, cell, content_.year, content_.month, content_.day, t);
}

// An untaken file request is lost here. The result text stays stored, and the next open clears it.
void DayPanel::close() {
  open_ = false;
  pressed_outside_ = false;
  close_.reset();
  calendar_file_.reset();
  calendar_file_request_ = 0;
}

// Forgets a press in progress but keeps the panel open and any file request pending.
void DayPanel::cancel() {
  pressed_outside_ = false;
  close_.reset();
  calendar_file_.reset();
}

void DayPanel::press(float x, float y) {
  place_buttons();
  close_.press(x, y);
  if (content_.has_calendar_file) calendar_file_.press(x, y);
  pressed_outside_ = !box(*layout_).contains(x, y);
}

// A release that follows no press of its own (the lift of the touch that opened the
// panel) does nothing.
void DayPanel::release(float x, float y) {
  place_buttons();
  // Press and release must both fall outside, so a drag off the panel's edge does not close it.
  const bool outside = pressed_outside_ && !box(*layout_).contains(x, y);
  pressed_outside_ = false;
  // close_.release stands first so that it runs even when the release was outside. The file button
  // is not asked in that case, as close() resets it.
  if (close_.release(x, y) || outside) {
    close();
  } else if (calendar_file_.release(x, y)) {
    calendar_file_request_ = content_.year;
  }
}

// Reading clears the request, so one press of the button yields one file.
int DayPanel::take_calendar_file_request() {
  const int year = calendar_file_request_;
  calendar_file_request_ = 0;
  return year;
}

void DayPanel::set_calendar_file_result(std::string_view text, bool ok) {
  result_.clear();
  if (text.size() <= kResultCapacity) {
    result_.append(text);
  } else {
    // Too long to keep: the middle goes, so the file name or the reason at the end stays.
    const std::size_t head = back_to_character(text, kResultCapacity / 2);
    const std::size_t tail =
        forward_to_character(text, text.size() - (kResultCapacity - head - kCut.size()));
    result_.append(text.substr(0, head)).append(kCut).append(text.substr(tail));
  }
  result_ok_ = ok;
  result_fitted_ = false;
}

// Filled from the end, so the last lines hold the tail (the file name, the reason) whole;
// a head that still does not fit the first line is cut there, with a mark.
void DayPanel::fit_result(Canvas& canvas) {
  const float column_w = layout_->day_panel_column2 - kLeftColumn - 40;
  std::array<std::string_view, kResultLines> backward{};
  std::size_t n = 0;
  std::string_view rest = result_.view();
  // One line is held back for whatever remains at the front, so with three lines at most two tails
  // are split off.
  while (n + 1 < kResultLines && result_width(canvas, rest) > column_w) {
    const std::size_t start = fitting_tail_start(canvas, rest, column_w);
    // A start at either end would leave the rest unshortened or add an empty line, so splitting
    // stops there.
    if (start == 0 || start == rest.size()) break;
    backward[n++] = rest.substr(start);
    rest = rest.substr(0, start);
  }
  if (result_width(canvas, rest) > column_w) {
    const float room = column_w - result_width(canvas, kCut);
    // The shortened head needs a buffer of its own that lasts between draws, because the stored
    // lines are only views.
    result_head_.clear();
    result_head_.append(rest.substr(0, fitting_head_length(canvas, rest, room))).append(kCut);
    rest = result_head_.view();
  }
  backward[n++] = rest;
  result_line_count_ = static_cast<int>(n);
  for (std::size_t k = 0; k < n; ++k) result_lines_[k] = backward[n - 1 - k];
  result_fitted_ = true;
}

void DayPanel::draw(Canvas& canvas) {
  const DayPanelContent& c = content_;
  const Rect b = box(*layout_);
  const float left_x = b.x + kLeftColumn;
  canvas.draw_image(Image::panel, 0, 0, 0, layout_->cover_scale(), 0x000000, 0.55f);
  // Centred on the box: a canvas narrower than the image cuts its sides off.
  const float image_w = static_cast<float>(image_info(Image::day_panel).frame_width);
  canvas.draw_image(Image::day_panel, 0, b.x + (b.w - image_w) / 2, b.y, 1, 0xFFFFFF, 1);
  canvas.draw_text(Font::font0, c.title.view(), b.x + 40, b.y + 24, kTitle, 1, Align::left);

  const LanguageTexts& t = *texts_;
  const auto font = [&](Font role, std::string_view text) { return text_font(t, role, text); };
  float y = b.y + kFirstLine;
  const auto left = [&](std::string_view text, Rgb colour) {
    canvas.draw_text(font(Font::font_M_Month, text), text, left_x, y, colour, 1, Align::left);
    y += kLinePitch;
  };
  left(c.myanmar_date.view(), kInk);
  if (c.has_myanmar) {
    left(c.years.view(), kInk);
    if (!c.sabbath.empty()) left(c.sabbath, c.sabbath_colour);
    y += kLinePitch / 2;
    // Only estimated holidays are measured, since the others have no mark to move to a second
    // line.
    if (!holidays_fitted_) {
      const float column_w = layout_->day_panel_column2 - kLeftColumn - 20;
      for (std::size_t k = 0; k < mark_below_.size(); ++k) {
        const std::string_view line = c.holiday_lines[k].view();
        mark_below_[k] = c.holiday_estimated[k] &&
                         canvas.measure_text(font(Font::font_M_Month, line), line) > column_w;
      }
      holidays_fitted_ = true;
    }
    for (int k = 0; k < c.holiday_count; ++k) {
      const auto u = static_cast<std::size_t>(k);
      if (mark_below_[u]) {
        left(c.holidays[u], c.holiday_colours[u]);
        left(without_leading_blanks(t.estimated), c.holiday_colours[u]);
      } else {
        left(c.holiday_lines[u].view(), c.holiday_colours[u]);
      }
    }
    if (!c.akya.empty()) {
      left(c.akya.view(), kInk);
      left(c.atat.view(), kInk);
    }
  }

  // The right column starts again at the height of the left one.
  y = b.y + kFirstLine;
  const auto right = [&](std::string_view text, Rgb colour) {
    canvas.draw_text(font(Font::font_M_Month, text), text, b.x + layout_->day_panel_column2, y,
                     colour, 1, Align::left);
    y += kLinePitch;
  };
  right(c.birth_sign, kInk);
  if (c.has_myanmar) {
    if (!c.omen.empty()) right(c.omen, c.omen_colour);
    right(c.naga_head, kInk);
    y += kLinePitch / 2;
    for (int k = 0; k < c.astrological_day_count; ++k) {
      right(c.astrological_days[static_cast<std::size_t>(k)], kInk);
    }
  }

  if (!result_.empty()) {
    if (!result_fitted_) fit_result(canvas);
    for (int k = 0; k < result_line_count_; ++k) {
      // The last line keeps its height and earlier ones go above it: three lines stand 210, 180
      // and 150 px above the box's bottom edge.
      const float line_y =
          b.y + b.h - 150 - kResultLinePitch * static_cast<float>(result_line_count_ - 1 - k);
      canvas.draw_text(Font::font_GB, result_lines_[static_cast<std::size_t>(k)], left_x, line_y,
                       result_ok_ ? kSaved : layout::kHoliday, 1, Align::left);
    }
  }
  const Rect close = close_rect(*layout_);
  canvas.draw_image(Image::button, 0, close.x, close.y, 1, kButton, 1);
  canvas.draw_text(font(Font::font_M_Month, t.close), t.close, close.x + close.w / 2, close.y + 7,
                   0xFFFFFF, 1, Align::centre);
  if (c.has_calendar_file) {
    const Rect file = calendar_file_rect(*layout_);
    canvas.draw_image(Image::wide_button, 0, file.x, file.y, 1, kButton, 1);
    canvas.draw_text(font(Font::font_GB, c.calendar_file_label.view()),
                     c.calendar_file_label.view(), file.x + file.w / 2, file.y + 22, 0xFFFFFF, 1,
                     Align::centre);
  }
}

}  // namespace myancal
