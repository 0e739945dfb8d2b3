#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace myancal {

// Stores every draw call of a frame, to assert on in tests or to replay on another canvas.
// Texts are copied into one buffer whose capacity is kept, so a steady frame allocates nothing.
class RecordingCanvas final : public Canvas {
 public:
  struct Call {
    enum Kind { kImage, kText } kind;
    Image image;
    int frame;
    Font font;
    float x, y, scale;
    Rgb colour;  // tint of an image, colour of a text
    float alpha;
    Align align;
    std::size_t text_offset, text_size;
  };

  void draw_image(Image image, int frame, float x, float y, float scale, Rgb tint,
                  float alpha) override;
  void draw_text(Font font, std::string_view text, float x, float y, Rgb colour, float alpha,
                 Align align) override;

  void clear();
  const std::vector<Call>& calls() const { return calls_; }
  std::string_view text(const Call& c) const {
    return {texts_.data() + c.text_offset, c.text_size};
  }

  // Draws the recorded frame onto another canvas.
  void replay(Canvas& target) const;

  // Test helpers.
  std::vector<Call> texts_at(float x, float y) const;
  std::vector<Call> images_at(float x, float y) const;
  const Call* find_text(std::string_view text) const;

 private:
  std::vector<Call> calls_;
  std::string texts_;
};

}  // namespace myancal
