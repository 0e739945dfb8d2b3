/*
 * Drives the buttons for the page, today, exit and language, which act by changing the shared
 * state or calling the system. Each update copies the button's place from the current layout into
 * x and y, and drawing and hit areas use those, so a new layout shows after the next update.
 * Labels are looked up from the language in the state, so a switch needs no message to the other
 * buttons.
 */
#include "screen/main_buttons.h"

#include <utility>

#include "screen/layout.h"
#include "screen/text_font.h"

namespace myancal {

void draw_label_button(Canvas& canvas, float x, float y, std::string_view label, Rgb colour,
                       const LanguageTexts& t) {
  canvas.draw_image(Image::button, 0, x, y, 1, 0x000000, 0.5f);
  canvas.draw_text(text_font(t, Font::font_M_Month, label), label, x + 100, y + 7, colour, 1,
                   Align::centre);
}

PageToggle::PageToggle(ScreenContext& ctx)
    : x(ctx.layout->page_toggle.x),
      y(ctx.layout->page_toggle.y),
      Text(shown_texts(ctx.state).to_omen_face),
      ctx_(ctx) {}

// The label follows the language as soon as it changes.
void PageToggle::update() {
  x = ctx_.layout->page_toggle.x;
  y = ctx_.layout->page_toggle.y;
  const LanguageTexts& t = shown_texts(ctx_.state);
  Text = ctx_.state.Page == 1 ? t.to_calendar_face : t.to_omen_face;
}

// Sets Text along with Page, so a draw that comes before the next update already shows the new
// label. Any Page but 1 counts as the calendar face.
void PageToggle::toggle() {
  const LanguageTexts& t = shown_texts(ctx_.state);
  if (ctx_.state.Page == 1) {
    ctx_.state.Page = 0;
    Text = t.to_omen_face;
  } else {
    ctx_.state.Page = 1;
    Text = t.to_calendar_face;
  }
}

void PageToggle::draw(Canvas& canvas) {
  canvas.draw_image(Image::wide_button, 0, x, y, 1, 0x800000, 1);
  canvas.draw_text(text_font(shown_texts(ctx_.state), Font::font_M_Month, Text), Text, x + 200,
                   y + 30, 0xFFFFFF, 1, Align::centre);
}

TodayButton::TodayButton(ScreenContext& ctx)
    : x(ctx.layout->today.x), y(ctx.layout->today.y), ctx_(ctx) {}

void TodayButton::update() {
  x = ctx_.layout->today.x;
  y = ctx_.layout->today.y;
}

void TodayButton::go_to_today() {
  show_current_month(ctx_);
  ctx_.state.AD_Load = 1;
}

void TodayButton::draw(Canvas& canvas) {
  const LanguageTexts& t = shown_texts(ctx_.state);
  draw_label_button(canvas, x, y, t.today, 0x008000, t);
}

ExitButton::ExitButton(ScreenContext& ctx)
    : x(ctx.layout->exit.x), y(ctx.layout->exit.y), ctx_(ctx) {
  const LocalDate today = ctx_.clock.local_today();
  // Building this button also sets the shared year and month to the clock's local day, overwriting
  // whatever they held before.
  ctx_.state.D_Year = today.year;
  ctx_.state.D_Month = today.month;
}

void ExitButton::update() {
  x = ctx_.layout->exit.x;
  y = ctx_.layout->exit.y;
  if (press_ == 1) {
    // The countdown drops to 2 in this same update and to 1 in the next, which quits; cancel() can
    // still clear it between the two. The update after that takes it to 0, so one press calls quit
    // once.
    countdown = 3;
    press_ = 0;
  }
  if (countdown > 0 && --countdown == 1) ctx_.system.quit();
}

void ExitButton::draw(Canvas& canvas) {
  const LanguageTexts& t = shown_texts(ctx_.state);
  draw_label_button(canvas, x, y, t.exit, 0xFF0000, t);
}

LanguageButton::LanguageButton(ScreenContext& ctx, Chosen chosen)
    : x(ctx.layout->language.x), y(ctx.layout->language.y), ctx_(ctx), chosen_(std::move(chosen)) {}

void LanguageButton::update() {
  x = ctx_.layout->language.x;
  y = ctx_.layout->language.y;
}

void LanguageButton::switch_language() {
  Lang& lang = ctx_.state.lang;
  lang = lang == Lang::my ? Lang::en : Lang::my;
  // Called after the state has changed, so the callback already finds the new language there; an
  // empty callback is skipped.
  if (chosen_) chosen_(lang);
}

std::string_view LanguageButton::label() const {
  return texts_of(ctx_.state.lang == Lang::my ? Lang::en : Lang::my).language_name;
}

Rect LanguageButton::bounds() const {
  return ctx_.layout->language_reach.around(image_rect(Image::button, x, y));
}

void LanguageButton::draw(Canvas& canvas) {
  draw_label_button(canvas, x, y, label(), 0x80C0FF, shown_texts(ctx_.state));
}

}  // namespace myancal
