#include "platform/testing/recording_canvas.h"

namespace myancal {

std::vector<RecordingCanvas::Call> RecordingCanvas::texts_at(float x, float y) const {
  std::vector<Call> out;
  for (const Call& c : calls()) {
    if (c.kind == Call::kText && c.x == x && c.y == y) out.push_back(c);
  }
  return out;
}

std::vector<RecordingCanvas::Call> RecordingCanvas::images_at(float x, float y) const {
  std::vector<Call> out;
  for (const Call& c : calls()) {
    if (c.kind == Call::kImage && c.x == x && c.y == y) out.push_back(c);
  }
  return out;
}

const RecordingCanvas::Call* RecordingCanvas::find_text(std::string_view text) const {
  for (const Call& c : calls()) {
    if (c.kind == Call::kText && this->text(c) == text) return &c;
  }
  return nullptr;
}

}  // namespace myancal
