#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "ads/testing/scripted_ad_network.h"
#include "app/app.h"
#include "platform/draw_list.h"
#include "platform/letterbox.h"
#include "platform/sdl/sdl_assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_session.h"
#include "platform/testing/fake_clock.h"
#include "platform/testing/fake_system.h"
#include "screen/layout.h"
#include "support/offscreen_canvas_test.h"

namespace myancal {
namespace {

SceneSettings settings() {
  return {"https://store.example/store/apps/developer?id=Maker",
          "https://www.facebook.com/app.page",
          {"ca-app-pub-1111111111111111~1111111111", "ca-app-pub-1111111111111111/0000000001",
           "ca-app-pub-1111111111111111/0000000002", "ca-app-pub-1111111111111111/0000000003"}};
}

// The app recorded with the real fonts' measures, presented on an offscreen SDL renderer.
class SdlFrameTest : public testing::OffscreenCanvasTest {
 protected:
  void SetUp() override {
    OffscreenCanvasTest::SetUp();
    if (HasFatalFailure()) return;
    frame.set_measurer(canvas.get());
    clock.today = {2020, 4, 15};
    clock.now_ms = 1586919600000;
    start();
  }
  void start() {
    app = std::make_unique<App>(clock, system, gui,
                                AppOptions{.ad_network = &ads, .settings = settings()});
    scene = &app->scene();
  }
  void step(std::span<const InputEvent> events = {}) {
    frame.clear();
    app->step(events, frame, true);
  }

  DrawList frame;
  CanvasGuiLayer gui{&frame};
  FakeClock clock;
  FakeSystem system;
  ScriptedAdNetwork ads;
  std::unique_ptr<App> app;
  Scene* scene;
};

// Every year and month caption, measured with the font it is drawn in, lies on its plate.
TEST_F(SdlFrameTest, EveryCaptionFitsItsPlate) {
  const InputEvent open[] = {{InputEvent::kPress, layout::kLandscape.hundred_years.x + 100,
                              layout::kLandscape.hundred_years.y + 30},
                             {InputEvent::kRelease, layout::kLandscape.hundred_years.x + 100,
                              layout::kLandscape.hundred_years.y + 30}};
  step(open);
  ASSERT_EQ(scene->state().YY100, 0);
  const float half_image = 410;
  for (int year = 1583; year <= 2139; ++year) {
    if (year % 100 == 0) {  // a fresh app before the picker closes by itself
      start();
      step(open);
      ASSERT_EQ(scene->state().YY100, 0);
    }
    for (const int month : {1, 2, 9, 10, 11, 12}) {
      SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
      scene->state().D_Year = year;
      scene->state().D_Month = month;
      step();
      for (const float row : {layout::kLandscape.picker[PickerElement::kYearCaption].y,
                              layout::kLandscape.picker[PickerElement::kMonthCaption].y}) {
        float left = 1e9f, right = -1e9f;
        const DrawList::Call* caption = nullptr;
        for (const DrawList::Call& c : frame.calls()) {
          if (c.kind == DrawList::Call::kImage && c.image == Image::picker_caption && c.y == row) {
            left = std::min(left, c.x - half_image);
            right = std::max(right, c.x + half_image);
          }
          if (c.kind == DrawList::Call::kText && c.y == row - 30) caption = &c;
        }
        ASSERT_NE(caption, nullptr);
        const float w = canvas->measure_text(caption->font, frame.text(*caption));
        EXPECT_GT(w, 100);
        EXPECT_GE(caption->x - w / 2, left);
        EXPECT_LE(caption->x + w / 2, right);
        EXPECT_GE(left, 0);
        EXPECT_LE(right, 1918);
      }
    }
  }
}

TEST_F(SdlFrameTest, TheMonthLayerIsDrawnAgainOnlyWhenItChangesOrTheWindowIsResized) {
  SdlPresenter presenter(target.renderer(), *canvas, *canvas);
  PresentGate gate;
  const auto present = [&](bool resized) {
    presenter.present(frame, gate.shown(), resized);
    gate.presented(frame);
  };
  step();
  present(false);
  EXPECT_EQ(presenter.layer_renders(), 1);
  clock.now_ms += 1000;  // the clock ticks: the layer stays
  step();
  ASSERT_TRUE(gate.must_present(frame, false));
  present(false);
  EXPECT_EQ(presenter.layer_renders(), 1);
  present(true);  // resized: every pixel again
  EXPECT_EQ(presenter.layer_renders(), 2);
  const InputEvent next[] = {{InputEvent::kKey, 0, 0, Key::right}};
  step(next);
  present(false);
  EXPECT_EQ(presenter.layer_renders(), 3);
}

// How many pixels of two surfaces of one size differ in colour; `first` names the first.
long differing_pixels(const SDL_Surface* a, const SDL_Surface* b, std::string& first) {
  long n = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * a->pitch);
    const auto* pb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * b->pitch);
    for (int x = 0; x < a->w; ++x) {
      if ((pa[x] & 0xFFFFFF) == (pb[x] & 0xFFFFFF)) continue;
      if (n++ == 0) first = std::to_string(x) + "," + std::to_string(y);
    }
  }
  return n;
}

