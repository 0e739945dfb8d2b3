#include "platform/testing/recording_canvas.h"

namespace myancal {

void RecordingCanvas::draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                                 float alpha) {
  calls_.push_back(
      {Call::kImage, image, frame, Font::font0, x, y, scale, tint, alpha, Align::left, 0, 0});
}

void RecordingCanvas::draw_text(Font font, std::string_view text, float x, float y, Rgb colour,
                                float alpha, Align align) {
  const std::size_t offset = texts_.size();
  texts_.append(text);
  calls_.push_back({Call::kText, Image::backdrop, 0, font, x, y, 1.0f, colour, alpha, align, offset,
                    text.size()});
}

void RecordingCanvas::clear() {
  calls_.clear();
  texts_.clear();
}

void RecordingCanvas::replay(Canvas& target) const {
  for (const Call& c : calls_) {
    if (c.kind == Call::kImage) {
      target.draw_image(c.image, c.frame, c.x, c.y, c.scale, c.colour, c.alpha);
    } else {
      target.draw_text(c.font, text(c), c.x, c.y, c.colour, c.alpha, c.align);
    }
  }
}

std::vector<RecordingCanvas::Call> RecordingCanvas::texts_at(float x, float y) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.kind == Call::kText && c.x == x && c.y == y) out.push_back(c);
  }
  return out;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::images_at(float x, float y) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.kind == Call::kImage && c.x == x && c.y == y) out.push_back(c);
  }
  return out;
}

const RecordingCanvas::Call* RecordingCanvas::find_text(std::string_view text) const {
  for (const Call& c : calls_) {
    if (c.kind == Call::kText && this->text(c) == text) return &c;
  }
  return nullptr;
}

}  // namespace myancal
