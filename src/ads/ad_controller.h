#pragma once

#include <string>

#include "ads/ad_network.h"
#include "platform/gui_layer.h"
#include "screen/screen_object.h"

namespace myancal {

struct AdIds {
  std::string AD_App_ID;
  std::string AD_Int_ID;       // interstitials at start and on request
  std::string AD_High_Int_ID;  // interstitials the countdown asks for
  std::string AD_Bunner_ID;    // the banner
};

// Asks for an interstitial at start and on request, shows it once loaded while the picker
// is hidden, and on a countdown asks for another and for the banner until it has come.
class AdController final : public ScreenObject {
 public:
  static constexpr int kNotificationId = 9817;
  static constexpr int kBannerKind = 1;
  // Countdowns in frames, at 60 a second.
  static constexpr int kFirstRetryFrames = 60000;  // 16 min 40 s after start
  static constexpr int kAfterShowFrames = 6000;    // 100 s after an interstitial was shown
  static constexpr int kRetryFrames = 3000;        // 50 s between later tries

  AdController(ScreenContext& ctx, AdNetwork& network, GuiLayer& gui, AdIds ids);
  void update() override;
  Rect bounds() const override { return {}; }  // nothing to press

  void notify(const AdNotification& n);

  int AD_Loaded = 0;
  int AD_Bunner_Loaded = 0;
  int i = 0;

 private:
  void initialise_and_load(const std::string& unit);

  ScreenContext& ctx_;
  AdNetwork& network_;
  GuiLayer& gui_;
  AdIds ids_;
};

}  // namespace myancal
