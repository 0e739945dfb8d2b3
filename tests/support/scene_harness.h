#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "ads/testing/scripted_ad_network.h"
#include "app/app.h"
#include "platform/gui_layer.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fake_system.h"
#include "platform/testing/recording_canvas.h"

namespace myancal::testing {

inline SceneSettings test_settings() {
  return {"https://store.example/store/apps/developer?id=Maker",
          "https://www.facebook.com/app.page",
          {"ca-app-pub-1111111111111111~1111111111", "ca-app-pub-1111111111111111/0000000001",
           "ca-app-pub-1111111111111111/0000000002", "ca-app-pub-1111111111111111/0000000003"}};
}

inline InputEvent press(float x, float y) {
  return {InputEvent::kPress, x, y};
}
inline InputEvent release(float x, float y) {
  return {InputEvent::kRelease, x, y};
}
inline InputEvent move(float x, float y) {
  return {InputEvent::kMove, x, y};
}
inline InputEvent cancel() {
  return {InputEvent::kCancel};
}
inline InputEvent back_down() {
  return {InputEvent::kBackDown};
}
inline InputEvent back_up() {
  return {InputEvent::kBackUp};
}
inline InputEvent key(Key k) {
  return {InputEvent::kKey, 0, 0, k};
}
inline InputEvent wheel(int steps) {
  return {InputEvent::kWheel, 0, 0, Key::right, steps};
}

// Runs the app frame by frame as a driver does, one App::step each; events queued between
// frames go to the next one, before those it is given.
class Stepper {
 public:
  void queue(InputEvent e) { pending_.push_back(e); }
  void step(App& app, std::initializer_list<InputEvent> events, RecordingCanvas& canvas) {
    pending_.insert(pending_.end(), events.begin(), events.end());
    canvas.clear();
    app.step(pending_, canvas, true);
    pending_.clear();
  }

 private:
  std::vector<InputEvent> pending_;
};

// The app on fakes, its ad network a scripted one, driven frame by frame as a user would
// drive it.
class SceneHarness {
 public:
  explicit SceneHarness(LocalDate today = {2020, 4, 15}) {
    clock.today = today;
    clock.now_ms = 1586919600000;  // 2020-04-15T03:00:00Z
    SceneSettings settings = test_settings();
    settings.lang_chosen = [this](Lang lang) {
      langs_chosen.push_back(lang);
      if (on_lang_chosen) on_lang_chosen(lang);
    };
    app = std::make_unique<App>(clock, system, gui,
                                AppOptions{.ad_network = &ads, .settings = settings});
    scene = &app->scene();
  }

  // One frame: the events in order, every update, every draw.
  void frame(std::initializer_list<InputEvent> events = {}) {
    stepper.step(*app, events, canvas);
    ++frames_run;
  }
  void frames(int n) {
    for (int k = 0; k < n; ++k) frame();
  }
  void queue(InputEvent e) { stepper.queue(e); }

  SharedState& state() { return scene->state(); }

  FakeClock clock;
  FakeSystem system;
  ScriptedAdNetwork ads;
  RecordingCanvas canvas;
  CanvasGuiLayer gui{&canvas};
  std::unique_ptr<App> app;
  Scene* scene;  // the app's
  Stepper stepper;
  int frames_run = 0;
  std::vector<Lang> langs_chosen;         // what the language button handed on, press by press
  LanguageButton::Chosen on_lang_chosen;  // hears of each press as well, when set
};

}  // namespace myancal::testing
