#pragma once

#include <functional>
#include <string_view>

#include "platform/system.h"

namespace myancal {

// The browser's services. The dialog is drawn by the app, so showing it is handed on.
class WebSystem final : public System {
 public:
  explicit WebSystem(std::function<void(std::string_view)> show_dialog)
      : show_dialog_(std::move(show_dialog)) {}

  // Screen Wake Lock where the browser has it; asked again when the page is shown again.
  void keep_awake() override;
  bool network_connected() override;
  // In a new tab.
  void open_url(std::string_view url) override;
  void show_dialog(std::string_view text) override { show_dialog_(text); }
  void quit() override { quit_ = true; }
  // A download of the bytes under `name`.
  SavedFile save_file(std::string_view name, std::string_view mime_type,
                      std::string_view bytes) override;

  bool quit_requested() const { return quit_; }

 private:
  std::function<void(std::string_view)> show_dialog_;
  bool quit_ = false;
};

}  // namespace myancal
