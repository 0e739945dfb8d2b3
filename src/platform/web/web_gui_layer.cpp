#include "platform/web/web_gui_layer.h"

#include <algorithm>

#include "platform/images.h"

namespace myancal {

// The app canvas is centred in the viewport, as large as fits.
void WebGuiLayer::from_canvas(float x, float y, float& gx, float& gy) const {
  const float vw = static_cast<float>(width()), vh = static_cast<float>(height());
  const float scale = std::min(vw / kCanvasWidth, vh / kCanvasHeight);
  gx = (vw - kCanvasWidth * scale) / 2 + x * scale;
  gy = (vh - kCanvasHeight * scale) / 2 + y * scale;
}

}  // namespace myancal
