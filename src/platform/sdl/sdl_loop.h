#pragma once

#include <functional>
#include <utility>

#include "platform/draw_list.h"
#include "platform/frame_steps.h"
#include "platform/images.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_gui_layer.h"
#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_window.h"

namespace myancal {

// The window's frame loop, as WebLoop is the page's: it sleeps until input or the next
// update falls due (60 a second of wall time, see FixedStep), runs the updates that fell
// due, and presents a frame only when its picture differs from the one on the screen, or
// when the window lost its pixels (a resize, an expose, a restore).
//
// An untouched window shows the same picture for most of its frames, and each wake-up
// costs more than the update it runs. So after a wake-up that showed nothing new, the loop
// runs the next few updates at once while their pictures stay the same, and sleeps through
// their times. The first that shows something new is held and presented when it falls due,
// so every frame of an animation reaches the screen at its time; input is taken at once.
class SdlLoop {
 public:
  // At most this many updates run before their time: the clock's tick shows up to
  // kMaxAhead / 60 s late, and an idle window wakes a sixth as often.
  static constexpr long kMaxAhead = 5;

  // The logical canvas for a drawing area: the app's layout for its shape, which the app
  // takes from its next update on. Called at the start and after every resize.
  struct CanvasSize {
    float width = kCanvasWidth;
    float height = kCanvasHeight;
  };
  using Reshape = std::function<CanvasSize(const SdlWindow::Area&)>;

  // `frame` is what the app draws into, the GUI layer's draws included (`frame.gui()`).
  // Without `reshape` the canvas is the landscape one in every shape.
  SdlLoop(SdlWindow& window, SdlCanvas& canvas, DrawList& frame, Reshape reshape = {})
      : window_(window),
        canvas_(canvas),
        frame_(frame),
        held_(&canvas),
        gui_pixels_(window.renderer(), canvas),
        presenter_(window.renderer(), canvas, gui_pixels_, window.window()),
        reshape_(std::move(reshape)) {}

  // Until the app asks to quit.
  void run(FrameSteps& app);

 private:
  // Presents `frame` when it differs from the picture shown or the window lost its pixels;
  // whether it did.
  bool show(const DrawList& frame);
  // The canvas for the window's new shape, on the window and the frames.
  void reshape();

  SdlWindow& window_;
  SdlCanvas& canvas_;
  DrawList& frame_;
  DrawList held_;  // the frame run ahead that shows something new, until it falls due
  SdlWindowPixels gui_pixels_;
  SdlPresenter presenter_;
  PresentGate gate_;
  Reshape reshape_;
};

}  // namespace myancal
