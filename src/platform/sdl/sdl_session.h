#pragma once

#include <string>

namespace myancal {

// SDL, SDL_ttf and SDL_image for the life of the object.
class SdlSession {
 public:
  // with_video: also the video subsystem (a window); without it nothing needs a display.
  explicit SdlSession(bool with_video);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::string error_;
  bool sdl_ = false, ttf_ = false, img_ = false;
};

// False when the video driver SDL chose draws nowhere (offscreen, dummy).
bool has_real_display();

}  // namespace myancal
