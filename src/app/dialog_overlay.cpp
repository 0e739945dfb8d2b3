#include "app/dialog_overlay.h"

#include "platform/images.h"
#include "screen/text_font.h"

namespace myancal {

// The box in the middle of the canvas.
Rect DialogOverlay::box(const Layout& l) {
  const ImageInfo& info = image_info(Image::dialog);
  const auto w = static_cast<float>(info.frame_width);
  const auto h = static_cast<float>(info.frame_height);
  return {(l.width - w) / 2, (l.height - h) / 2, w, h};
}

Rect DialogOverlay::button_rect(const Layout& l) {
  const Rect b = box(l);
  return image_rect(Image::button, b.x + 400, b.y + 250);
}

void DialogOverlay::open(std::string_view text) {
  text_.assign(text);
  open_ = true;
  ok_.reset();
}

void DialogOverlay::press(float x, float y) {
  ok_.place(button_hit(*layout_));
  ok_.press(x, y);
}

void DialogOverlay::release(float x, float y) {
  ok_.place(button_hit(*layout_));
  if (ok_.release(x, y)) open_ = false;
}

void DialogOverlay::draw(Canvas& canvas) {
  canvas.draw_image(Image::panel, 0, 0, 0, layout_->cover_scale(), 0x000000, 0.55f);
  const Rect box_rect = box(*layout_);
  canvas.draw_image(Image::dialog, 0, box_rect.x, box_rect.y, 1, 0xFFFFFF, 1);
  const LanguageTexts& t = texts_of(lang_ ? *lang_ : Lang::my);
  canvas.draw_text(text_font(t, Font::font_M_Month, text_), text_, box_rect.x + box_rect.w / 2,
                   box_rect.y + 110, 0x202020, 1, Align::centre);
  const Rect b = button_rect(*layout_);
  canvas.draw_image(Image::button, 0, b.x, b.y, 1, 0x1565C0, 1);
  canvas.draw_text(text_font(t, Font::font_M_Month, t.ok), t.ok, b.x + 100, b.y + 7, 0xFFFFFF, 1,
                   Align::centre);
}

}  // namespace myancal
