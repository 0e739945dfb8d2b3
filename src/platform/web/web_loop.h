#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/fixed_step.h"
#include "platform/frame_steps.h"
#include "platform/web/web_page.h"
#include "platform/web/web_presenter.h"

namespace myancal {

// The page's clock for measuring work, in milliseconds.
double web_now_ms();

// The median of the app's own work per drawn frame, over the last frames that drew.
class FrameTimes {
 public:
  void add(double ms);
  double last() const { return last_; }
  std::optional<double> median() const;

 private:
  static constexpr std::size_t kKept = 600;
  std::array<double, kKept> times_{};
  std::size_t next_ = 0;
  std::size_t count_ = 0;
  double last_ = -1;
};

// The page's frame loop, as SdlLoop is the window's: at every animation frame, once the
// fonts and images are in, it runs the updates that fell due (60 a second of wall time, see
// FixedStep) and presents a frame only when it differs from the one on the page, or after a
// resize. When the viewport's shape changes, the frame that follows runs an update and draws
// whether one fell due or not, so the page never shows a cleared canvas. When the app asks to
// quit it stops and the page shows that the app is closed.
class WebLoop {
 public:
  // `frame` is what the app draws into, the GUI layer's draws included (`frame.gui()`).
  WebLoop(WebPage& page, DrawList& frame) : page_(page), frame_(frame) {}
  WebLoop(const WebLoop&) = delete;
  WebLoop& operator=(const WebLoop&) = delete;

  // Returns at once: the page calls the loop from then on, so it, `app` and `reshape` must
  // live on. `reshape` runs first thing in a frame whose viewport changed: it places the
  // page's canvases (WebPage::place_canvas) for the app's layout of that viewport.
  void run(FrameSteps& app, std::function<void()> reshape);

  // Figures for tests and tools.
  long draws() const { return draws_; }
  long layer_renders() const { return presenter_.layer_renders(); }
  const FrameTimes& times() const { return times_; }
  // Of the frames that drew the month layer again.
  const FrameTimes& layer_times() const { return layer_times_; }
  double first_draw_ms() const { return first_draw_ms_; }

 private:
  static int on_animation_frame(double now_ms, void* loop);
  bool frame(double now_ms);

  WebPage& page_;
  DrawList& frame_;
  WebPresenter presenter_;
  PresentGate gate_;
  FrameSteps* app_ = nullptr;
  std::function<void()> reshape_;
  std::optional<FixedStep> steps_;
  std::vector<InputEvent> events_;
  FrameTimes times_;
  FrameTimes layer_times_;
  long draws_ = 0;
  double first_draw_ms_ = -1;
};

// Shows tests and tools window.myancal: state() is the report `state_report` returns as an
// object, one property a field; controls() the lines `controls_report` returns ("NAME X Y W H",
// a hit area in canvas pixels) as [{name, x, y, w, h}] in CSS pixels of the page, through the
// canvas's place on it; draws(), layerDraws(), frameMs(), layerMs(), lastFrameMs() and
// firstFrameMs() read the loop's figures (a time not yet known reads as null).
void publish_page_exports(const WebLoop& loop, std::string (*state_report)(),
                          std::string (*controls_report)());

}  // namespace myancal
