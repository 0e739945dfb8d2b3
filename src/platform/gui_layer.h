#pragma once

#include "platform/canvas.h"

namespace myancal {

// The screen-space layer in the window's own pixels, where the ad layer places its banner.
class GuiLayer {
 public:
  virtual ~GuiLayer() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Canvas pixels to GUI pixels, for the presses that land on what the ad layer draws.
  virtual void from_canvas(float x, float y, float& gx, float& gy) const = 0;
  // Draws in GUI pixels on the frame being drawn.
  virtual Canvas& canvas() = 0;
};

// A GUI layer that is the canvas itself: headless runs, and tests.
class CanvasGuiLayer final : public GuiLayer {
 public:
  explicit CanvasGuiLayer(Canvas* canvas = nullptr) : canvas_(canvas) {}
  void set_canvas(Canvas* canvas) { canvas_ = canvas; }
  int width() const override { return 1918; }
  int height() const override { return 1080; }
  void from_canvas(float x, float y, float& gx, float& gy) const override {
    gx = x;
    gy = y;
  }
  Canvas& canvas() override { return *canvas_; }

 private:
  Canvas* canvas_;
};

}  // namespace myancal
