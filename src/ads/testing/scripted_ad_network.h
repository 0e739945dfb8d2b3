#pragma once

#include <string>
#include <vector>

#include "ads/ad_network.h"

namespace myancal {

// Records every call as a line and delivers the notifications a test queues.
class ScriptedAdNetwork final : public AdNetwork {
 public:
  std::vector<std::string> calls;
  std::vector<AdNotification> queued;
  int height = 90;

  void initialise(std::string_view unit, std::string_view app_id) override {
    calls.push_back("initialise " + std::string(unit) + " " + std::string(app_id));
  }
  void load_interstitial() override { calls.push_back("load_interstitial"); }
  void show_interstitial() override { calls.push_back("show_interstitial"); }
  void add_banner(std::string_view unit, int kind) override {
    calls.push_back("add_banner " + std::string(unit) + " " + std::to_string(kind));
  }
  void move_banner(int x, int y) override {
    calls.push_back("move_banner " + std::to_string(x) + " " + std::to_string(y));
  }
  int banner_height() override { return height; }
  void take_notifications(std::vector<AdNotification>& out) override {
    for (AdNotification& n : queued) out.push_back(std::move(n));
    queued.clear();
  }
};

}  // namespace myancal
