#include "platform/web/web_canvas.h"

#include <emscripten.h>

#include "platform/fonts.h"
#include "platform/images.h"

namespace myancal {
namespace {

// clang-format off
EM_JS(void, page_draw_image, (int layer, int index, int sx, int fw, int fh, float x, float y,
                              float w, float h, int tint, float alpha), {
  myancalPage.drawImage(layer, index, sx, fw, fh, x, y, w, h, tint, alpha);
});
EM_JS(void, page_draw_text, (int layer, int font, const char* text, int length, float x, float y,
                             int colour, float alpha, int align), {
  myancalPage.drawText(layer, font, UTF8ToString(text, length), x, y, colour, alpha, align);
});
EM_JS(double, page_measure_text, (int font, const char* text, int length), {
  return myancalPage.measureText(font, UTF8ToString(text, length));
});
EM_JS(void, page_clear, (int layer), { myancalPage.clear(layer); });
// clang-format on

float clamped(float alpha) {
  return alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
}

}  // namespace

void WebCanvas::draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                           float alpha) {
  if (alpha <= 0) return;
  const ImageInfo& info = image_info(image);
  const float left = x - static_cast<float>(info.origin_x) * scale;
  const float top = y - static_cast<float>(info.origin_y) * scale;
  const float w = static_cast<float>(info.frame_width) * scale;
  const float h = static_cast<float>(info.frame_height) * scale;
  const int f = frame < 0 || frame >= info.frames ? 0 : frame;
  page_draw_image(layer_, static_cast<int>(image), f * info.frame_width, info.frame_width,
                  info.frame_height, left, top, w, h, static_cast<int>(tint & 0xFFFFFF),
                  clamped(alpha));
}

void WebCanvas::draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                          float alpha, Align align) {
  if (text.empty() || alpha <= 0) return;
  const auto drop = static_cast<float>(kFontFaces[static_cast<std::size_t>(font)].drop);
  page_draw_text(layer_, static_cast<int>(font), text.data(), static_cast<int>(text.size()), x,
                 y + drop, static_cast<int>(colour & 0xFFFFFF), clamped(alpha),
                 static_cast<int>(align));
}

float WebCanvas::measure_text(Font font, std::string_view text) {
  if (text.empty()) return 0;
  return static_cast<float>(
      page_measure_text(static_cast<int>(font), text.data(), static_cast<int>(text.size())));
}

void WebCanvas::clear() {
  page_clear(layer_);
}

}  // namespace myancal
