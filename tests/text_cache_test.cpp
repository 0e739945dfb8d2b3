#include <gtest/gtest.h>

#include <string>

#include "platform/assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_session.h"

namespace myancal {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    ASSERT_TRUE(target.ok());
    std::string error;
    const auto assets = find_assets(nullptr, error);
    ASSERT_TRUE(assets) << error;
    canvas = SdlCanvas::create(target.renderer(), *assets, error);
    ASSERT_TRUE(canvas) << error;
  }

  SdlSession sdl{false};
  OffscreenTarget target;
  std::unique_ptr<SdlCanvas> canvas;
};

// Each colour and alpha of a text is a texture of its own, made once.
TEST_F(TextCacheTest, ASteadyFrameRendersNoTextAndEachColourIsRenderedOnce) {
  const auto draw = [&] {
    canvas->draw_text(Font::font_M_Month, "\u1041\u1045", 10, 10, 0xFF0000, 1, Align::left);
    canvas->draw_text(Font::font_M_Month, "\u1041\u1045", 10, 60, 0x000000, 1, Align::right);
    canvas->draw_text(Font::font_M_Month, "\u1041\u1045", 10, 90, 0x000000, 0.5f, Align::left);
    canvas->draw_text(Font::font_M_Month, "\u1041\u1045", 300, 90, 0x000000, 1, Align::left);
    canvas->draw_text(Font::font_ED, "15", 10, 90, 0x0000FF, 1, Align::centre);
  };
  draw();
  const auto renders = canvas->text_cache().renders();
  EXPECT_EQ(renders, 4u);
  for (int k = 0; k < 10; ++k) draw();
  EXPECT_EQ(canvas->text_cache().renders(), renders);
}

// The colour is in the texture's pixels: a red text draws red pixels.
TEST_F(TextCacheTest, TextsAreDrawnInTheirOwnColour) {
  canvas->begin_frame();
  canvas->draw_text(Font::font0, "\u2588\u2588\u2588", 100, 100, 0xFF0000, 1, Align::left);
  SDL_RenderFlush(target.renderer());
  int red = 0, other = 0;
  for (int x = 100; x < 140; x += 2) {
    SDL_Rect px{x, 130, 1, 1};
    Uint32 argb = 0;
    ASSERT_EQ(SDL_RenderReadPixels(target.renderer(), &px, SDL_PIXELFORMAT_ARGB8888, &argb, 4), 0);
    if ((argb & 0xFFFFFF) == 0xFF0000) {
      ++red;
    } else if ((argb & 0x00FFFF) != 0) {  // any green or blue: not the text's colour
      ++other;
    }
  }
  EXPECT_GT(red, 5);
  EXPECT_EQ(other, 0);
}

TEST_F(TextCacheTest, ATickingClockCannotGrowTheCache) {
  for (int second = 0; second < 3000; ++second) {
    const std::string clock =
        "9:" + std::to_string(second / 60) + ":" + std::to_string(second % 60);
    canvas->draw_text(Font::font_M_Month, clock, 1300, 80, 0xFFFF00, 1, Align::left);
  }
  EXPECT_EQ(canvas->text_cache().renders(), 3000u);
  EXPECT_LE(canvas->text_cache().size(), 1024u);
}

TEST_F(TextCacheTest, TabsAndEmptyTextsDrawWithoutFailing) {
  canvas->draw_text(Font::font_M_Month, "\tA\tB\t", 10, 10, 0xFFFFFF, 1, Align::centre);
  canvas->draw_text(Font::font_GB, "", 10, 10, 0xFFFFFF, 1, Align::left);
  EXPECT_EQ(canvas->text_cache().renders(), 1u);
}

}  // namespace
}  // namespace myancal
