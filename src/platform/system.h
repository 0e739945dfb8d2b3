#pragma once

#include <string_view>

namespace myancal {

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
  // The platform saw the network come up or go down. Systems that ask the operating system
  // in network_connected() need not keep it.
  virtual void set_network(bool /*connected*/) {}
};

}  // namespace myancal
