#include "platform/sdl/sdl_window.h"

#include <algorithm>

#include "platform/images.h"

namespace myancal {

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::open(const char* title, std::string& error) {
  // Three quarters of the screen's usable area, the landscape canvas's shape; on a screen
  // taller than wide, the screen's own shape, which the upright canvas takes without bars.
  // The canvas is letterboxed in whatever size the user gives it.
  constexpr int kMinWidth = 480, kMinHeight = 270;
  int w = 1280, h = 720;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > usable.w) {
    w = std::max(usable.w * 3 / 4, kMinWidth);
    h = std::max(usable.h * 3 / 4, w + 1);
  } else if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    w = usable.w * 3 / 4;
    h = w * kCanvasHeight / kCanvasWidth;
    if (h > usable.h * 3 / 4) {
      h = usable.h * 3 / 4;
      w = h * kCanvasWidth / kCanvasHeight;
    }
    w = std::max(w, kMinWidth);
    h = std::max(h, kMinHeight);
  }
  // A touch is read from its finger events alone: SDL makes no mouse events of it (those it
  // would make anyway are dropped by their id), nor touches of the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The software renderer draws into the window's own surface, whose pixels stay: a frame
  // that changes a little sends only that part to the screen (on X11 a shared-memory image).
  // A GL renderer presents whole frames, each waking the driver; SDL_RENDER_DRIVER picks it.
  // Else SDL shows the surface through a GL texture, whole at every update.
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (!chosen || !*chosen) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) {
    renderer_ = SDL_CreateRenderer(
        window_, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  }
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

bool SdlWindow::take_repaint() {
  const bool r = repaint_;
  repaint_ = false;
  return r;
}

bool SdlWindow::take_resized() {
  const bool r = resized_;
  resized_ = false;
  return r;
}

bool SdlWindow::take_area_changed() {
  const bool r = area_changed_;
  area_changed_ = false;
  return r;
}

SdlWindow::Area SdlWindow::area() const {
  Area a;
  SDL_GetRendererOutputSize(renderer_, &a.pixels_w, &a.pixels_h);
  SDL_GetWindowSize(window_, &a.points_w, &a.points_h);
  return a;
}

void SdlWindow::set_canvas_size(int w, int h) {
  int now_w = 0, now_h = 0;
  SDL_RenderGetLogicalSize(renderer_, &now_w, &now_h);
  if (now_w == w && now_h == h) return;
  SDL_RenderSetLogicalSize(renderer_, w, h);
  resized_ = true;  // every pixel is placed anew
  repaint_ = true;
}

void SdlWindow::wait(std::vector<InputEvent>& out, int timeout_ms) {
  SDL_Event e;
  if (timeout_ms > 0) {
    if (!SDL_WaitEventTimeout(&e, timeout_ms)) return;
    take(e, out);
  } else {
    SDL_PumpEvents();
  }
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) take(e, out);
}

namespace {

// The desktop keys that move the month, by key code.
bool navigation_key(SDL_Keycode sym, Key& key) {
  switch (sym) {
    case SDLK_RIGHT:
      key = Key::right;
      return true;
    case SDLK_LEFT:
      key = Key::left;
      return true;
    case SDLK_DOWN:
      key = Key::down;
      return true;
    case SDLK_UP:
      key = Key::up;
      return true;
    case SDLK_PAGEDOWN:
      key = Key::page_down;
      return true;
    case SDLK_PAGEUP:
      key = Key::page_up;
      return true;
    case SDLK_HOME:
      key = Key::home;
      return true;
    default:
      return false;
  }
}

}  // namespace

// One finger is the pointer: the first down, until it lifts. A second one down (a pinch)
// cancels that touch, and no finger is the pointer again until all have lifted.
void SdlWindow::take_finger(Uint32 type, const SDL_TouchFingerEvent& f,
                            std::vector<InputEvent>& out) {
  if (type == SDL_FINGERDOWN) {
    if (++fingers_ > 1) {
      if (touch_ == Touch::pointer) out.push_back({InputEvent::kCancel});
      touch_ = Touch::cancelled;
      return;
    }
    touch_ = Touch::pointer;
    finger_ = f.fingerId;
  } else if (type == SDL_FINGERUP) {
    if (fingers_ > 0) --fingers_;
    if (fingers_ == 0 && touch_ == Touch::cancelled) touch_ = Touch::none;
  }
  if (touch_ != Touch::pointer || f.fingerId != finger_) return;
  float x = 0, y = 0;
  finger_to_canvas(f.x, f.y, x, y);
  if (type == SDL_FINGERDOWN) {
    out.push_back({InputEvent::kPress, x, y});
  } else if (type == SDL_FINGERUP) {
    touch_ = Touch::none;
    fingers_ = 0;
    out.push_back({InputEvent::kRelease, x, y});
  } else {
    out.push_back({InputEvent::kMove, x, y});
  }
}

void SdlWindow::take(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back({InputEvent::kQuit});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          resized_ = true;
          repaint_ = true;
          area_changed_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          repaint_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      resized_ = true;
      repaint_ = true;
      area_changed_ = true;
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
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL counts away from the user as positive, unless the system flips it.
      const int away = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (away != 0) out.push_back({InputEvent::kWheel, 0, 0, Key::right, -away});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      take_finger(e.type, e.tfinger, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool back = e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                        e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_ESCAPE;
      Key key = Key::right;
      if (back && !e.key.repeat) {
        out.push_back({e.type == SDL_KEYDOWN ? InputEvent::kBackDown : InputEvent::kBackUp});
      } else if (e.type == SDL_KEYDOWN && navigation_key(e.key.keysym.sym, key)) {
        out.push_back({InputEvent::kKey, 0, 0, key});  // held down, it repeats
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace myancal