// The window turned upright: the presenter letterboxes the frame of the new canvas size and
// draws its layer again, though nothing told it of a resize; its picture is what a presenter
// that only ever saw the upright canvas shows.
TEST_F(SdlFrameTest, AFrameOfANewCanvasSizeIsLetterboxedAnewWithItsLayer) {
  constexpr int kW = 900, kH = 1100;
  OffscreenTarget window(kW, kH), fresh(kW, kH);
  ASSERT_TRUE(window.ok() && fresh.ok());
  std::string error;
  const auto assets = find_assets(nullptr, error);
  ASSERT_TRUE(assets) << error;
  auto window_canvas = SdlCanvas::create(window.renderer(), *assets, error);
  auto fresh_canvas = SdlCanvas::create(fresh.renderer(), *assets, error);
  ASSERT_TRUE(window_canvas && fresh_canvas) << error;
  SDL_RenderSetLogicalSize(window.renderer(), kCanvasWidth, kCanvasHeight);
  SdlPresenter presenter(window.renderer(), *window_canvas, *window_canvas);
  PresentGate gate;
  step();
  presenter.present(frame, gate.shown(), false);
  gate.presented(frame);
  ASSERT_EQ(presenter.layer_renders(), 1);

  const Layout upright = layout::layout_for_area(kW, kH);
  ASSERT_TRUE(upright.portrait);
  scene->set_layout(upright);
  frame.set_canvas_size(upright.width, upright.height);
  step();
  EXPECT_TRUE(gate.must_present(frame, false)) << "another canvas size is another picture";
  presenter.present(frame, gate.shown(), false, false);
  EXPECT_EQ(presenter.layer_renders(), 2);
  int logical_w = 0, logical_h = 0;
  SDL_RenderGetLogicalSize(window.renderer(), &logical_w, &logical_h);
  EXPECT_EQ(logical_w, 1080);
  EXPECT_EQ(logical_h, static_cast<int>(upright.height));

  SDL_RenderSetLogicalSize(fresh.renderer(), 1080, static_cast<int>(upright.height));
  SdlPresenter fresh_presenter(fresh.renderer(), *fresh_canvas, *fresh_canvas);
  fresh_presenter.present(frame, gate.shown(), true);
  std::string first;
  EXPECT_EQ(differing_pixels(window.surface(), fresh.surface(), first), 0) << "first at " << first;
  // Bars at the sides now, where the landscape canvas lay.
  const auto pixel = [&](int x, int y) {
    const SDL_Surface* s = window.surface();
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch +
                                            x * 4) &
           0xFFFFFF;
  };
  const Letterbox box = Letterbox::of(kW, kH, upright.width, upright.height);
  ASSERT_GT(box.x, 20);
  EXPECT_EQ(pixel(static_cast<int>(box.x) / 2, kH / 2), 0u);
  EXPECT_EQ(pixel(kW - static_cast<int>(box.x) / 2, kH / 2), 0u);
  EXPECT_NE(pixel(kW / 2, kH / 2), 0u);
}

// A window's size, for the tests that run once in each.
struct WindowSize {
  const char* name;
  int w, h;
};
void PrintTo(const WindowSize& s, std::ostream* out) {
  *out << s.w << "x" << s.h;
}

