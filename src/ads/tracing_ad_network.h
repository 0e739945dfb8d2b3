#pragma once

#include <ostream>

#include "ads/ad_network.h"

namespace myancal {

// Passes every call on and writes it, and every notification taken, as a line with the
// frame it happened in: "FRAME initialise UNIT APP", "FRAME notify TYPE id=ID loaded=N".
class TracingAdNetwork final : public AdNetwork {
 public:
  TracingAdNetwork(AdNetwork& inner, std::ostream& out, const long& frame)
      : inner_(inner), out_(out), frame_(frame) {}

  void initialise(std::string_view unit, std::string_view app_id) override {
    out_ << frame_ << " initialise " << unit << ' ' << app_id << '\n';
    inner_.initialise(unit, app_id);
  }
  void load_interstitial() override {
    out_ << frame_ << " load_interstitial\n";
    inner_.load_interstitial();
  }
  void show_interstitial() override {
    out_ << frame_ << " show_interstitial\n";
    inner_.show_interstitial();
  }
  void add_banner(std::string_view unit, int kind) override {
    out_ << frame_ << " add_banner " << unit << ' ' << kind << '\n';
    inner_.add_banner(unit, kind);
  }
  void move_banner(int x, int y) override {
    out_ << frame_ << " move_banner " << x << ' ' << y << '\n';
    inner_.move_banner(x, y);
  }
  int banner_height() override { return inner_.banner_height(); }
  void next_frame() override { inner_.next_frame(); }
  void take_notifications(std::vector<AdNotification>& out) override {
    const std::size_t before = out.size();
    inner_.take_notifications(out);
    for (std::size_t k = before; k < out.size(); ++k) {
      out_ << frame_ << " notify " << out[k].text("type") << " id=" << out[k].text("id")
           << " loaded=" << out[k].text("loaded") << '\n';
    }
  }

 private:
  AdNetwork& inner_;
  std::ostream& out_;
  const long& frame_;
};

}  // namespace myancal
