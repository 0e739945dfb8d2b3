#pragma once

#include <string>
#include <string_view>

#include "screen/overlay.h"
#include "screen/screen_object.h"

namespace myancal {

// The app's own non-blocking message box: a text and one button that closes it.
class DialogOverlay final : public Overlay {
 public:
  void open(std::string_view text);
  bool is_open() const override { return open_; }
  void close() override { open_ = false; }
  bool closed_by(InputEvent::Kind kind) const override { return kind == InputEvent::kDialogClose; }
  void press(float x, float y) override;
  void release(float x, float y) override;
  void draw(Canvas& canvas) override;

  const std::string& text() const { return text_; }
  static Rect button_rect();

 private:
  bool open_ = false;
  OverlayButton ok_{button_rect()};
  std::string text_;
};

}  // namespace myancal
