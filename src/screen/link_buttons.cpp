/*
 * Alternates two link buttons at the bottom of the canvas. Both objects read Show_Btm from the
 * shared state, but only the kMoreApp one counts down and flips it. The object whose which_
 * matches rises step by step, and the other parks at once.
 */
#include "screen/link_buttons.h"

#include "screen/layout.h"
#include "screen/main_buttons.h"
#include "screen/text_font.h"

namespace myancal {

LinkButton::LinkButton(ScreenContext& ctx, Which which, std::string_view url)
    : x(ctx.layout->link_x),
      y(ctx.layout->link_parked_y),
      parked_y_(y),
      ctx_(ctx),
      which_(which),
      url_(url) {
  if (which_ == kMoreApp) ctx_.state.Show_Btm = 0;
}

void LinkButton::update() {
  SharedState& s = ctx_.state;
  if (which_ == kMoreApp) {
    if (i > 0) {
      --i;
    } else {
      // The update that finds i at 0 flips the turn, so a turn lasts 501 updates: 500 counting
      // down and this one.
      i = kTurnFrames;
      s.Show_Btm = (s.Show_Btm + 1) % 2;
    }
  }
  // Kept as the height it has risen, so a new layout takes it along from its own parked place.
  const Layout& l = *ctx_.layout;
  const float risen = parked_y_ - y;
  parked_y_ = l.link_parked_y;
  x = l.link_x;
  if (s.Show_Btm == which_) {
    y = l.link_parked_y - risen;
    if (y > l.link_raised_y) y -= 2;
    // Stops an overshoot, as when the height carried over exceeds the new layout's rise. From 1300
    // to 992 the climb takes 154 updates.
    if (y < l.link_raised_y) y = l.link_raised_y;
  } else {
    y = l.link_parked_y;
  }
}

Rect LinkButton::bounds() const {
  const Rect image = image_rect(Image::button, x, y);
  return ctx_.state.Show_Btm == which_ ? ctx_.layout->link_reach.around(image) : image;
}

void LinkButton::follow() {
  if (ctx_.system.network_connected()) {
    ctx_.system.open_url(url_);
  } else {
    ctx_.system.show_dialog(shown_texts(ctx_.state).no_internet);
  }
}

void LinkButton::draw(Canvas& canvas) {
  const LanguageTexts& t = shown_texts(ctx_.state);
  if (which_ == kMoreApp) {
    draw_label_button(canvas, x, y, t.more_app, 0xFF00FF, t);
  } else {
    draw_label_button(canvas, x, y, t.facebook, 0x00FFFF, t);
  }
}

}  // namespace myancal
