#pragma once

#include <functional>
#include <string_view>

#include "month/language.h"
#include "month/language_texts.h"
#include "screen/controls.h"
#include "screen/screen_object.h"

namespace myancal {

// object6: switches the grid between its calendar face and its omen face.
class PageToggle final : public ScreenObject {
 public:
  explicit PageToggle(ScreenContext& ctx);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float, float) override { toggle(); }
  // The other face, and the label that names the next.
  void toggle();
  Rect bounds() const override {
    return ctx_.layout->page_toggle_reach.around(image_rect(Image::wide_button, x, y));
  }
  std::string_view control_name() const override { return control_names::kPageToggle; }

  float x, y;
  std::string_view Text;  // names the face the next press brings up, in the shown language

 private:
  ScreenContext& ctx_;
};

// Go_to_Today: the current month, and a fresh interstitial.
class TodayButton final : public ScreenObject {
 public:
  explicit TodayButton(ScreenContext& ctx);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float, float) override { go_to_today(); }
  void go_to_today();
  Rect bounds() const override {
    return ctx_.layout->today_reach.around(image_rect(Image::button, x, y));
  }
  std::string_view control_name() const override { return control_names::kToday; }

  float x = 0, y = 0;

 private:
  ScreenContext& ctx_;
};

// Exit: ends the app in the update after the one that saw the press.
class ExitButton final : public ScreenObject {
 public:
  explicit ExitButton(ScreenContext& ctx);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float, float) override { press_ = 1; }
  // A press whose touch is cancelled before the app ends does not end it.
  void cancel() override { press_ = countdown = 0; }
  Rect bounds() const override {
    return ctx_.layout->exit_reach.around(image_rect(Image::button, x, y));
  }
  std::string_view control_name() const override { return control_names::kExit; }

  float x = 0, y = 0;
  int press_ = 0;
  int countdown = 0;

 private:
  ScreenContext& ctx_;
};

// Switches every text between Burmese and English at once; its label names the other
// language. Whoever keeps the choice across runs hears of each switch.
class LanguageButton final : public ScreenObject {
 public:
  using Chosen = std::function<void(Lang)>;
  LanguageButton(ScreenContext& ctx, Chosen chosen);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float, float) override { switch_language(); }
  void switch_language();
  std::string_view label() const;
  Rect bounds() const override;
  std::string_view control_name() const override { return control_names::kLanguage; }

  float x = 0, y = 0;

 private:
  ScreenContext& ctx_;
  Chosen chosen_;
};

// A black translucent button with a centred label of language `t`, as Today, Exit and the
// others draw.
void draw_label_button(Canvas& canvas, float x, float y, std::string_view label, Rgb colour,
                       const LanguageTexts& t);

}  // namespace myancal