// Twelve seconds of an untouched window, the clock ticking and a link button sliding up,
// presented as the window does (only the changed parts on a kept surface) and as a whole
// repaint of every frame: each presented frame has the same pixels in both. One test per
// window size, so that they run side by side.
class SdlPresenterParts : public ::testing::TestWithParam<WindowSize> {};

TEST_P(SdlPresenterParts, APartlyPresentedFrameEqualsItsWholeRepaint) {
  SdlSession sdl(false);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  std::string error;
  const auto assets = find_assets(nullptr, error);
  ASSERT_TRUE(assets) << error;
  const WindowSize& c = GetParam();
  // The canvas of the window's shape, letterboxed as in a window.
  const Layout layout = layout::layout_for_area(c.w, c.h);
  const int canvas_w = static_cast<int>(layout.width);
  const int canvas_h = static_cast<int>(layout.height);
  OffscreenTarget parts(c.w, c.h), whole(c.w, c.h);
  ASSERT_TRUE(parts.ok() && whole.ok());
  for (OffscreenTarget* t : {&parts, &whole}) {
    SDL_RenderSetLogicalSize(t->renderer(), canvas_w, canvas_h);
  }
  auto parts_canvas = SdlCanvas::create(parts.renderer(), *assets, error);
  auto whole_canvas = SdlCanvas::create(whole.renderer(), *assets, error);
  ASSERT_TRUE(parts_canvas && whole_canvas) << error;
  SdlPresenter part_presenter(parts.renderer(), *parts_canvas, *parts_canvas);
  SdlPresenter whole_presenter(whole.renderer(), *whole_canvas, *whole_canvas);
  FakeClock clock;
  clock.today = {2020, 4, 15};
  clock.now_ms = 1586919600000 + 400;
  FakeSystem system;
  DrawList frame(parts_canvas.get());
  frame.set_canvas_size(layout.width, layout.height);
  CanvasGuiLayer gui{&frame};
  gui.set_size(canvas_w, canvas_h);
  App app(clock, system, gui, AppOptions{.ads_off = true, .settings = settings()});
  app.scene().set_layout(layout);
  PresentGate gate;
  int presents = 0;
  std::size_t most_parts = 0;
  for (int f = 0; f < 720; ++f) {
    frame.clear();
    app.step({}, frame, true);
    clock.now_ms = 1586919600000 + 400 + (f + 1) * 1000 / 60;
    const PixelGrid grid = parts_canvas->pixel_grid();
    if (!gate.must_present(frame, false, grid)) continue;
    part_presenter.present(frame, gate.shown(), false, presents == 0);
    most_parts = std::max(most_parts, part_presenter.last_parts().size());
    whole_presenter.present(frame, gate.shown(), true);
    gate.presented(frame);
    ++presents;
    std::string first;
    ASSERT_EQ(differing_pixels(parts.surface(), whole.surface(), first), 0)
        << "frame " << f << ", first at " << first;
  }
  // The clock's ticks and the slide's steps came as parts, each a small one.
  EXPECT_GE(part_presenter.part_presents(), 40);
  EXPECT_EQ(part_presenter.part_presents(), presents - 1);
  int last_area = 0;
  for (const SDL_Rect& part : part_presenter.last_parts()) last_area += part.w * part.h;
  EXPECT_LT(last_area, canvas_w * canvas_h / 20);
  // Upright, a tick of the clock at the top in the frame of a step of the link button at
  // the bottom: two parts, not the box around both.
  if (layout.portrait) {
    EXPECT_EQ(most_parts, 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, SdlPresenterParts,
                         ::testing::Values(WindowSize{"CanvasOwnSize", 1918, 1080},
                                           WindowSize{"WindowOfAn800x600Screen", 600, 337},
                                           WindowSize{"WindowOfA1920x1080Screen", 1440, 810},
                                           WindowSize{"BarsAtTheSides", 900, 400},
                                           WindowSize{"BarsAboveAndBelow", 700, 600},
                                           WindowSize{"UprightCanvasOwnSize", 1080, 1920},
                                           WindowSize{"UprightHalfOfIt", 540, 960},
                                           WindowSize{"UprightBarsAtTheSides", 900, 1100},
                                           WindowSize{"UprightBarsAboveAndBelow", 480, 1300}),
                         [](const ::testing::TestParamInfo<WindowSize>& size) {
                           return std::string(size.param.name);
                         });

}  // namespace
}  // namespace myancal
