#pragma once

#include "platform/gui_layer.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_page.h"

namespace myancal {

// The page's layer above the app canvas, covering the viewport; its pixels are CSS pixels.
class WebGuiLayer final : public GuiLayer {
 public:
  explicit WebGuiLayer(const WebPage& page) : page_(page) {}

  int width() const override { return page_.css_width(); }
  int height() const override { return page_.css_height(); }
  void from_canvas(float x, float y, float& gx, float& gy) const override;
  Canvas& canvas() override { return canvas_; }
  WebCanvas& web_canvas() { return canvas_; }

 private:
  const WebPage& page_;
  WebCanvas canvas_{WebLayer::gui};
};

}  // namespace myancal
