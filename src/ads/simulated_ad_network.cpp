#include "ads/simulated_ad_network.h"

#include "ads/ad_controller.h"
#include "platform/images.h"
#include "screen/main_buttons.h"

namespace myancal {

SimulatedAdNetwork::SimulatedAdNetwork(System& system, GuiLayer& gui, long delay_frames)
    : system_(system), gui_(gui), delay_(delay_frames) {}

void SimulatedAdNetwork::initialise(std::string_view interstitial_unit, std::string_view) {
  unit_.assign(interstitial_unit);
}

void SimulatedAdNetwork::load_interstitial() {
  pending_.push_back({frame_ + delay_, kInterstitial});
}

void SimulatedAdNetwork::show_interstitial() {
  if (!interstitial_ready_) return;  // a failed load: nothing to show
  interstitial_ready_ = false;
  interstitial_shown_ = true;
  close_.reset();
}

void SimulatedAdNetwork::add_banner(std::string_view, int) {
  pending_.push_back({frame_ + delay_, kBanner});
}

void SimulatedAdNetwork::move_banner(int x, int y) {
  banner_x_ = x;
  banner_y_ = y;
  banner_placed_ = true;
}

void SimulatedAdNetwork::next_frame() {
  const long ran = frame_++;
  for (std::size_t k = 0; k < pending_.size();) {
    if (pending_[k].due > ran) {
      ++k;
      continue;
    }
    const bool loaded = system_.network_connected();
    if (pending_[k].kind == kInterstitial) {
      interstitial_ready_ = loaded;
      queue_.emplace_back(AdController::kNotificationId, "interstitial_load", loaded ? 1 : 0);
    } else {
      banner_loaded_ = banner_loaded_ || loaded;
      queue_.emplace_back(AdController::kNotificationId, "banner_load", loaded ? 1 : 0);
    }
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

void SimulatedAdNetwork::take_notifications(std::vector<AdNotification>& out) {
  for (AdNotification& n : queue_) out.push_back(std::move(n));
  queue_.clear();
}

Rect SimulatedAdNetwork::close_button_rect() {
  return image_rect(Image::button, kCanvasWidth - 240.0f, 40);
}

void SimulatedAdNetwork::press(float x, float y) {
  close_.press(x, y);
}

void SimulatedAdNetwork::release(float x, float y) {
  if (close_.release(x, y)) interstitial_shown_ = false;
}

void SimulatedAdNetwork::draw(Canvas& canvas) {
  canvas.draw_image(Image::panel, 0, 0, 0, 1, 0x20283A, 1);
  const float box_x = (kCanvasWidth - 1000) / 2.0f, box_y = (kCanvasHeight - 360) / 2.0f;
  canvas.draw_image(Image::dialog, 0, box_x, box_y, 1, 0xFFFFFF, 1);
  canvas.draw_text(Font::font0, "Advertisement", kCanvasWidth / 2.0f, box_y + 100, 0x20283A, 1,
                   Align::centre);
  canvas.draw_text(Font::font_M_Month, "a placeholder of the local ad network", kCanvasWidth / 2.0f,
                   box_y + 200, 0x606878, 1, Align::centre);
  const Rect b = close_button_rect();
  draw_label_button(canvas, b.x, b.y, "Close", 0xFFFFFF);
}

bool SimulatedAdNetwork::catches(float canvas_x, float canvas_y) const {
  if (!banner_visible()) return false;
  float gx = 0, gy = 0;
  gui_.from_canvas(canvas_x, canvas_y, gx, gy);
  const float left = static_cast<float>(banner_x_) - kBannerWidth / 2.0f;
  return gx >= left && gx < left + kBannerWidth && gy >= static_cast<float>(banner_y_) &&
         gy < static_cast<float>(banner_y_ + kBannerHeight);
}

void SimulatedAdNetwork::draw() {
  if (!banner_visible()) return;
  Canvas& c = gui_.canvas();
  const float left = static_cast<float>(banner_x_) - kBannerWidth / 2.0f;
  const float top = static_cast<float>(banner_y_);
  c.draw_image(Image::ad_banner, 0, left, top, 1, 0xFFFFFF, 1);
  c.draw_text(Font::font_M_Month, "Ad banner", left + kBannerWidth / 2.0f, top + 22, 0x404040, 1,
              Align::centre);
}

}  // namespace myancal
