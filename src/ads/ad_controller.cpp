#include "ads/ad_controller.h"

namespace myancal {

AdController::AdController(ScreenContext& ctx, AdNetwork& network, GuiLayer& gui, AdIds ids)
    : ctx_(ctx), network_(network), gui_(gui), ids_(std::move(ids)) {
  ctx_.state.AD_Load = 0;
  AD_Loaded = 0;
  AD_Bunner_Loaded = 0;
  network_.initialise(ids_.AD_Int_ID, ids_.AD_App_ID);
  network_.load_interstitial();
  network_.add_banner(ids_.AD_Bunner_ID, kBannerKind);
  i = kFirstRetryFrames;
}

void AdController::initialise_and_load(const std::string& unit) {
  network_.initialise(unit, ids_.AD_App_ID);
  network_.load_interstitial();
}

void AdController::update() {
  SharedState& s = ctx_.state;
  if (s.AD_Load == 1) {
    initialise_and_load(ids_.AD_Int_ID);
    s.AD_Load = 0;
  }
  if (AD_Loaded == 1 && s.YY100 == kPickerHidden) {
    network_.show_interstitial();
    AD_Loaded = 0;
    i = kAfterShowFrames;
  }
  if (i > 0) {
    --i;
  } else {
    if (AD_Loaded == 0) initialise_and_load(ids_.AD_High_Int_ID);
    if (AD_Bunner_Loaded == 0) network_.add_banner(ids_.AD_Bunner_ID, kBannerKind);
    i = kRetryFrames;
  }
}

void AdController::notify(const AdNotification& n) {
  if (n.number("id") != kNotificationId) return;
  const std::string_view type = n.text("type");
  if (type == "banner_load") {
    // A failed banner leaves the flag down, so the next run-out asks again.
    if (n.number("loaded") != 1 || AD_Bunner_Loaded == 1) return;
    AD_Bunner_Loaded = 1;
    network_.move_banner(gui_.width() / 2, gui_.height() - network_.banner_height());
  } else if (type == "interstitial_load") {
    AD_Loaded = 1;
  }
}

}  // namespace myancal
