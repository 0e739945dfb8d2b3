#include "ads/simulated_ad_network.h"

#include "ads/ad_controller.h"
#include "month/texts.h"
#include "platform/images.h"
#include "screen/layout.h"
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
  anchor_dx_ = x - gui_.width() / 2;
  anchor_dy_ = y + banner_height() - gui_.height();
  banner_placed_ = true;
}

int SimulatedAdNetwork::banner_height() {
  return fits(banner_at(kStandardBanner)) ? kStandardBanner.h : kSmallBanner.h;
}

Rect SimulatedAdNetwork::banner_at(BannerSize size) const {
  const float cx = static_cast<float>(gui_.width() / 2 + anchor_dx_);
  const float bottom = static_cast<float>(gui_.height() + anchor_dy_);
  const float w = static_cast<float>(size.w), h = static_cast<float>(size.h);
  return {cx - w / 2, bottom - h, w, h};
}

namespace {

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Inside the window, below the button row, clear of the last row's cells and the link buttons.
bool SimulatedAdNetwork::fits(const Rect& r) const {
  const auto gui_rect = [&](float x0, float y0, float x1, float y1) {
    Rect g;
    gui_.from_canvas(x0, y0, g.x, g.y);
    float gx1 = 0, gy1 = 0;
    gui_.from_canvas(x1, y1, gx1, gy1);
    g.w = gx1 - g.x;
    g.h = gy1 - g.y;
    return g;
  };
  constexpr float kSlack = 0.01f;  // rounding of the window's pixels
  const Layout& l = *layout_;
  float band_x = 0, band_top = 0;
  gui_.from_canvas(0, l.banner_band_top, band_x, band_top);
  const Rect cells = gui_rect(0, l.last_row_top, l.last_row_right, l.last_row_bottom);
  const Rect link = l.link_reach.around(image_rect(Image::button, l.link_x, l.link_raised_y));
  const Rect links = gui_rect(link.x, link.y, link.x + link.w, link.y + link.h);
  return r.x >= -kSlack && r.x + r.w <= static_cast<float>(gui_.width()) + kSlack &&
         r.y + r.h <= static_cast<float>(gui_.height()) + kSlack && r.y >= band_top - kSlack &&
         !overlaps(r, cells) && !overlaps(r, links);
}

Rect SimulatedAdNetwork::banner_rect() const {
  if (!banner_loaded_ || !banner_placed_) return {};
  for (const BannerSize size : {kStandardBanner, kSmallBanner}) {
    const Rect r = banner_at(size);
    if (fits(r)) return r;
  }
  return {};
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

Rect SimulatedAdNetwork::close_button_rect(const Layout& l) {
  return image_rect(Image::button, l.ad_close.x, l.ad_close.y);
}

void SimulatedAdNetwork::press(float x, float y) {
  close_.place(close_button_hit(*layout_));
  close_.press(x, y);
}

void SimulatedAdNetwork::release(float x, float y) {
  close_.place(close_button_hit(*layout_));
  if (close_.release(x, y)) interstitial_shown_ = false;
}

void SimulatedAdNetwork::draw(Canvas& canvas) {
  const Layout& l = *layout_;
  canvas.draw_image(Image::panel, 0, 0, 0, l.cover_scale(), 0x20283A, 1);
  const ImageInfo& box = image_info(Image::dialog);
  const float box_x = (l.width - static_cast<float>(box.frame_width)) / 2;
  const float box_y = (l.height - static_cast<float>(box.frame_height)) / 2;
  canvas.draw_image(Image::dialog, 0, box_x, box_y, 1, 0xFFFFFF, 1);
  canvas.draw_text(Font::font0, "Advertisement", l.width / 2, box_y + 100, 0x20283A, 1,
                   Align::centre);
  canvas.draw_text(Font::font_M_Month, "a placeholder of the local ad network", l.width / 2,
                   box_y + 200, 0x606878, 1, Align::centre);
  const Rect b = close_button_rect(l);
  // The ad network's own button, the same in every language of the app.
  draw_label_button(canvas, b.x, b.y, "Close", 0xFFFFFF, kBurmeseTexts);
}

bool SimulatedAdNetwork::catches(float canvas_x, float canvas_y) const {
  const Rect r = banner_rect();
  if (r.w <= 0) return false;
  float gx = 0, gy = 0;
  gui_.from_canvas(canvas_x, canvas_y, gx, gy);
  return r.contains(gx, gy);
}

void SimulatedAdNetwork::draw() {
  const Rect r = banner_rect();
  if (r.w <= 0) return;
  Canvas& c = gui_.canvas();
  const bool standard = r.w == static_cast<float>(kStandardBanner.w);
  c.draw_image(standard ? Image::ad_banner : Image::ad_banner_small, 0, r.x, r.y, 1, 0xFFFFFF, 1);
  c.draw_text(standard ? Font::font_M_Month : Font::font_GB, "Ad banner", r.x + r.w / 2,
              r.y + (standard ? 22 : 11), 0x404040, 1, Align::centre);
}

}  // namespace myancal
