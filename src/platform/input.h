#pragma once

namespace myancal {

// One input event of a frame, pointer positions in canvas pixels.
struct InputEvent {
  enum Kind { kPress, kRelease, kMove, kBackDown, kBackUp, kQuit } kind;
  float x = 0;
  float y = 0;
};

}  // namespace myancal
