#pragma once

#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "platform/gui_layer.h"
#include "platform/system.h"
#include "screen/layout.h"
#include "screen/overlay.h"
#include "screen/screen_object.h"

namespace myancal {

// A local stand-in for the mobile ad network. A load completes `delay_frames` frames after it
// was asked for, loaded while the network is connected then; a shown interstitial is a
// full-screen placeholder the user closes; the banner is a placeholder strip, kept at the
// place it was moved to relative to the window's bottom centre, so it follows every resize.
// It is the standard banner (728 x 90) where that fits the free band under the button row
// and the letterbox below the canvas, else the small one (320 x 50), else none: it never
// covers the grid or a button.
class SimulatedAdNetwork final : public AdNetwork, public Overlay, public Band {
 public:
  struct BannerSize {
    int w, h;
  };
  static constexpr BannerSize kStandardBanner{728, 90};
  static constexpr BannerSize kSmallBanner{320, 50};

  SimulatedAdNetwork(System& system, GuiLayer& gui, long delay_frames = 60);

  // AdNetwork
  void initialise(std::string_view interstitial_unit, std::string_view app_id) override;
  void load_interstitial() override;
  void show_interstitial() override;
  void add_banner(std::string_view banner_unit, int kind) override;
  void move_banner(int x, int y) override;
  int banner_height() override;
  void next_frame() override;
  void take_notifications(std::vector<AdNotification>& out) override;

  // Overlay: the shown interstitial.
  bool is_open() const override { return interstitial_shown_; }
  void press(float x, float y) override;
  void release(float x, float y) override;
  void cancel() override { close_.reset(); }
  void controls(ControlList& out) const override {
    if (interstitial_shown_) out.add(control_names::kClose, close_button_hit(*layout_));
  }
  void draw(Canvas& canvas) override;
  void close() override { interstitial_shown_ = false; }
  bool closed_by(InputEvent::Kind kind) const override { return kind == InputEvent::kAdClose; }
  bool covers_screen() const override { return true; }

  // Band: the banner.
  bool catches(float canvas_x, float canvas_y) const override;
  void draw() override;

  // Reads `layout` from now on; it outlives the network.
  void set_layout(const Layout& layout) { layout_ = &layout; }
  static Rect close_button_rect(const Layout& layout = layout::kLandscape);
  // Where a press reaches the Close button.
  static Rect close_button_hit(const Layout& layout = layout::kLandscape) {
    return layout.ad_close_reach.around(close_button_rect(layout));
  }
  // Where the banner stands in GUI pixels for the window's size now; empty (w 0) when it is
  // not loaded and placed, or when no size fits.
  Rect banner_rect() const;

 private:
  enum Kind { kInterstitial, kBanner };
  struct Pending {
    long due;
    Kind kind;
  };

  bool fits(const Rect& r) const;
  Rect banner_at(BannerSize size) const;

  System& system_;
  GuiLayer& gui_;
  const Layout* layout_ = &layout::kLandscape;
  long delay_;
  long frame_ = 0;
  std::vector<Pending> pending_;
  std::vector<AdNotification> queue_;
  std::string unit_;
  bool interstitial_ready_ = false;
  bool interstitial_shown_ = false;
  OverlayButton close_{close_button_hit()};
  bool banner_loaded_ = false;
  bool banner_placed_ = false;
  // The place moved to, from the bottom centre of the window: x and the banner's bottom.
  int anchor_dx_ = 0, anchor_dy_ = 0;
};

// Takes every call and never reports, as with no ad network at all.
class SilentAdNetwork final : public AdNetwork {
 public:
  void initialise(std::string_view, std::string_view) override {}
  void load_interstitial() override {}
  void show_interstitial() override {}
  void add_banner(std::string_view, int) override {}
  void move_banner(int, int) override {}
  int banner_height() override { return 0; }
  void take_notifications(std::vector<AdNotification>&) override {}
};

}  // namespace myancal
