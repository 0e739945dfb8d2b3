#pragma once

#include <functional>
#include <string_view>

#include "platform/system.h"

namespace myancal {

// The desktop's services. The dialog is drawn by the app, so showing it is handed on.
class SdlSystem final : public System {
 public:
  explicit SdlSystem(std::function<void(std::string_view)> show_dialog)
      : show_dialog_(std::move(show_dialog)) {}

  void keep_awake() override;
  bool network_connected() override;
  void open_url(std::string_view url) override;
  void show_dialog(std::string_view text) override { show_dialog_(text); }
  void quit() override { quit_ = true; }
  SavedFile save_file(std::string_view name, std::string_view mime_type,
                      std::string_view bytes) override;

  bool quit_requested() const { return quit_; }

 private:
  std::function<void(std::string_view)> show_dialog_;
  bool quit_ = false;
};

// True when an interface other than loopback is up and has an address.
bool any_network_interface_up();

}  // namespace myancal
