#include "app/dialog_overlay.h"

#include "platform/images.h"

namespace myancal {
namespace {

constexpr float kBoxX = (kCanvasWidth - 1000) / 2.0f;
constexpr float kBoxY = (kCanvasHeight - 360) / 2.0f;

}  // namespace

Rect DialogOverlay::button_rect() {
  return image_rect(Image::button, kBoxX + 400, kBoxY + 250);
}

void DialogOverlay::open(std::string_view text) {
  text_.assign(text);
  open_ = true;
  ok_.reset();
}

void DialogOverlay::press(float x, float y) {
  ok_.press(x, y);
}

void DialogOverlay::release(float x, float y) {
  if (ok_.release(x, y)) open_ = false;
}

void DialogOverlay::draw(Canvas& canvas) {
  canvas.draw_image(Image::panel, 0, 0, 0, 1, 0x000000, 0.55f);
  canvas.draw_image(Image::dialog, 0, kBoxX, kBoxY, 1, 0xFFFFFF, 1);
  canvas.draw_text(Font::font_M_Month, text_, kBoxX + 500, kBoxY + 110, 0x202020, 1, Align::centre);
  const Rect b = button_rect();
  canvas.draw_image(Image::button, 0, b.x, b.y, 1, 0x1565C0, 1);
  canvas.draw_text(Font::font_M_Month, "OK", b.x + 100, b.y + 7, 0xFFFFFF, 1, Align::centre);
}

}  // namespace myancal
