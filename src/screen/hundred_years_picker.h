#pragma once

#include <array>
#include <string>
#include <vector>

#include "month/fixed_text.h"
#include "month/language.h"
#include "screen/controls.h"
#include "screen/screen_object.h"

namespace myancal {

// The picker's Myanmar-date mode: the date its elements have chosen, and the day whose panel
// the scene opens once OK has found it.
struct MyanmarDateChoice {
  bool on = false;  // the picker steps a Myanmar date instead of the displayed month
  int era_year = 0;
  int month = 1;                                    // 1..14, as the dump numbers them
  int day = 1;                                      // 1..15 waxing, 16..29 waning, 30 the new moon
  int open_year = 0, open_month = 0, open_day = 0;  // a day to open, 0 for none

  // Starts from the Myanmar date of a Gregorian day (the calendar's last day outside it).
  void start_at(int year, int month, int day);
};

// What the picker's elements share: the Myanmar date being chosen, and the width of the
// caption plates, measured once a language for the three captions at the first draw in it
// (0 until then).
struct PickerShared {
  MyanmarDateChoice choice;
  std::array<float, 2> plate_width{};  // by Lang
};

// Opens and closes the picker; the picker also closes 900 frames after its last press.
class HundredYearButton final : public ScreenObject {
 public:
  explicit HundredYearButton(ScreenContext& ctx);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float, float) override { toggle_picker(); }
  // Opens the picker, or closes it and asks for an ad; either way its time-out starts again.
  void toggle_picker();
  Rect bounds() const override {
    return ctx_.layout->hundred_years_reach.around(image_rect(Image::button, x, y));
  }
  std::string_view control_name() const override { return control_names::kHundredYears; }

  float x, y;
  static constexpr int kPickerTimeoutFrames = 900;  // 15 s at 60 frames a second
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
    // The Myanmar-date mode: its switch and the row of the day, shown in that mode only.
    kModeSwitch,
    kPrevDay,
    kDayCaption,
    kNextDay,
  };

  PickerElement(ScreenContext& ctx, Role role, PickerShared& shared);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float x, float y) override;
  // The image of the mask and the captions; a button's hit area.
  Rect bounds() const override;
  std::string_view control_name() const override;

  float x, y;
  Role role() const { return role_; }
  // The caption text shown for the displayed year or month, or in the Myanmar-date mode for
  // the chosen Era year, month and day; empty where there is none.
  std::string_view caption() const;
  // Under the day's caption: the Gregorian day or days of the chosen date, or why there is none.
  std::string_view found_text() const { return found_.view(); }
  // The plate under a caption, as wide as the longest caption with a margin, measured with the
  // canvas's fonts at the first draw; at least the plate image's own width.
  float plate_width(Canvas& canvas);

 private:
  void press_myanmar();
  const Spot& spot() const { return ctx_.layout->picker[static_cast<std::size_t>(role_)]; }
  void update_myanmar_texts();

  ScreenContext& ctx_;
  MyanmarDateChoice& choice_;
  void build_captions();

  // Shared by the captions: fits the longest year and month texts of each language.
  std::array<float, 2>& plate_width_;
  Role role_;
  Image image_;
  int frame_;
  Rgb tint_;
  float alpha_;
  std::vector<std::string> Text;   // a caption's texts, by year from the first, or by month
  Lang text_lang_ = Lang::my;      // the language of Text
  FixedText<96> myanmar_caption_;  // the caption in the Myanmar-date mode
  FixedText<160> found_;           // the day caption's line under it
};

}  // namespace myancal
