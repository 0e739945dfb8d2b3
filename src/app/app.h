#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ads/simulated_ad_network.h"
#include "ads/tracing_ad_network.h"
#include "app/app_settings.h"
#include "app/dialog_overlay.h"
#include "app/scene.h"
#include "platform/frame_steps.h"

namespace myancal {

struct AppOptions {
  int page = 0;          // 1: the omen face, as after one press of the page toggle
  bool ads_off = false;  // an ad network that never answers
  Lang lang = Lang::my;  // of every text the app shows
  // When set, gets every ad-network call and notification as a line with its frame.
  TracingAdNetwork::Out ad_trace = {};
  AdNetwork* ad_network = nullptr;  // a test's own network, in place of the simulated one
  SceneSettings settings = app_settings();
};

// The app as every driver runs it: the scene with its dialog and its ad network, the
// overlays in their one order (the day panel, the dialog over it, the shown interstitial on
// top) and the banner over the objects.
class App final : public FrameSteps {
 public:
  // `system` is the platform's; the app shows its dialog itself.
  App(Clock& clock, System& system, GuiLayer& gui, const AppOptions& options = {});
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // One frame; see Scene::step.
  void step(std::span<const InputEvent> events, Canvas& canvas, bool draw);
  bool run_due(int due, std::span<const InputEvent> events, DrawList& frame) override;

  bool quit_requested() const { return system_.quit_requested(); }
  // The frames stepped so far, the one that quit included.
  long frames() const { return frames_; }

  // One line of NAME=VALUE fields: the shared state, the link buttons' heights, the picker's
  // countdown, the frames, whether the app quit, whether the interstitial and the dialog are
  // up, the layout (portrait or landscape), and the day the day panel shows (YYYY-MM-DD, `-`
  // when closed).
  std::string state_report() const;

  Scene& scene() { return scene_; }
  const Scene& scene() const { return scene_; }
  DialogOverlay& dialog() { return dialog_; }
  // The network the app uses unless ads are off or a test brings its own.
  SimulatedAdNetwork& simulated_ads() { return simulated_; }

 private:
  // The platform's services as the scene sees them: a dialog is the app's own, drawn over
  // the screen, and a quit is kept for the driver, which reads it after the frame.
  class Services final : public System {
   public:
    Services(System& platform, DialogOverlay& dialog) : platform_(platform), dialog_(dialog) {}
    void keep_awake() override { platform_.keep_awake(); }
    bool network_connected() override { return platform_.network_connected(); }
    void open_url(std::string_view url) override { platform_.open_url(url); }
    void show_dialog(std::string_view text) override;
    void quit() override;
    SavedFile save_file(std::string_view name, std::string_view mime_type,
                        std::string_view bytes) override {
      return platform_.save_file(name, mime_type, bytes);
    }
    void set_network(bool connected) override { platform_.set_network(connected); }
    bool quit_requested() const { return quit_; }

   private:
    System& platform_;
    DialogOverlay& dialog_;
    bool quit_ = false;
  };

  AdNetwork& network(const AppOptions& options);

  DialogOverlay dialog_;
  Services system_;
  SimulatedAdNetwork simulated_;
  SilentAdNetwork silent_;
  long frames_ = 0;
  std::optional<TracingAdNetwork> traced_;
  Scene scene_;
};

}  // namespace myancal
