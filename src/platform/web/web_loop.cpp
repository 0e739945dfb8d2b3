#include "platform/web/web_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace myancal {
namespace {

std::int64_t to_ns(double ms) {
  return static_cast<std::int64_t>(ms * 1e6);
}

const WebLoop* exported_loop = nullptr;
std::string (*exported_state)() = nullptr;
std::string (*exported_controls)() = nullptr;
// The last reports read, kept while the page copies them.
std::string state_text;
std::string controls_text;

// clang-format off
EM_JS(void, page_publish_exports, (), {
  myancalPage.publish({
    state: function () { return UTF8ToString(Module._myancal_state()); },
    controls: function () { return UTF8ToString(Module._myancal_controls()); },
    draws: function () { return Module._myancal_draws(); },
    layerDraws: function () { return Module._myancal_layer_draws(); },
    frameMs: function () { return Module._myancal_frame_ms(); },
    layerMs: function () { return Module._myancal_layer_ms(); },
    lastFrameMs: function () { return Module._myancal_last_frame_ms(); },
    firstFrameMs: function () { return Module._myancal_first_frame_ms(); },
  });
});
// clang-format on

}  // namespace

double web_now_ms() {
  return emscripten_get_now();
}

void FrameTimes::add(double ms) {
  last_ = ms;
  times_[next_] = ms;
  next_ = (next_ + 1) % times_.size();
  count_ = std::min(count_ + 1, times_.size());
}

std::optional<double> FrameTimes::median() const {
  if (count_ == 0) return std::nullopt;
  std::array<double, kKept> sorted = times_;
  const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(count_);
  std::sort(sorted.begin(), end);
  return count_ % 2 ? sorted[count_ / 2] : (sorted[count_ / 2 - 1] + sorted[count_ / 2]) / 2;
}

void WebLoop::run(FrameSteps& app, std::function<void()> reshape) {
  app_ = &app;
  reshape_ = std::move(reshape);
  emscripten_request_animation_frame_loop(on_animation_frame, this);
}

int WebLoop::on_animation_frame(double now_ms, void* loop) {
  return static_cast<WebLoop*>(loop)->frame(now_ms) ? EM_TRUE : EM_FALSE;
}

// False stops the loop.
bool WebLoop::frame(double now_ms) {
  if (!page_.ready()) return true;  // fonts and images first
  if (!steps_) steps_.emplace(to_ns(now_ms));
  int due = steps_->due(to_ns(now_ms));
  const double work_start = web_now_ms();
  if (page_.take_area_changed()) {
    reshape_();
    due = std::max(due, 1);  // the placed canvases are clear: this frame draws
  }
  if (due == 0) return true;
  page_.poll(events_);
  if (!app_->run_due(due, events_, frame_)) {
    page_.close();
    return false;
  }
  events_.clear();
  const bool resized = page_.take_resized();
  if (gate_.must_present(frame_, resized)) {
    const long layers_before = presenter_.layer_renders();
    presenter_.present(frame_, gate_.shown(), resized);
    gate_.presented(frame_);
    ++draws_;
    const double work_ms = web_now_ms() - work_start;
    times_.add(work_ms);
    if (presenter_.layer_renders() != layers_before) layer_times_.add(work_ms);
    if (draws_ == 1) first_draw_ms_ = web_now_ms();
  }
  return true;
}

void publish_page_exports(const WebLoop& loop, std::string (*state_report)(),
                          std::string (*controls_report)()) {
  exported_loop = &loop;
  exported_state = state_report;
  exported_controls = controls_report;
  page_publish_exports();
}

}  // namespace myancal

// Called by the page's exports above.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* myancal_state() {
  myancal::state_text = myancal::exported_state();
  return myancal::state_text.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* myancal_controls() {
  myancal::controls_text = myancal::exported_controls();
  return myancal::controls_text.c_str();
}
EMSCRIPTEN_KEEPALIVE double myancal_draws() {
  return static_cast<double>(myancal::exported_loop->draws());
}
EMSCRIPTEN_KEEPALIVE double myancal_layer_draws() {
  return static_cast<double>(myancal::exported_loop->layer_renders());
}
EMSCRIPTEN_KEEPALIVE double myancal_frame_ms() {
  return myancal::exported_loop->times().median().value_or(-1);
}
EMSCRIPTEN_KEEPALIVE double myancal_layer_ms() {
  return myancal::exported_loop->layer_times().median().value_or(-1);
}
EMSCRIPTEN_KEEPALIVE double myancal_last_frame_ms() {
  return myancal::exported_loop->times().last();
}
EMSCRIPTEN_KEEPALIVE double myancal_first_frame_ms() {
  return myancal::exported_loop->first_draw_ms();
}
}
