#pragma once

namespace myancal {

// One input event of a frame, pointer positions in canvas pixels.
struct InputEvent {
  enum Kind {
    kPress,
    kRelease,
    kMove,
    kRightClick,  // a desktop's secondary button went down at (x, y)
    kBackDown,
    kBackUp,
    kQuit,
  } kind;
  float x = 0;
  float y = 0;
};

}  // namespace myancal
