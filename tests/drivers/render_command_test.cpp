#include "drivers/render_command.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/commands.h"

namespace myancal {
namespace {

namespace fs = std::filesystem;

struct RenderRun {
  int status;
  std::string out, err;
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
};

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("myancal-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::string events(const std::string& text) {
    const std::string p = path("events.txt");
    std::ofstream(p) << text;
    return p;
  }

  RenderRun render(std::vector<std::string> args) {
    args.insert(args.begin(), "render");
    std::ostringstream out, err;
    const int status = run_command_line(args, "", out, err);
    return {status, out.str(), err.str()};
  }

  fs::path dir_;
};

TEST_F(RenderTest, WritesAFullSizePngThatIsNotOneColour) {
  const std::string png = path("april.png");
  const RenderRun r = render({png, "--at", "2020-04-15T03:00:00Z", "--tz", "Asia/Yangon"});
  ASSERT_EQ(r.status, 0) << r.err;
  SDL_Surface* raw = IMG_Load(png.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1918);
  EXPECT_EQ(s->h, 1080);
  const auto* px = static_cast<const Uint32*>(s->pixels);
  std::size_t different = 0;
  for (int y = 0; y < s->h; y += 7) {
    for (int x = 0; x < s->w; x += 7) {
      different += px[y * (s->pitch / 4) + x] != px[0];
    }
  }
  SDL_FreeSurface(s);
  EXPECT_GT(different, 1000u);
}

TEST_F(RenderTest, BadInputGetsOneClearLineAndStatus2) {
  const std::string png = path("x.png");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {png, "--at", "2020-13-01T00:00:00Z"},
      {png, "--at", "2020-02-30T00:00:00Z"},
      {png, "--tz", "Nowhere/Atlantis"},
      {png, "--tz", "../../etc/passwd"},
      {png, "--page", "2"},
      {png, "--frames", "0"},
      {png, "--ads", "maybe"},
      {png, "--colour"},
      {png, "--events", path("missing.txt")},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.empty() ? "(none)" : args.back());
    const RenderRun r = render(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
    EXPECT_FALSE(fs::exists(png));
  }
}

