#pragma once

#include "platform/gui_layer.h"
#include "platform/letterbox.h"

namespace myancal {

// A window of a given size showing the canvas letterboxed; draws go to `canvas`.
class LetterboxGuiLayer final : public GuiLayer {
 public:
  LetterboxGuiLayer(int w, int h, Canvas& canvas) : canvas_(canvas) { resize(w, h); }
  void resize(int w, int h) {
    w_ = w;
    h_ = h;
    box_ = Letterbox::of(w, h);
  }
  int width() const override { return w_; }
  int height() const override { return h_; }
  void from_canvas(float x, float y, float& gx, float& gy) const override {
    box_.to_window(x, y, gx, gy);
  }
  Canvas& canvas() override { return canvas_; }

 private:
  int w_ = 0, h_ = 0;
  Letterbox box_;
  Canvas& canvas_;
};

}  // namespace myancal
