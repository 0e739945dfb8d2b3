#pragma once

#include <string>
#include <string_view>

#include "screen/controls.h"
#include "screen/screen_object.h"

namespace myancal {

// MoreApp and Facebook take turns at the bottom of the screen; a press opens the page.
class LinkButton final : public ScreenObject {
 public:
  enum Which { kMoreApp = 0, kFacebook = 1 };

  LinkButton(ScreenContext& ctx, Which which, std::string_view url);
  void update() override;
  void draw(Canvas& canvas) override;
  void press(float, float) override { follow(); }
  // Opens its page, or says in the dialog that there is no network.
  void follow();
  // The hit area while it is its turn; parked, its image, which the other's rises past.
  Rect bounds() const override;
  std::string_view control_name() const override {
    return which_ == kMoreApp ? control_names::kMoreApp : control_names::kFacebook;
  }

  float x, y;
  static constexpr int kTurnFrames = 500;  // 8 1/3 s at 60 frames a second
  int i = kTurnFrames;                     // MoreApp's turn countdown

 private:
  float parked_y_;
  ScreenContext& ctx_;
  Which which_;
  std::string url_;
};

}  // namespace myancal
