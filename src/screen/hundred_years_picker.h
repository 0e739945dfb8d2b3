#pragma once

#include <string>
#include <vector>

#include "screen/screen_object.h"

namespace myancal {

// Opens and closes the picker; the picker also closes 900 frames after its last press.
class HundredYearButton final : public ScreenObject {
 public:
  explicit HundredYearButton(ScreenContext& ctx);
  void update() override;
  void draw(Canvas& canvas) override;
  void press() override;
  Rect bounds() const override { return image_rect(Image::button, x, y); }

  float x, y;
  int i = 0;

 private:
  ScreenContext& ctx_;
};

// One of the picker's ten elements. Each stands at YY100 plus its own offset.
class PickerElement : public ScreenObject {
 public:
  enum Role {
    kMask,
    kBackTenYears,
    kBackOneYear,
    kPrevMonth,
    kYearCaption,
    kMonthCaption,
    kOk,
    kForwardOneYear,
    kNextMonth,
    kForwardTenYears,
  };

  PickerElement(ScreenContext& ctx, Role role);
  void update() override;
  void draw(Canvas& canvas) override;
  void press() override;
  Rect bounds() const override { return image_rect(image_, x, y); }

  float x, y;
  Role role() const { return role_; }
  // The caption text shown for the displayed year or month; empty where there is none.
  std::string_view caption() const;
  // The plate under a caption, as wide as the longest caption with a margin, measured with the
  // canvas's fonts at the first draw; at least the plate image's own width.
  float plate_width(Canvas& canvas);

 private:
  ScreenContext& ctx_;
  Role role_;
  float offset_;
  Image image_;
  int frame_;
  Rgb tint_;
  float alpha_;
  std::vector<std::string> Text;  // a caption's texts, by year from the first, or by month
  float plate_width_ = 0;         // a caption's plate: fits the longest year and month texts
};

}  // namespace myancal
