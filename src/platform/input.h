#pragma once

#include <cstdint>

namespace myancal {

// Desktop keys that act like a press on a button.
enum class Key : std::uint8_t {
  right,      // next month
  left,       // previous month
  down,       // next year
  up,         // previous year
  page_down,  // next year
  page_up,    // previous year
  home,       // as a press on Today
};

// One event of a frame's input phase, as every driver delivers it to `Scene::step`.
struct InputEvent {
  enum Kind : std::uint8_t {
    kPress,    // touch or left button down at (x, y), canvas pixels
    kRelease,  // lifted at (x, y)
    kMove,     // moved to (x, y); read only while down
    // The touch in progress ends with no effect: a second finger came down, or the platform
    // took the gesture (a pinch, a pointercancel). Its later moves and its release are
    // ignored until the next kPress. Sent by the platforms in place of that second press.
    kCancel,
    kRightClick,  // a desktop's secondary button went down at (x, y)
    kBackDown,    // the back key (Escape, Backspace, a phone's back)
    kBackUp,
    kKey,          // a desktop key: `key`
    kWheel,        // the wheel turned `steps` notches; toward the user is positive
    kNetworkOn,    // the platform saw the network come up
    kNetworkOff,   // or go down
    kDialogClose,  // the app's dialog closed from outside (scripts)
    kAdClose,      // the shown interstitial closed from outside (scripts, an ad SDK)
    kQuit,         // the window or the page is closing
  } kind;
  float x = 0;
  float y = 0;
  Key key = Key::right;
  int steps = 0;
};

}  // namespace myancal
