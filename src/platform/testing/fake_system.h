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
  struct File {
    std::string name, mime_type, bytes;
  };
  std::vector<File> saved_files;
  bool saving_fails = false;

  void keep_awake() override { ++keep_awake_calls; }
  bool network_connected() override { return network; }
  void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
  void show_dialog(std::string_view text) override { dialogs.emplace_back(text); }
  void quit() override { ++quit_calls; }
  SavedFile save_file(std::string_view name, std::string_view mime_type,
                      std::string_view bytes) override {
    if (saving_fails) return {false, "disk full"};
    saved_files.push_back({std::string(name), std::string(mime_type), std::string(bytes)});
    return {true, "/home/user/Downloads/" + std::string(name)};
  }
  void set_network(bool connected) override { network = connected; }
};

}  // namespace myancal
