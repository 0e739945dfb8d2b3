#pragma once

#include "platform/gui_layer.h"
#include "platform/web/web_page.h"

namespace myancal {

// The page's layer above the app canvas, covering the viewport; its pixels are CSS pixels.
// What is drawn goes to `canvas`: the draw list's GUI recorder, replayed later onto the layer.
class WebGuiLayer final : public GuiLayer {
 public:
  WebGuiLayer(const WebPage& page, Canvas& canvas) : page_(page), canvas_(canvas) {}

  int width() const override { return page_.css_width(); }
  int height() const override { return page_.css_height(); }
  void from_canvas(float x, float y, float& gx, float& gy) const override;
  Canvas& canvas() override { return canvas_; }

 private:
  const WebPage& page_;
  Canvas& canvas_;
};

}  // namespace myancal
