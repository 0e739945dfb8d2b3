#include "screen/calendar_object.h"

#include <algorithm>
#include <array>

#include "calendar_data/myanmar_calendar.h"
#include "month/civil_date.h"
#include "month/day_omens.h"
#include "screen/layout.h"
#include "screen/text_font.h"

namespace myancal {
namespace {

using namespace layout;

// Cell tint by Myanmar month: odd months lime, even cyan, First Waso green, none black.
constexpr Rgb cell_tint(int mm) {
  if (mm == 0) return 0x000000;
  if (mm == 13) return 0x008000;
  if (mm == 14) return 0x00FFFF;
  return mm % 2 == 1 ? 0x00FF00 : 0x00FFFF;
}

using SmallText = FixedText<64>;

constexpr Rgb kPaper = 0xFCF9F0;  // as the backdrop's paper

void draw_text_at(Canvas& canvas, Font font, std::string_view text, const TextSpot& at,
                  Rgb colour) {
  canvas.draw_text(font, text, at.x, at.y, colour, 1, at.align);
}

// The omen as a cell shows it, perhaps in two lines.
std::string_view omen_in_cell(const LanguageTexts& t, std::string_view omen) {
  for (std::size_t k = 0; k < t.omen.size(); ++k) {
    if (t.omen[k] == omen) return t.omen_in_cell[k];
  }
  return omen;
}

// Each line of a text under the one before, `pitch` apart.
void draw_lines(Canvas& canvas, const LanguageTexts& t, Font role, std::string_view text, float x,
                float y, float pitch, Rgb colour) {
  while (true) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    canvas.draw_text(text_font(t, role, line), line, x, y, colour, 1, Align::left);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
    y += pitch;
  }
}

std::string_view without_trailing_blanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

CalendarObject::CalendarObject(ScreenContext& ctx)
    : x(0), y(ctx.layout->calendar_start_y), ctx_(ctx) {
  show_current_month(ctx_);
}

void CalendarObject::start_up() {
  ctx_.state.Page = 0;
  show_current_month(ctx_);
}

void CalendarObject::update() {
  SharedState& s = ctx_.state;
  const bool keep_awake = update_calendar_month(
      month_, s.D_Year, s.D_Month, floor_div(ctx_.clock.now_utc_ms(), 1000), shown_texts(s));
  if (keep_awake) ctx_.system.keep_awake();
  swipe_step();
  track_hold();
}

void CalendarObject::press(float px, float py) {
  yy = y - py;
  xx = x - px;
  press_ = 1;
  press_x_ = px;
  press_y_ = py;
  drag_x_ = x;
  drag_y_ = y;
  press_year_ = ctx_.state.D_Year;
  press_month_ = ctx_.state.D_Month;
  hold_frames_ = ctx_.state.YY100 == kPickerHidden ? 0 : -1;
}

void CalendarObject::release(float, float) {
  x = 0;
  y = ctx_.layout->org_y;
  press_ = 0;
}

void CalendarObject::cancel() {
  release(x, y);
  hold_frames_ = -1;
  held_cell_ = -1;
}

// After the swipe step: a drag that stepped has ended, and one that moved is no hold. Nor is
// a press while the picker is up or after the month changed under it.
void CalendarObject::track_hold() {
  if (press_ != 1 || hold_frames_ < 0) return;
  const SharedState& s = ctx_.state;
  const Pointer& p = ctx_.pointer;
  const float dx = p.x - press_x_;
  const float dy = p.y - press_y_;
  const float radius = kHoldTolerance * ctx_.canvas_px_per_screen_px;
  if (dx * dx + dy * dy > radius * radius || s.YY100 != kPickerHidden || s.D_Year != press_year_ ||
      s.D_Month != press_month_) {
    hold_frames_ = -1;
  } else if (++hold_frames_ == kHoldFrames) {
    held_cell_ = ctx_.layout->cell_at(press_x_, press_y_);
    hold_frames_ = -1;
  }
}

int CalendarObject::take_held_cell() {
  const int cell = held_cell_;
  held_cell_ = -1;
  return cell;
}

void CalendarObject::end_drag() {
  month_.Generate = 1;
  press_ = 0;
  x = 0;
  y = ctx_.layout->org_y;
}

// After the update has built the grid: one step at most, the first threshold crossed wins.
// The calendar follows the pointer; the thresholds are on where it would stand had the finger
// moved as far on the reference phone, so a swipe is as long on every screen.
void CalendarObject::swipe_step() {
  if (press_ != 1) return;
  SharedState& s = ctx_.state;
  const Pointer& p = ctx_.pointer;
  const float rest_y = ctx_.layout->org_y;
  x = p.x + xx;
  y = p.y + yy;
  const float k = kReferenceCanvasPxPerScreenPx / ctx_.canvas_px_per_screen_px;  // 1 there
  const float at_x = drag_x_ + (p.x - press_x_) * k;
  const float at_y = drag_y_ + (p.y - press_y_) * k;
  if (at_y >= rest_y + kSwipeDownAtReference) {
    step_year(s, -1);
    end_drag();
  } else if (at_y <= rest_y - kSwipeUpAtReference) {
    step_year(s, +1);
    end_drag();
  } else if (at_x >= kSwipeSidewaysAtReference) {
    step_month(s, -1);
    end_drag();
  } else if (at_x <= -kSwipeSidewaysAtReference) {
    step_month(s, +1);
    end_drag();
  }
}

void step_year(SharedState& s, int delta) {
  s.D_Year += delta;
  if (delta < 0 && s.D_Year < kFirstYear) s.D_Year = kFirstYear;
  if (delta > 0 && s.D_Year > kLastYear) s.D_Year = kLastYear;
}

void step_month(SharedState& s, int delta) {
  if (delta < 0) {
    if (--s.D_Month == 0) {
      s.D_Month = 12;
      --s.D_Year;
    }
    if (s.D_Year < kFirstYear) {
      s.D_Year = kFirstYear;
      s.D_Month = 1;
    }
  } else if (delta > 0) {
    if (++s.D_Month == 13) {
      s.D_Month = 1;
      ++s.D_Year;
    }
    if (s.D_Year > kLastYear) {
      s.D_Year = kLastYear;
      s.D_Month = 12;
    }
  }
}

void CalendarObject::draw_header(Canvas& canvas) const {
  const Layout& l = *ctx_.layout;
  SmallText title;
  title.append_number(ctx_.state.D_Year).append(" ").append(month_.D_Month_Text);
  draw_text_at(canvas, Font::font0, title.view(), l.title, kWhite);
  const LanguageTexts& t = shown_texts(ctx_.state);
  const auto header = [&](std::string_view text, const TextSpot& at, Rgb colour) {
    draw_text_at(canvas, text_font(t, Font::font_M_Month, text), text, at, colour);
  };
  header(t.sasana_label, l.sasana_label, kWhite);
  header(t.era_label, l.era_label, kWhite);
  header(month_.MyanmarYear01.view(), l.sasana_year, kWhite);
  header(month_.MyanmarYear02.view(), l.era_year, kWhite);
  header(month_.Myanmar_Month_Text.view(), l.myanmar_months, kYellow);
}

void CalendarObject::draw_clock(Canvas& canvas) const {
  const std::string_view text = month_.time.view();
  draw_text_at(canvas, text_font(shown_texts(ctx_.state), Font::font_M_Month, text), text,
               ctx_.layout->clock, kYellow);
}

// The clock ends the frame's cached layer: everything before it changes only with the month.
void CalendarObject::draw(Canvas& canvas) {
  draw_month_layer(canvas);
  canvas.end_cached_layer();
  draw_clock(canvas);
}

void CalendarObject::draw_month_layer(Canvas& canvas) const {
  const Layout& l = *ctx_.layout;
  canvas.draw_image(Image::calendar_region, 0, x, y, 1, kWhite, 0);
  // Upright, the grid has as many rows as the month fills, every cell of them drawn; the
  // paper under it is what the landscape backdrop has drawn.
  const int cells = l.portrait ? grid_rows() * 7 : kGridCells;
  if (l.portrait) {
    const float rows = l.cell_h * static_cast<float>(cells / 7);
    canvas.draw_image(Image::panel, 0, l.grid_x, l.org_y, rows / static_cast<float>(kCanvasHeight),
                      kPaper, 1);
  }
  draw_header(canvas);

  const MonthGrid& g = month_.grid;
  const LocalDate today = ctx_.clock.local_today();
  const bool current_month = ctx_.state.D_Year == today.year && ctx_.state.D_Month == today.month;
  for (int i = 0; i < cells && i < kGridCells; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const float X = l.cell_x(i);
    const float Y = l.cell_y(i);
    canvas.draw_image(l.cell_background, 0, X, Y, 1, cell_tint(g.MM[u]), 0.4f);
    if (current_month && g.ED[u] == today.day) {
      canvas.draw_image(l.cell_background, 0, X, Y, 1, kToday, 0.8f);
    }
    if (g.ED[u] != 0) {
      const int column = i % 7;
      const Rgb colour = !g.HD[u].empty() || column == 0 ? kHoliday : column == 6 ? kBlue : kBlack;
      SmallText day;
      day.append_number(g.ED[u]);
      if (l.portrait) {
        canvas.draw_text(Font::font_ED, day.view(), X + 10, Y + 4, colour, 1, Align::left);
      } else {
        canvas.draw_text(Font::font_ED, day.view(), X + 40, Y, colour, 1, Align::centre);
      }
    }
    if (l.portrait) {
      draw_narrow_cell(canvas, i, X, Y);
    } else if (ctx_.state.Page == 0) {
      draw_calendar_face(canvas, i, X, Y);
    } else {
      draw_omen_face(canvas, i, X, Y);
    }
  }
  for (int i = kGridCells; i < cells; ++i) {  // past the landscape's 37, always empty
    canvas.draw_image(l.cell_background, 0, l.cell_x(i), l.cell_y(i), 1, cell_tint(0), 0.4f);
  }
  for (int i = 0; i < cells; ++i) {
    canvas.draw_image(l.cell_frame, 0, l.cell_x(i), l.cell_y(i), 1, kBlack, 1);
  }
  const LanguageTexts& t = shown_texts(ctx_.state);
  for (int c = 0; c < 7; ++c) {
    const std::string_view name =
        (l.short_weekdays ? t.short_weekday : t.weekday)[static_cast<std::size_t>(c)];
    // The Burmese faces have Latin letters too: Burmese keeps its look.
    canvas.draw_text(t.latin ? Font::font_en : Font::font_M_Month, name,
                     l.grid_x + l.cell_w * (static_cast<float>(c) + 0.5f), l.weekday_y, kSilver, 1,
                     Align::centre);
  }
  if (l.portrait) draw_list(canvas);
}

void CalendarObject::draw_calendar_face(Canvas& canvas, int i, float X, float Y) const {
  const MonthGrid& g = month_.grid;
  const auto u = static_cast<std::size_t>(i);
  const int md = g.MD[u];
  if (g.MM[u] == 0) return;  // no Myanmar date: an empty cell or a year outside the table

  const LanguageTexts& t = shown_texts(ctx_.state);
  const std::string_view short_month = t.short_month[static_cast<std::size_t>(g.MM[u])];
  const auto small = [&](std::string_view text, float at_x, float at_y, Rgb colour, Align align) {
    canvas.draw_text(text_font(t, Font::font_GB, text), text, at_x, at_y, colour, 1, align);
  };
  // One line, the month with its phase after it, or the month over its phase.
  const auto label = [&](std::string_view after_month, std::string_view phase) {
    if (t.stacked_label) {
      small(short_month, X + 220, Y - 3, kBlack, Align::right);
      small(without_trailing_blanks(phase), X + 220, Y + 15, kBlack, Align::right);
      return;
    }
    SmallText text;
    text.append(short_month).append(after_month);
    small(text.view(), X + 220, Y + 15, kBlack, Align::right);
  };
  const auto full_moon = [&] { label(t.after_month_full_moon, t.full_moon_day); };
  const auto new_moon = [&] { label(t.after_month_new_moon, t.new_moon_day); };
  const auto waxing = [&] { label(t.after_month_waxing, t.waxing_day); };
  const auto waning = [&] { label(t.after_month_waning, t.waning_day); };
  const auto day_text = [&](Rgb colour) {
    canvas.draw_text(text_font(t, Font::font_M_Month, g.MDe[u]), g.MDe[u], X + 263, Y, colour, 1,
                     Align::right);
  };

  if (md == 15 || md == 30) {
    canvas.draw_image(md == 15 ? Image::sprite1 : Image::sprite2, 0, X + 265, Y + 10, 1, kWhite, 1);
    md == 15 ? full_moon() : new_moon();
  } else if (md == 8 || md == 23) {
    day_text(kHoliday);
  } else if (md == 1 || md == 16) {
    day_text(kBlack);
    md == 1 ? waxing() : waning();
  } else if (g.ED[u] == 1) {
    day_text(kBlack);
    md < 15 ? waxing() : waning();
  } else {
    day_text(kBlack);
  }

  if (!g.HD[u].empty()) {
    small(g.HD[u], X + 10, Y + 80, kHoliday, Align::left);
    if (!g.HD2[u].empty()) small(g.HD2[u], X + 10, Y + 40, kBlue, Align::left);
  } else if (!g.HD2[u].empty()) {
    small(g.HD2[u], X + 10, Y + 80, kBlue, Align::left);
  } else if (!g.HD3[u].empty()) {
    small(g.HD3[u], X + 10, Y + 80, kBlack, Align::left);
  }
}

void CalendarObject::draw_omen_face(Canvas& canvas, int i, float X, float Y) const {
  const MonthGrid& g = month_.grid;
  const auto u = static_cast<std::size_t>(i);
  if (g.ED[u] == 0) return;
  const LanguageTexts& t = shown_texts(ctx_.state);
  const auto small = [&](std::string_view text, float at_x, float at_y, Rgb colour) {
    canvas.draw_text(text_font(t, Font::font_GB, text), text, at_x, at_y, colour, 1, Align::left);
  };
  small(g.D_Birth_Text[u], X + 110, Y, kBlack);
  if (g.MM[u] == 0) return;
  small(g.DGH[u], X + 10, Y + 80, kBlack);
  draw_lines(canvas, t, Font::font_GB, omen_in_cell(t, g.GB[u]), X + 110, Y + 40, 18, g.DB_C[u]);
}

}  // namespace myancal

