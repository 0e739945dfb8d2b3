#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/letterbox.h"

namespace myancal {

// The page around the canvas: its layout, the assets it loads, its input and its life.
class WebPage {
 public:
  // Lays out the canvases, starts listening for input and starts decoding every image.
  WebPage();

  // Fonts and images are loaded: frames may be drawn.
  bool ready() const;
  // The canvases were resized (so cleared) or the page shown again since the last call.
  bool take_resized();
  // The input that came since the last call, pointer positions in canvas pixels.
  void poll(std::vector<InputEvent>& out);

  // The viewport in CSS pixels: the page's layout viewport, which a pinch zoom leaves alone.
  int css_width() const;
  int css_height() const;
  // The viewport changed its size or the screen its pixel ratio since the last call (true
  // the first time): the canvases are to be placed again.
  bool take_area_changed();
  // Sizes the canvases for a logical canvas of w x h, as large as the viewport fits, centred;
  // they are cleared, and take_resized() says so.
  void place_canvas(float w, float h);
  // Where the canvas lies on the page, in CSS pixels.
  const Letterbox& placement() const { return placement_; }

  // A query parameter of the page's address, decoded; none when absent.
  static std::optional<std::string> query(const char* name);
  static void warn(const std::string& message);

  // The loop has stopped: the page shows that the app is closed, with a way to open it again.
  void close();

 private:
  std::vector<float> buffer_;
  Letterbox placement_;
};

}  // namespace myancal
