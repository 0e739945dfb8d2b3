#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/input.h"

namespace myancal {

// A resizable window showing the logical canvas with its aspect ratio kept.
class SdlWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool open(const char* title, std::string& error);
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }

  // The frame's input, pointer positions in canvas pixels. Mouse and finger are one pointer;
  // the mouse events SDL makes from touches are dropped, so a tap counts once.
  void poll(std::vector<InputEvent>& out);

  // Shows the frame, then waits out the rest of a 1/60 s frame if vsync did not.
  void present();

 private:
  void finger_to_canvas(float fx, float fy, float& x, float& y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Uint64 last_present_ = 0;
  bool mouse_down_ = false;
  SDL_FingerID finger_ = 0;
  bool finger_down_ = false;
};

}  // namespace myancal
