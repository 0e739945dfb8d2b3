#include "platform/sdl/sdl_window.h"

#include <algorithm>

#include "platform/images.h"

namespace myancal {

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const char* title, std::string& error) {
  // Three quarters of the screen, the canvas's shape; never so small that the ad banner,
  // whose size is in the window's own pixels, would cover the buttons.
  constexpr int kMinWidth = 1280, kMinHeight = 720;
  int w = kMinWidth, h = kMinHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    w = std::max(kMinWidth, usable.w * 3 / 4);
    h = w * kCanvasHeight / kCanvasWidth;
    if (h > usable.h) {
      h = std::max(kMinHeight, usable.h * 9 / 10);
      w = h * kCanvasWidth / kCanvasHeight;
    }
  }
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
  SDL_DisableScreenSaver();
  return true;
}

void SdlWindow::finger_to_canvas(float fx, float fy, float& x, float& y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_RenderWindowToLogical(renderer_, static_cast<int>(fx * static_cast<float>(w)),
                            static_cast<int>(fy * static_cast<float>(h)), &x, &y);
}

void SdlWindow::poll(std::vector<InputEvent>& out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back({InputEvent::kQuit});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN) {
          out.push_back({InputEvent::kRightClick, static_cast<float>(e.button.x),
                         static_cast<float>(e.button.y)});
        }
        if (e.button.button != SDL_BUTTON_LEFT) break;
        mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
        out.push_back({mouse_down_ ? InputEvent::kPress : InputEvent::kRelease,
                       static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
        out.push_back(
            {InputEvent::kMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // One finger is the pointer: the first down until it lifts.
        if (e.type == SDL_FINGERDOWN && finger_down_) break;
        if (e.type != SDL_FINGERDOWN && (!finger_down_ || e.tfinger.fingerId != finger_)) break;
        float x = 0, y = 0;
        finger_to_canvas(e.tfinger.x, e.tfinger.y, x, y);
        if (e.type == SDL_FINGERDOWN) {
          finger_down_ = true;
          finger_ = e.tfinger.fingerId;
          out.push_back({InputEvent::kPress, x, y});
        } else if (e.type == SDL_FINGERUP) {
          finger_down_ = false;
          out.push_back({InputEvent::kRelease, x, y});
        } else {
          out.push_back({InputEvent::kMove, x, y});
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool back = e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                          e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_ESCAPE;
        if (back && !e.key.repeat) {
          out.push_back({e.type == SDL_KEYDOWN ? InputEvent::kBackDown : InputEvent::kBackUp});
        }
        break;
      }
      default:
        break;
    }
  }
}

void SdlWindow::present() {
  SDL_RenderPresent(renderer_);
  const Uint64 frame_ms = 1000 / 60;
  const Uint64 now = SDL_GetTicks64();
  if (last_present_ != 0 && now - last_present_ < frame_ms) {
    SDL_Delay(static_cast<Uint32>(frame_ms - (now - last_present_)));
  }
  last_present_ = SDL_GetTicks64();
}

}  // namespace myancal
