#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"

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

  // The viewport in CSS pixels.
  int css_width() const;
  int css_height() const;

  // A query parameter of the page's address, decoded; none when absent.
  static std::optional<std::string> query(const char* name);
  static void warn(const std::string& message);

  // The loop has stopped: the page shows that the app is closed, with a way to open it again.
  void close();

 private:
  std::vector<float> buffer_;
};

}  // namespace myancal
