/*
 * Runs the year and month picker: the button that shows and hides it, and the elements it is made
 * of. They share YY100, a horizontal offset that is 0 while the picker is shown and kPickerHidden
 * while it is out of sight. In the ordinary mode the step buttons change the displayed D_Year and
 * D_Month directly. In the Myanmar-date mode they change a separate choice, which reaches the
 * shared state only when OK finds a matching day. Setting AD_Load accompanies closing by OK or by
 * the toggle button, but not closing by timeout.
 */
#include "screen/hundred_years_picker.h"

#include <algorithm>
#include <cmath>

#include "calendar_data/myanmar_calendar.h"
#include "month/astrological_days.h"
#include "month/era_years.h"
#include "month/myanmar_date_days.h"
#include "month/myanmar_new_year.h"
#include "screen/layout.h"
#include "screen/main_buttons.h"
#include "screen/text_font.h"

namespace myancal {
namespace {

using namespace layout;
// The layout's table must have exactly one place for each role up to kNextDay; a size that differs
// stops the build.
static_assert(std::tuple_size_v<decltype(Layout::picker)> == PickerElement::kNextDay + 1);

// The caption covers the calendar's years and the one after, whose era pair is known.
constexpr int kLastCaptionYear = kLastYear + 1;

// A Gregorian year overlaps two Era years, because the Myanmar year turns in April. The caption
// gives the one on 1 January and the one after it.
std::string year_text(int y, const LanguageTexts& t) {
  const std::string tab = "\t";
  return tab + std::string(t.picker_year) + tab + std::to_string(y) + tab +
         std::string(t.picker_era) + tab + std::to_string(myanmar_era_on_1_january(y)) + tab +
         std::string(t.picker_era_separator) + tab +
         std::to_string(myanmar_era_on_1_january(y) + 1) + tab + std::string(t.picker_close) + tab;
}

// The empty text for 0 keeps the list aligned, so month m is found at index m.
std::string month_text(std::size_t m, const LanguageTexts& t) {
  return m == 0 ? std::string() : "\t" + std::string(t.picker_month[m]) + "\t";
}

constexpr std::size_t lang_index(Lang lang) {
  return lang == Lang::en ? 1 : 0;
}

// How an element looks; where it stands is the layout's.
struct Look {
  Image image;
  int frame;
  Rgb tint;
  float alpha;
};

constexpr Rgb kOwnColours = 0xFFFFFF;

// Single steps share one frame per direction, whether they move a year, a month or a day, while
// the ten-year steps have frames of their own.
constexpr Look look_of(PickerElement::Role role) {
  switch (role) {
    case PickerElement::kMask:
      return {Image::picker_mask, 0, 0x800000, 0.5f};
    case PickerElement::kBackTenYears:
      return {Image::picker_parts, 4, kOwnColours, 1};
    case PickerElement::kBackOneYear:
    case PickerElement::kPrevMonth:
    case PickerElement::kPrevDay:
      return {Image::picker_parts, 3, kOwnColours, 1};
    case PickerElement::kYearCaption:
    case PickerElement::kMonthCaption:
    case PickerElement::kDayCaption:
      return {Image::picker_caption, 0, 0x000000, 1};
    case PickerElement::kOk:
      return {Image::picker_parts, 5, 0xFFA040, 1};
    case PickerElement::kForwardOneYear:
    case PickerElement::kNextMonth:
    case PickerElement::kNextDay:
      return {Image::picker_parts, 1, kOwnColours, 1};
    case PickerElement::kForwardTenYears:
      return {Image::picker_parts, 2, kOwnColours, 1};
    case PickerElement::kModeSwitch:  // the wide button stands from its top left corner
      return {Image::wide_button, 0, 0x000000, 0.5f};
  }
  return {};
}

constexpr bool in_day_row(PickerElement::Role role) {
  return role == PickerElement::kPrevDay || role == PickerElement::kDayCaption ||
         role == PickerElement::kNextDay;
}

// The month buttons of the Myanmar-date mode go through the months in their order in a year,
// Waso and then its two halves of a watat year.
constexpr int kMonthOrder[] = {1, 2, 3, 4, kFirstWaso, kSecondWaso, 5, 6, 7, 8, 9, 10, 11, 12};

// Adding n before the remainder keeps the index from going negative. From month 1 a step of -1
// gives (0 - 1 + 14) % 14 = 13, which is month 12; from month 4 a step of 1 gives index 4,
// kFirstWaso.
int next_month_in_order(int month, int step) {
  constexpr int n = static_cast<int>(std::size(kMonthOrder));
  int at = 0;
  while (at < n && kMonthOrder[at] != month) ++at;
  return kMonthOrder[(at + step + n) % n];
}

// Waning days are numbered again from 1, so day 20 reads as waning 5. Days 15 and 30 have words of
// their own without a number.
void append_day_text(FixedText<96>& out, int day, const LanguageTexts& t) {
  if (day == 15 || day == 30) {
    out.append(day == 15 ? t.full_moon_day : t.new_moon_day);
  } else {
    out.append(day < 15 ? t.waxing_day : t.waning_day)
        .append(t.day_number[static_cast<std::size_t>(day < 15 ? day : day - 15)]);
  }
}

// Month and day are padded to two digits, so 3 April 2020 becomes 2020-04-03.
void append_iso(FixedText<160>& out, const CivilDate& d) {
  out.append_number(d.year).append("-");
  if (d.month < 10) out.append("0");
  out.append_number(d.month).append("-");
  if (d.day < 10) out.append("0");
  out.append_number(d.day);
}

}  // namespace

HundredYearButton::HundredYearButton(ScreenContext& ctx)
    : x(ctx.layout->hundred_years.x), y(ctx.layout->hundred_years.y), ctx_(ctx) {}

// Hiding is done by moving: the offset carries the elements off the canvas. Closing from here also
// sets AD_Load, as OK does, since the year and month may have been stepped meanwhile.
void HundredYearButton::toggle_picker() {
  SharedState& s = ctx_.state;
  if (s.YY100 == 0) {
    s.YY100 = kPickerHidden;
    s.AD_Load = 1;
  } else {
    s.YY100 = 0;
  }
  // Showing the picker needs this countdown as well, because update() hides it whenever the count
  // is 0.
  i = kPickerTimeoutFrames;
}

void HundredYearButton::update() {
  x = ctx_.layout->hundred_years.x;
  y = ctx_.layout->hundred_years.y;
  // One count goes per update, and the hiding comes on the update after it reaches 0: with i = 1
  // the next call still leaves the picker visible and the one after hides it.
  if (i > 0) {
    --i;
  } else {
    ctx_.state.YY100 = kPickerHidden;
  }
}

void HundredYearButton::draw(Canvas& canvas) {
  const LanguageTexts& t = shown_texts(ctx_.state);
  draw_label_button(canvas, x, y, t.hundred_years, 0xFFFF00, t);
}

void MyanmarDateChoice::start_at(int year, int month_of_year, int day_of_month) {
  // A year outside the data is replaced by the nearest covered day, not just the nearest year: 5
  // March of the year after kLastYear becomes 31 December of kLastYear.
  if (year < kFirstYear) {
    year = kFirstYear;
    month_of_year = day_of_month = 1;
  } else if (year > kLastYear) {
    year = kLastYear;
    month_of_year = 12;
    day_of_month = 31;
  }
  const auto m = myanmar_day(year, month_of_year, day_of_month);
  era_year = myanmar_era_year(year, month_of_year, day_of_month);
  // Month 1, day 1 stands in when the calendar has no Myanmar date for the day, so the choice
  // still holds values the captions can show.
  month = m ? m->mm : 1;
  day = m ? m->mi : 1;
}

PickerElement::PickerElement(ScreenContext& ctx, Role role, PickerShared& shared)
    : ctx_(ctx), choice_(shared.choice), plate_width_(shared.plate_width), role_(role) {
  const Look look = look_of(role);
  y = spot().y;
  image_ = role == kMask ? ctx_.layout->picker_mask : look.image;
  frame_ = look.frame;
  tint_ = look.tint;
  alpha_ = look.alpha;
  // The current offset is included from the start, so an element created while the picker is
  // hidden does not appear for a frame.
  x = static_cast<float>(ctx_.state.YY100) + spot().x;
  build_captions();
}

// Once at creation and again when the language changes, never in a steady frame.
void PickerElement::build_captions() {
  const LanguageTexts& t = shown_texts(ctx_.state);
  text_lang_ = ctx_.state.lang;
  // caption() finds texts by position, so a rebuild has to replace the old list and not extend it.
  Text.clear();
  if (role_ == kYearCaption) {
    // The first entry is kFirstYear, which is why caption() subtracts it to get an index.
    for (int year = kFirstYear; year <= kLastCaptionYear; ++year) {
      Text.push_back(year_text(year, t));
    }
  } else if (role_ == kMonthCaption) {
    for (std::size_t m = 0; m <= 12; ++m) Text.push_back(month_text(m, t));
  }
}

void PickerElement::update() {
  if (text_lang_ != ctx_.state.lang) build_captions();
  // The day's row stands out of sight while the picker steps the displayed month.
  const float away = in_day_row(role_) && !choice_.on ? static_cast<float>(kPickerHidden) : 0;
  const Layout& l = *ctx_.layout;
  if (role_ == kMask) image_ = l.picker_mask;
  // Three parts add up: the offset common to the picker, the element's own place, and the extra
  // shift that hides the day row outside the Myanmar-date mode.
  x = static_cast<float>(ctx_.state.YY100) + spot().x + away;
  // OK has a different height in the Myanmar-date mode, where the day row is also in view.
  y = role_ == kOk && choice_.on ? l.picker_myanmar_ok_y : spot().y;
  if (choice_.on) update_myanmar_texts();
}

void PickerElement::update_myanmar_texts() {
  const LanguageTexts& t = shown_texts(ctx_.state);
  // Rebuilt on each update while the mode is on, so a step made by another element shows up here
  // without any notification.
  myanmar_caption_.clear();
  switch (role_) {
    case kYearCaption:
      myanmar_caption_.append("\t")
          .append(t.picker_era_words)
          .append("\t")
          .append_number(choice_.era_year);
      myanmar_caption_.append("\t");
      break;
    case kMonthCaption:
      myanmar_caption_.append("\t")
          .append(t.month_name[static_cast<std::size_t>(choice_.month)])
          .append("\t");
      break;
    case kDayCaption: {
      myanmar_caption_.append("\t");
      append_day_text(myanmar_caption_, choice_.day, t);
      myanmar_caption_.append("\t");
      found_.clear();
      // A date can match no day, one or several. Matches are listed side by side; with none, the
      // reason takes their place, so the user sees why OK does nothing.
      const MyanmarDateDays r = days_of_myanmar_date(choice_.era_year, choice_.month, choice_.day);
      for (int i = 0; i < r.count; ++i) {
        if (i > 0) found_.append("   ");
        append_iso(found_, r.days[static_cast<std::size_t>(i)]);
      }
      if (r.count == 0) found_.append(r.reason.view());
      break;
    }
    default:
      break;
  }
}

Rect PickerElement::bounds() const {
  const Rect image = image_rect(image_, x, y);
  const Layout& l = *ctx_.layout;
  if (role_ == kModeSwitch) return l.picker_switch_reach.around(image);
  // Elements without a control name keep their plain image area, while the buttons get a wider
  // reach for the finger.
  return control_name().empty() ? image : l.picker_button_reach.around(image);
}

std::string_view PickerElement::control_name() const {
  namespace n = control_names;
  switch (role_) {
    case kBackTenYears:
      return n::kBackTenYears;
    case kBackOneYear:
      return n::kBackOneYear;
    case kPrevMonth:
      return n::kPreviousMonth;
    case kOk:
      return n::kOk;
    case kForwardOneYear:
      return n::kForwardOneYear;
    case kNextMonth:
      return n::kNextMonth;
    case kForwardTenYears:
      return n::kForwardTenYears;
    case kModeSwitch:
      return n::kMyanmarCalendar;
    case kPrevDay:
      return n::kPreviousDay;
    case kNextDay:
      return n::kNextDay;
    case kMask:
    case kYearCaption:
    case kMonthCaption:
    case kDayCaption:
      break;
  }
  // An empty name marks an element that is no control: the mask and the captions.
  return {};
}

std::string_view PickerElement::caption() const {
  const SharedState& s = ctx_.state;
  if (choice_.on && (role_ == kYearCaption || role_ == kMonthCaption || role_ == kDayCaption)) {
    return myanmar_caption_.view();
  }
  // The range check guards the index below, and a year without a caption gives an empty text,
  // which draw skips.
  if (role_ == kYearCaption && s.D_Year >= kFirstYear && s.D_Year <= kLastCaptionYear) {
    return Text[static_cast<std::size_t>(s.D_Year - kFirstYear)];
  }
  if (role_ == kMonthCaption && s.D_Month >= 1 && s.D_Month <= 12) {
    return Text[static_cast<std::size_t>(s.D_Month)];
  }
  return {};
}

// Measured once per language and kept, 0 meaning not yet measured. Taking the widest of the year
// and month texts of both modes keeps the plates from changing size as the user steps.
float PickerElement::plate_width(Canvas& canvas) {
  float& width = plate_width_[lang_index(ctx_.state.lang)];
  if (width > 0) return width;
  const LanguageTexts& t = shown_texts(ctx_.state);
  constexpr float kMargin = 30;  // each side
  float widest = 0;
  const auto measure = [&](const std::string& text) {
    widest = std::max(widest, canvas.measure_text(text_font(t, Font::font_M_Month, text), text));
  };
  for (int year = kFirstYear; year <= kLastCaptionYear; ++year) measure(year_text(year, t));
  for (std::size_t m = 1; m <= 12; ++m) measure(month_text(m, t));
  // Starts at 1, and runs over the whole table so that the split Waso months are measured too.
  for (std::size_t m = 1; m < t.month_name.size(); ++m) {
    measure("\t" + std::string(t.month_name[m]) + "\t");
  }
  width = std::max(static_cast<float>(image_info(Image::picker_caption).frame_width),
                   widest + 2 * kMargin);
  return width;
}

void PickerElement::draw(Canvas& canvas) {
  const LanguageTexts& t = shown_texts(ctx_.state);
  if (role_ == kModeSwitch) {
    canvas.draw_image(image_, frame_, x, y, 1, tint_, alpha_);
    const std::string_view label = choice_.on ? t.picker_to_gregorian : t.picker_to_myanmar;
    canvas.draw_text(text_font(t, Font::font_M_Month, label), label, x + 200, y + 12, 0xFFFF00, 1,
                     Align::centre);
    return;
  }
  if (role_ == kYearCaption || role_ == kMonthCaption || role_ == kDayCaption) {
    // A wider plate is the image drawn side by side, its rounded ends at the plate's ends and
    // the copies overlapping by more than their rounded corners.
    const float image_w = static_cast<float>(image_info(Image::picker_caption).frame_width);
    const float spread = plate_width(canvas) - image_w;
    // For an image 400 px wide and a plate of 900, spread is 500 and 500 / 300 rounds up to 2
    // gaps: three copies at -250, 0 and 250. A plate no wider than the image has 0 gaps, and the
    // test below avoids dividing by it.
    const int gaps = static_cast<int>(std::ceil(spread / (image_w - 100)));
    for (int k = 0; k <= gaps; ++k) {
      const float offset =
          gaps == 0 ? 0 : spread * (static_cast<float>(k) / static_cast<float>(gaps) - 0.5f);
      canvas.draw_image(image_, frame_, x + offset, y, 1, tint_, alpha_);
    }
  } else {
    canvas.draw_image(image_, frame_, x, y, 1, tint_, alpha_);
  }
  const std::string_view text = caption();
  if (!text.empty()) {
    canvas.draw_text(text_font(t, Font::font_M_Month, text), text, x, y - 30, 0xFFFF00, 1,
                     Align::centre);
  }
  if (role_ == kDayCaption && choice_.on) {
    canvas.draw_text(Font::font_ED, found_.view(), x, ctx_.layout->picker_day_found_y, 0xFFFFFF, 1,
                     Align::centre);
  }
}

// Each year button checks only the bound on its own side; month buttons wrap in the year.
void PickerElement::press(float, float) {
  SharedState& s = ctx_.state;
  // Handled before the mode is looked at, because the switch has to work in both. Turning the mode
  // on starts from the first day of the displayed month; turning it off leaves the displayed month
  // alone.
  if (role_ == kModeSwitch) {
    if (!choice_.on) choice_.start_at(s.D_Year, s.D_Month, 1);
    choice_.on = !choice_.on;
    return;
  }
  if (choice_.on) {
    press_myanmar();
    return;
  }
  switch (role_) {
    case kBackTenYears:
    case kBackOneYear:
      s.D_Year -= role_ == kBackTenYears ? 10 : 1;
      // A ten-year step that overshoots lands on the bound, so the first year can be reached from
      // any distance.
      if (s.D_Year < kFirstYear) s.D_Year = kFirstYear;
      break;
    case kForwardOneYear:
    case kForwardTenYears:
      s.D_Year += role_ == kForwardTenYears ? 10 : 1;
      if (s.D_Year > kLastYear) s.D_Year = kLastYear;
      break;
    case kPrevMonth:
      // The year stays the same when the month wraps: from January the button goes to December of
      // that year.
      if (--s.D_Month == 0) s.D_Month = 12;
      break;
    case kNextMonth:
      if (++s.D_Month == 13) s.D_Month = 1;
      break;
    case kOk:
      s.AD_Load = 1;
      s.YY100 = kPickerHidden;
      break;
    case kMask:
    case kYearCaption:
    case kMonthCaption:
    case kModeSwitch:
    case kPrevDay:
    case kDayCaption:
    case kNextDay:
      break;
  }
}

// The same buttons step the chosen Era year, Myanmar month and day; OK goes to the day found
// (the earlier of two) and asks for its panel, and does nothing for a date that does not exist.
void PickerElement::press_myanmar() {
  SharedState& s = ctx_.state;
  MyanmarDateChoice& c = choice_;
  switch (role_) {
    case kBackTenYears:
    case kBackOneYear:
      // The Era year has bounds of its own, and an overshooting step stops at them as in the
      // ordinary mode.
      c.era_year = std::max(kFirstEraYear, c.era_year - (role_ == kBackTenYears ? 10 : 1));
      break;
    case kForwardOneYear:
    case kForwardTenYears:
      c.era_year = std::min(kLastEraYear, c.era_year + (role_ == kForwardTenYears ? 10 : 1));
      break;
    case kPrevMonth:
    case kNextMonth:
      c.month = next_month_in_order(c.month, role_ == kNextMonth ? 1 : -1);
      break;
    case kPrevDay:
      // Days run from 1 to 30 whatever the month and wrap without changing it. Whether the month
      // really has that day is settled by the lookup.
      c.day = c.day == 1 ? 30 : c.day - 1;
      break;
    case kNextDay:
      c.day = c.day == 30 ? 1 : c.day + 1;
      break;
    case kOk: {
      const MyanmarDateDays r = days_of_myanmar_date(c.era_year, c.month, c.day);
      // Leaving before any shared state is written keeps the picker open on the chosen date.
      if (r.count == 0) break;
      const CivilDate& d = r.days[0];
      s.D_Year = d.year;
      s.D_Month = d.month;
      // D_Year and D_Month select the month to display; the open_ fields separately record the
      // exact day whose panel is wanted.
      c.open_year = d.year;
      c.open_month = d.month;
      c.open_day = d.day;
      s.AD_Load = 1;
      s.YY100 = kPickerHidden;
      break;
    }
    case kMask:
    case kYearCaption:
    case kMonthCaption:
    case kDayCaption:
    case kModeSwitch:
      break;
  }
}

}  // namespace myancal
