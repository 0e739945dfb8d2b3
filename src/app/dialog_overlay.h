#pragma once

#include <string>
#include <string_view>

#include "month/language.h"
#include "screen/layout.h"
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
  void cancel() override { ok_.reset(); }
  void controls(ControlList& out) const override {
    if (open_) out.add(control_names::kDialogOk, button_hit(*layout_));
  }
  void draw(Canvas& canvas) override;

  const std::string& text() const { return text_; }
  // Reads `layout` from now on; it outlives the dialog.
  void set_layout(const Layout& layout) { layout_ = &layout; }
  // Reads the shown language from `lang` from now on; it outlives the dialog.
  void set_language(const Lang& lang) { lang_ = &lang; }
  static Rect box(const Layout& layout = layout::kLandscape);
  static Rect button_rect(const Layout& layout = layout::kLandscape);
  // Where a press reaches the button.
  static Rect button_hit(const Layout& layout = layout::kLandscape) {
    return layout.dialog_ok_reach.around(button_rect(layout));
  }

 private:
  const Layout* layout_ = &layout::kLandscape;
  const Lang* lang_ = nullptr;  // Burmese while none is given
  bool open_ = false;
  OverlayButton ok_{button_hit()};
  std::string text_;
};

}  // namespace myancal
