#pragma once

#include <string>

namespace myancal {

// The HTML layer over the canvas that mirrors it for assistive technology (web_mirror.js): the
// month as a grid with a heading, and a real button over each control. It knows nothing of
// what it shows: it gets the whole mirror as one JSON text.
class WebMirror {
 public:
  // `press` gets the index, in the last text shown, of the control whose button was pressed
  // (Enter, Space or a screen reader's activation); true when it was pressed.
  explicit WebMirror(bool (*press)(int index));

  // Replaces what the layer shows; see accessible_page_json for the form.
  void show(const std::string& json);
};

}  // namespace myancal
