#include <gtest/gtest.h>

#include "ads/simulated_ad_network.h"
#include "scene_harness.h"

namespace myancal {
namespace {

using namespace testing;

// The app's default ad network in a scene on fakes.
class SimulatedAdsTest : public ::testing::Test {
 protected:
  SimulatedAdsTest() {
    clock.today = {2020, 4, 15};
    scene = std::make_unique<Scene>(clock, system, network, gui, test_settings());
    scene->add_band(network);
    scene->add_overlay(network);
  }
  void frame(std::initializer_list<InputEvent> events = {}) {
    stepper.step(*scene, events, canvas);
  }
  int banners_drawn() const {
    int n = 0;
    for (const auto& c : canvas.calls()) n += c.image == Image::ad_banner;
    return n;
  }

  FakeClock clock;
  FakeSystem system;
  RecordingCanvas canvas;
  CanvasGuiLayer gui{&canvas};
  SimulatedAdNetwork network{system, gui};
  std::unique_ptr<Scene> scene;
  Stepper stepper;
};

TEST_F(SimulatedAdsTest, LoadsCompleteSixtyFramesLaterAndTheInterstitialShowsOverAll) {
  for (int f = 0; f < 60; ++f) frame();  // frames 0..59
  EXPECT_FALSE(network.is_open());
  EXPECT_EQ(banners_drawn(), 0);
  frame();  // frame 60: both loads reported, the banner moved into place
  EXPECT_EQ(scene->ad_controller().AD_Loaded, 1);
  EXPECT_EQ(banners_drawn(), 1);
  frame({press(900, 500)});  // frame 61: shown, and the drag in progress ends
  EXPECT_TRUE(network.is_open());
  EXPECT_EQ(scene->calendar().press_, 0);
  frame({press(700, 880), release(700, 880)});  // the page toggle lies under it
  EXPECT_EQ(scene->state().Page, 0);
  const Rect close = SimulatedAdNetwork::close_button_rect();
  frame({press(close.x + 5, close.y + 5), release(close.x + 5, close.y + 5)});
  EXPECT_FALSE(network.is_open());
}

TEST_F(SimulatedAdsTest, OfflineLoadsFailAndShowNothing) {
  system.network = false;
  for (int f = 0; f <= 62; ++f) frame();
  EXPECT_FALSE(network.is_open());
  EXPECT_EQ(scene->ad_controller().AD_Loaded, 0);         // the failure was taken, then shown
  EXPECT_EQ(scene->ad_controller().AD_Bunner_Loaded, 0);  // so the banner is asked again
  EXPECT_EQ(banners_drawn(), 0);
}

// Before its first touch the calendar's press region reaches down under the banner.
TEST_F(SimulatedAdsTest, TheBannerTakesThePressesThatLandOnIt) {
  for (int f = 0; f <= 61; ++f) frame();
  frame({{InputEvent::kAdClose}, press(959, 1030)});
  EXPECT_EQ(scene->calendar().press_, 0);
  frame({release(959, 1030), press(959, 700)});
  EXPECT_EQ(scene->calendar().press_, 1);
}

}  // namespace
}  // namespace myancal