TEST_F(RenderTest, AMalformedEventLineStopsTheRunWithItsNumber) {
  const std::string png = path("x.png");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0 press 10 10\n# fine\n5 jump 1 2\n", "line 3"},
      {"0 press 10\n", "line 1"},
      {"5 press 1 1\n4 release 1 1\n", "line 2"},
      {"0 back sideways\n", "line 1"},
      {"x press 1 1\n", "line 1"},
      {"0 network maybe\n", "line 1"},
      {"0 right-click 10\n", "line 1"},
      {"100000000 press 1 1\n", "line 1"},
      {"0 key sideways\n", "line 1"},
      {"0 press 1 1\n0 wheel 0\n", "line 2"},
      {"0 wheel x\n", "line 1"},
      {"0 press 1 1\n1 cancel 1 1\n", "line 2"},
  };
  for (const auto& [text, where] : cases) {
    SCOPED_TRACE(text);
    const RenderRun r = render({png, "--events", events(text), "--state"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(where), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(fs::exists(png));
  }
}

TEST_F(RenderTest, StateReportsLinksDialogsAndTheFinalValues) {
  const RenderRun r =
      render({path("x.png"), "--at", "2020-04-15T03:00:00Z", "--ads", "off", "--state", "--events",
              events("200 press 1790 1022\n200 release 1790 1022\n"
                     "210 network off\n"
                     "220 press 1790 1022\n220 release 1790 1022\n"
                     "230 dialog-close\n")});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.lines();
  ASSERT_EQ(lines.size(), 3u) << r.out;
  EXPECT_EQ(lines[0].rfind("200 open https://", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "220 dialog  No Internet! Please turn on Wifi or Mobile Network.");
  EXPECT_EQ(lines[2],
            "D_Year=2020 D_Month=4 Page=0 YY100=3000 AD_Load=0 Show_Btm=0 MoreApp_y=992 "
            "Facebook_y=1300 picker_i=0 frames=231 quit=0 Interstitial=0 Dialog=0 Layout=landscape "
            "Lang=my "
            "Details=-");
}

// 7 April 2020 lies in cell 9; the panel's calendar-file button at its bottom left.
TEST_F(RenderTest, AHeldPressOpensTheDayPanelAndItsButtonSavesTheYear) {
  const auto last_field = [](const RenderRun& r) {
    const std::string line = r.lines().empty() ? "" : r.lines().back();
    return line.substr(line.rfind(' ') + 1);
  };
  const RenderRun held =
      render({path("x.png"), "--at", "2020-04-15T03:00:00Z", "--ads", "off", "--state", "--frames",
              "60", "--events", events("10 press 685 395\n")});
  ASSERT_EQ(held.status, 0) << held.err;
  EXPECT_EQ(last_field(held), "Details=2020-04-07");

  const RenderRun saved =
      render({path("x.png"), "--at", "2020-04-15T03:00:00Z", "--ads", "off", "--state", "--events",
              events("10 press 685 395\n50 release 685 395\n60 press 500 870\n61 release 500 870\n"
                     "70 right-click 10 395\n")});
  ASSERT_EQ(saved.status, 0) << saved.err;
  const auto lines = saved.lines();
  ASSERT_EQ(lines.size(), 2u) << saved.out;
  EXPECT_EQ(lines[0].rfind("61 save myanmar-holidays-2020.ics text/calendar ", 0), 0u) << lines[0];
  EXPECT_EQ(last_field(saved), "Details=2020-04-07");

  // A second finger on the tenth frame of the hold: no panel.
  const RenderRun cancelled =
      render({path("x.png"), "--at", "2020-04-15T03:00:00Z", "--ads", "off", "--state", "--frames",
              "60", "--events", events("10 press 685 395\n20 cancel\n")});
  ASSERT_EQ(cancelled.status, 0) << cancelled.err;
  EXPECT_EQ(last_field(cancelled), "Details=-");

  const RenderRun right = render({path("x.png"), "--at", "2020-04-15T03:00:00Z", "--ads", "off",
                                  "--state", "--events", events("5 right-click 10 395\n")});
  EXPECT_EQ(last_field(right), "Details=2020-04-05");
}

TEST_F(RenderTest, KeysAndTheWheelStepTheMonthAndTheBackKeyClosesThePicker) {
  const RenderRun r =
      render({path("x.png"), "--at", "2020-04-15T03:00:00Z", "--ads", "off", "--state", "--events",
              events("1 key right\n2 key pagedown\n3 wheel -1\n4 key up\n"
                     "5 wheel 1\n6 press 1330 890\n6 release 1330 890\n"
                     "8 back down\n8 back up\n")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.lines().back(),
            "D_Year=2020 D_Month=5 Page=0 YY100=3000 AD_Load=0 Show_Btm=0 MoreApp_y=1282 "
            "Facebook_y=1300 picker_i=899 frames=9 quit=0 Interstitial=0 Dialog=0 Layout=landscape "
            "Lang=my "
            "Details=-");
}

// The language asked for is the one the state reports, on either face.
TEST_F(RenderTest, TheLanguageOptionReachesTheState) {
  const struct {
    std::vector<std::string> options;
    const char* field;
  } cases[] = {
      {{}, " Lang=my "},
      {{"--lang", "my"}, " Lang=my "},
      {{"--lang", "en"}, " Lang=en "},
      {{"--lang=en", "--page", "1"}, " Lang=en "},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {path("x.png"), "--ads", "off", "--state"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(c.field);
    const RenderRun r = render(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.lines().back().find(c.field), std::string::npos) << r.out;
  }
}

struct LanguagePressCase {
  const char* name;
  std::vector<std::string> options;
  const char* events;
  const char* lang;  // the state report's field
};

// The language button at (1460, 860) landscape, (540, 1660) on a 1080 x 1920 canvas.
TEST_F(RenderTest, TheLanguageButtonSwitchesTheStateReportsLang) {
  const LanguagePressCase cases[] = {
      {"no press", {}, "", "Lang=my"},
      {"one press", {}, "1 press 1560 890\n1 release 1560 890\n", "Lang=en"},
      {"two presses", {}, "1 press 1560 890\n1 release 1560 890\n3 press 1560 890\n", "Lang=my"},
      {"in the gap beside it", {}, "1 press 1445 890\n1 release 1445 890\n", "Lang=my"},
      {"upright", {"--size", "1080x1920"}, "1 press 640 1690\n1 release 640 1690\n", "Lang=en"},
      {"from --lang en", {"--lang", "en"}, "1 press 1560 890\n1 release 1560 890\n", "Lang=my"},
  };
  for (const LanguagePressCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {path("x.png"), "--ads", "off",      "--state",
                                     "--frames",    "5",     "--events", events(c.events)};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RenderRun r = render(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string last = r.lines().empty() ? "" : r.lines().back();
    EXPECT_NE(last.find(std::string(" ") + c.lang + " "), std::string::npos) << last;
  }
}

// A frame is a function of the command line: the window's settings file is never read.
TEST_F(RenderTest, TheSettingsFileDoesNotReachRender) {
  fs::create_directories(dir_ / "config" / "myancal");
  std::ofstream(dir_ / "config" / "myancal" / "settings") << "lang=en\n";
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string kept = old ? old : "";
  setenv("XDG_CONFIG_HOME", path("config").c_str(), 1);
  const RenderRun r = render({path("x.png"), "--ads", "off", "--state"});
  if (old) {
    setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.lines().back().find(" Lang=my "), std::string::npos) << r.out;
}

TEST_F(RenderTest, AQuitEndsTheRunAfterTheUpdatesOfItsFrame) {
  const std::string png = path("quit.png");
  RenderRun r = render({png, "--state", "--frames", "50", "--events", events("0 back down\n")});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.lines().back().find("frames=1 quit=1"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(png));
  EXPECT_NE(r.err.find("no PNG"), std::string::npos);

  r = render({png, "--state", "--frames", "50", "--events",
              events("3 press 1812 38\n3 release 1812 38\n")});  // Exit
  EXPECT_NE(r.lines().back().find("frames=5 quit=1"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(png));
}

TEST_F(RenderTest, SimulatedAdsReportSixtyFramesAfterTheLoad) {
  const RenderRun r = render({path("x.png"), "--trace-ads", "--frames", "200", "--events",
                              events("62 ad-close\n100 network off\n100 press 1090 890\n")});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = r.lines();
  const auto has = [&](const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  };
  EXPECT_EQ(lines[0].rfind("0 initialise ca-app-pub-", 0), 0u);
  EXPECT_TRUE(has("0 load_interstitial"));
  EXPECT_TRUE(has("60 notify interstitial_load id=9817 loaded=1"));
  EXPECT_TRUE(has("60 notify banner_load id=9817 loaded=1"));
  EXPECT_TRUE(has("60 move_banner 959 990"));
  EXPECT_TRUE(has("61 show_interstitial"));
  EXPECT_TRUE(has("100 load_interstitial"));  // Today, offline
  EXPECT_TRUE(has("160 notify interstitial_load id=9817 loaded=0"));
  EXPECT_TRUE(has("161 show_interstitial"));
}

// The device's month comes from the instant in the device's zone, also before 1970.
TEST_F(RenderTest, StartsOnTheLocalMonthOfTheInstant) {
  struct Case {
    const char* at;
    const char* tz;
    const char* want;
  };
  const Case cases[] = {
      {"2020-12-31T20:00:00Z", "Asia/Yangon", "D_Year=2021 D_Month=1 "},
      {"2020-12-31T20:00:00Z", "America/New_York", "D_Year=2020 D_Month=12 "},
      {"1921-01-01T00:00:00Z", "UTC", "D_Year=1921 D_Month=1 "},
      {"1950-06-15T12:00:00Z", "Europe/London", "D_Year=1950 D_Month=6 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const RenderRun r = render({path("x.png"), "--at", c.at, "--tz", c.tz, "--state"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lines().back().rfind(c.want, 0), 0u) << r.out;
  }
}

TEST_F(RenderTest, AdsOffMakesNoAdNetworkReports) {
  const RenderRun r = render({path("x.png"), "--trace-ads", "--ads", "off", "--frames", "100"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& l : r.lines()) EXPECT_EQ(l.find("notify"), std::string::npos) << l;
}

}  // namespace
}  // namespace myancal
