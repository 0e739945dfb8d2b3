#pragma once

#include <string>
#include <vector>

#include "platform/system.h"

namespace myancal {

// Records what the app asked of the operating system.
class FakeSystem final : public System {
 public:
  bool network = true;
  int keep_awake_calls = 0;
  int quit_calls = 0;
  std::vector<std::string> opened_urls;
  std::vector<std::string> dialogs;

  void keep_awake() override { ++keep_awake_calls; }
  bool network_connected() override { return network; }
  void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
  void show_dialog(std::string_view text) override { dialogs.emplace_back(text); }
  void quit() override { ++quit_calls; }
  void set_network(bool connected) override { network = connected; }
};

}  // namespace myancal
