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

  // Waits up to `timeout_ms` for the first event, at once when 0, then takes every queued
  // one: the input, pointer positions in canvas pixels. Mouse and finger are one pointer;
  // the mouse events SDL makes from touches are dropped, so a tap counts once. A second
  // finger down cancels the touch (kCancel): a pinch moves nothing.
  void wait(std::vector<InputEvent>& out, int timeout_ms);

  // Whether the window was resized, exposed or restored since the last call: its pixels must
  // be drawn again even when the frame is the same.
  bool take_repaint();
  bool wants_repaint() const { return repaint_; }
  // Whether its size changed since the last call.
  bool take_resized();

  // Whether the drawing area changed size since the last call (true after open): the app
  // picks its canvas for the new shape.
  bool take_area_changed();
  // The drawing area: the window's size in screen pixels (`points`, what the pointer moves
  // in) and in the renderer's pixels (more on a high-DPI screen).
  struct Area {
    int pixels_w = 0, pixels_h = 0;
    int points_w = 0, points_h = 0;
  };
  Area area() const;
  // The logical canvas, letterboxed in the window; pointer positions arrive in its pixels.
  void set_canvas_size(int w, int h);

 private:
  void finger_to_canvas(float fx, float fy, float& x, float& y) const;
  void take(const SDL_Event& e, std::vector<InputEvent>& out);
  void take_finger(Uint32 type, const SDL_TouchFingerEvent& f, std::vector<InputEvent>& out);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool repaint_ = true;
  bool resized_ = true;
  bool area_changed_ = true;
  bool mouse_down_ = false;
  enum class Touch { none, pointer, cancelled } touch_ = Touch::none;
  SDL_FingerID finger_ = 0;  // the pointer's
  int fingers_ = 0;          // down now
};

}  // namespace myancal