namespace myancal {

// An upright cell has room for the day, its Myanmar day and a dot per holiday kind; the list
// under the grid carries the texts.
void CalendarObject::draw_narrow_cell(Canvas& canvas, int i, float X, float Y) const {
  const MonthGrid& g = month_.grid;
  const Layout& l = *ctx_.layout;
  const auto u = static_cast<std::size_t>(i);
  if (g.ED[u] == 0 || g.MM[u] == 0) return;
  const float right = X + l.cell_w - 10;
  const LanguageTexts& t = shown_texts(ctx_.state);
  if (ctx_.state.Page == 1) {
    draw_lines(canvas, t, Font::font_M_Month, omen_in_cell(t, g.GB[u]), X + 10, Y + 56, 28,
               g.DB_C[u]);
    return;
  }
  const int md = g.MD[u];
  if (md == 15 || md == 30) {
    canvas.draw_image(md == 15 ? Image::sprite1 : Image::sprite2, 0, right, Y + 12, 1, kWhite, 1);
  } else {
    canvas.draw_text(text_font(t, Font::font_M_Month, g.MDe[u]), g.MDe[u], right, Y + 6,
                     md == 8 || md == 23 ? kHoliday : kBlack, 1, Align::right);
  }
  float mark_x = X + 12;
  for (const auto& [text, colour] :
       {std::pair{g.HD[u], kHoliday}, std::pair{g.HD2[u], kBlue}, std::pair{g.HD3[u], kBlack}}) {
    if (text.empty()) continue;
    canvas.draw_image(Image::mark, 0, mark_x, Y + l.cell_h - 34, 1, colour, 1);
    mark_x += 26;
  }
}

namespace {

// The list's colours where the cells' own ones are too dark on the backdrop: each keeps at least
// 4.5:1 against it.
constexpr Rgb kListRed = 0xFF6060;
constexpr Rgb kListBlue = 0x80B0FF;

constexpr Rgb list_colour(Rgb cell_colour) {
  if (cell_colour == kBlue) return kListBlue;
  if (cell_colour == kHoliday) return kListRed;
  if (cell_colour == kBlack) return kWhite;
  return cell_colour;
}

}  // namespace

// The rows the displayed month fills; an upright grid draws only these.
int CalendarObject::grid_rows() const {
  int last = 0;
  for (int i = 0; i < kGridCells; ++i) {
    if (month_.grid.ED[static_cast<std::size_t>(i)] != 0) last = i;
  }
  return last / 7 + 1;
}

// The calendar face: one line per holiday and per full or new moon, filling the left column,
// then the right. The omen face: a line per Naga head of the month from its first day, then
// one line per omen with all of its days.
template <typename Visit>
void CalendarObject::for_each_list_line(Visit&& visit, std::string_view days_gap) const {
  const MonthGrid& g = month_.grid;
  const LanguageTexts& t = shown_texts(ctx_.state);
  if (ctx_.state.Page == 1) {
    ListLine heads{0, {}, kYellow, {}};  // a month's two heads share a line
    for (int i = 0; i < kGridCells; ++i) {
      const auto u = static_cast<std::size_t>(i);
      if (g.ED[u] == 0 || g.DGH[u].empty() || g.DGH[u] == heads.text || g.DGH[u] == heads.text2) {
        continue;
      }
      if (heads.text.empty()) {
        heads.day = g.ED[u];
        heads.text = g.DGH[u];
      } else {
        heads.day2 = g.ED[u];
        heads.text2 = g.DGH[u];
      }
    }
    if (!heads.text.empty()) visit(heads);
    for (std::size_t k = 1; k < t.omen.size(); ++k) {
      const std::string_view omen = t.omen[k];
      SmallText days;
      for (int i = 0; i < kGridCells; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (g.ED[u] == 0 || g.GB[u] != omen) continue;
        if (!days.view().empty()) days.append(days_gap);
        days.append_number(g.ED[u]);
      }
      if (!days.view().empty()) {
        visit(ListLine{0, omen, list_colour(omen_tables::kMarkColour[k]), days.view()});
      }
    }
    return;
  }
  for (int i = 0; i < kGridCells; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (g.ED[u] == 0 || g.MM[u] == 0) continue;
    const int md = g.MD[u];
    if (md == 15 || md == 30) {
      SmallText moon;
      moon.append(t.short_month[static_cast<std::size_t>(g.MM[u])])
          .append(md == 15 ? t.after_month_full_moon : t.after_month_new_moon);
      visit(ListLine{g.ED[u], moon.view(), kYellow, {}});
    }
    for (const auto& [text, colour] : {std::pair{g.HD[u], kListRed}, std::pair{g.HD2[u], kListBlue},
                                       std::pair{g.HD3[u], kWhite}}) {
      if (!text.empty()) visit(ListLine{g.ED[u], text, colour, {}});
    }
  }
}

// Under the rows the month fills, down to the buttons. The omen face's lines run the whole
// width; where the lines outnumber the room, the last place says how many are left out.
void CalendarObject::draw_list(Canvas& canvas) const {
  const Layout& l = *ctx_.layout;
  // The open picker spreads over all six rows.
  const int rows = ctx_.state.YY100 == kPickerHidden ? grid_rows() : 6;
  const float top = l.list_top - l.cell_h * static_cast<float>(6 - rows);
  const int per_column = static_cast<int>((l.list_bottom - top) / l.list_pitch);
  if (per_column <= 0) return;
  const int columns = ctx_.state.Page == 1 ? 1 : 2;
  const int room = per_column * columns;
  int lines = 0;
  for_each_list_line([&](const ListLine&) { ++lines; });

  const auto place = [&](int line, float& column_x, float& line_y) {
    column_x = line < per_column ? 20 : l.width / 2 + 10;
    line_y = top + l.list_pitch * static_cast<float>(line % per_column);
  };
  float days_x = 0;  // the omens' days in one column, after the widest omen
  const LanguageTexts& t = shown_texts(ctx_.state);
  if (ctx_.state.Page == 1) {
    for (std::size_t k = 1; k < t.omen.size(); ++k) {
      days_x = std::max(
          days_x, canvas.measure_text(text_font(t, Font::font_M_Month, t.omen[k]), t.omen[k]));
    }
    days_x += 24;
  }
  // An omen on many days may run past the edge with the usual gap between its days: then all
  // take a narrower one, so the lines still line up.
  std::string_view days_gap = "  ";
  for_each_list_line([&](const ListLine& entry) {
    if (!entry.days.empty() &&
        76 + 20 + days_x + canvas.measure_text(Font::font_ED, entry.days) > l.width - 8) {
      days_gap = " ";
    }
  });
  int line = 0;
  for_each_list_line(
      [&](const ListLine& entry) {
        if (line >= room || (lines > room && line == room - 1)) return;
        float column_x = 0;
        float line_y = 0;
        place(line, column_x, line_y);
        if (entry.day > 0) {
          SmallText number;
          number.append_number(entry.day);
          canvas.draw_text(Font::font_ED, number.view(), column_x + 56, line_y, kWhite, 1,
                           Align::right);
        }
        const float text_x = column_x + 76;
        canvas.draw_text(text_font(t, Font::font_M_Month, entry.text), entry.text, text_x,
                         line_y + 2, entry.colour, 1, Align::left);
        if (!entry.text2.empty()) {
          SmallText number;
          number.append_number(entry.day2);
          const float x2 = l.width / 2 + 10;
          canvas.draw_text(Font::font_ED, number.view(), x2 + 56, line_y, kWhite, 1, Align::right);
          canvas.draw_text(text_font(t, Font::font_M_Month, entry.text2), entry.text2, x2 + 76,
                           line_y + 2, entry.colour, 1, Align::left);
        }
        if (!entry.days.empty()) {
          canvas.draw_text(Font::font_ED, entry.days, text_x + days_x, line_y, kWhite, 1,
                           Align::left);
        }
        ++line;
      },
      days_gap);
  if (lines > room) {
    float column_x = 0;
    float line_y = 0;
    place(room - 1, column_x, line_y);
    SmallText more;
    more.append("+").append_number(lines - room + 1);
    canvas.draw_text(Font::font_ED, more.view(), column_x + 56, line_y, kWhite, 1, Align::right);
  }
}

}  // namespace myancal
