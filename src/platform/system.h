#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace myancal {

// What became of a file handed to the user.
struct SavedFile {
  bool ok = false;
  std::string where;  // the path written, or the name a browser downloads; on failure, why
};

// What the app asks of the operating system.
class System {
 public:
  virtual ~System() = default;
  virtual void keep_awake() = 0;
  virtual bool network_connected() = 0;
  virtual void open_url(std::string_view url) = 0;
  // Non-blocking: the frame loop runs on while the dialog is up.
  virtual void show_dialog(std::string_view text) = 0;
  virtual void quit() = 0;
  // Hands a file to the user without waiting for anything. A desktop writes it into the
  // user's download folder (XDG's, else the home folder) as `name`, or as `name` with "-2",
  // "-3" ... before its extension when that is taken, never over an existing file, then opens
  // it with the system's handler for `mime_type`. A browser downloads it as `name`.
  virtual SavedFile save_file(std::string_view /*name*/, std::string_view /*mime_type*/,
                              std::string_view /*bytes*/) {
    return {false, "this platform cannot save files"};
  }
  // The platform saw the network come up or go down. Systems that ask the operating system
  // in network_connected() need not keep it.
  virtual void set_network(bool /*connected*/) {}
};

// What the desktop and the browser share: the dialog is the app's own overlay, so showing
// it is handed to that, and quitting is a request that the driver reads after the frame.
class AppDialogSystem : public System {
 public:
  explicit AppDialogSystem(std::function<void(std::string_view)> show_dialog)
      : show_dialog_(std::move(show_dialog)) {}
  void show_dialog(std::string_view text) override { show_dialog_(text); }
  void quit() override { quit_ = true; }
  bool quit_requested() const { return quit_; }

 private:
  std::function<void(std::string_view)> show_dialog_;
  bool quit_ = false;
};

}  // namespace myancal
