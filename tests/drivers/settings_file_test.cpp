#include "drivers/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "screen/layout.h"
#include "support/scene_harness.h"

namespace myancal {
namespace {

namespace fs = std::filesystem;
using namespace testing;

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("myancal-settings-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
};

struct ContentCase {
  const char* name;
  std::optional<std::string> bytes;  // none: no file
  Lang lang;
  bool line;  // one line on stderr
};

TEST_F(SettingsFileTest, WhatAFileHoldsGivesTheLanguageOrTheDefaultsAndOneLine) {
  const std::string junk("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
  const ContentCase cases[] = {
      {"no file", std::nullopt, Lang::my, false},
      {"empty", "", Lang::my, false},
      {"English", "lang=en\n", Lang::en, false},
      {"Burmese", "lang=my\n", Lang::my, false},
      {"no newline at the end", "lang=en", Lang::en, false},
      {"CRLF line ends", "# mine\r\nlang=en\r\n", Lang::en, false},
      {"blanks, blank lines and comments", "# chosen by hand\n\n \t lang = en \t\n\n", Lang::en,
       false},
      {"a Burmese comment", "# ျမန္မာ\nlang=en\n", Lang::en, false},
      {"only comments", "# nothing yet\n", Lang::my, false},
      {"an unknown key", "lang=en\ncolour=red\n", Lang::my, true},
      {"an unknown key alone", "theme=dark\n", Lang::my, true},
      {"a bad value", "lang=fr\n", Lang::my, true},
      {"an empty value", "lang=\n", Lang::my, true},
      {"a value in capitals", "lang=EN\n", Lang::my, true},
      {"set twice", "lang=en\nlang=en\n", Lang::my, true},
      {"no equals sign", "english\n", Lang::my, true},
      {"binary junk", junk, Lang::my, true},
      {"a NUL after a good line", std::string("lang=en\n\0", 9), Lang::my, true},
      {"a lone CR inside a line", "lang=e\rn\n", Lang::my, true},
      {"at the size bound", "lang=en\n" + std::string(kMaxSettingsBytes - 9, '#') + "\n", Lang::en,
       false},
      {"past the size bound", "lang=en\n" + std::string(kMaxSettingsBytes, '#') + "\n", Lang::my,
       true},
      {"a very long value", "lang=" + std::string(3000, 'e') + "\n", Lang::my, true},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = dir_ / "settings";
    fs::remove(p);
    if (c.bytes) write_all(p, *c.bytes);
    std::ostringstream err;
    const KeptSettings kept(p.string(), err);
    EXPECT_EQ(kept.settings().lang, c.lang);
    const std::string printed = err.str();
    if (c.line) {
      ASSERT_FALSE(printed.empty());
      EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
      EXPECT_EQ(printed.back(), '\n');
      EXPECT_NE(printed.find("'" + p.string() + "'"), std::string::npos) << printed;
      EXPECT_LT(printed.size(), p.string().size() + 160) << printed;  // junk is not echoed
      EXPECT_TRUE(std::all_of(printed.begin(), printed.end() - 1, [](char ch) {
        return ch >= ' ' && ch <= '~';
      })) << printed;
    } else {
      EXPECT_EQ(printed, "");
    }
    if (c.bytes) {
      EXPECT_EQ(read_all(p), *c.bytes);  // reading never writes
    }
  }
}

TEST_F(SettingsFileTest, WhatIsNoFileToReadIsNamedInOneLine) {
  const fs::path folder = dir_ / "folder";
  fs::create_directories(folder);
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path under_a_file = dir_ / "plain" / "settings";
  write_all(dir_ / "plain", "x");
  const fs::path dangling = dir_ / "dangling";
  fs::create_symlink(dir_ / "nowhere", dangling);
  struct {
    const char* name;
    fs::path path;
    bool line;
  } const cases[] = {
      {"a folder", folder, true},
      {"a FIFO, read without waiting for a writer", fifo, true},
      {"a path through a regular file", under_a_file, true},
      {"a link to nothing: no file yet", dangling, false},
      {"/dev/zero", "/dev/zero", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem;
    const UserSettings s = load_settings(c.path.string(), problem);
    EXPECT_EQ(s, UserSettings{});
    EXPECT_EQ(!problem.empty(), c.line) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos);
  }
}

TEST_F(SettingsFileTest, WhatIsWrittenReadsBack) {
  for (const Lang lang : {Lang::my, Lang::en}) {
    std::string reason;
    const auto back = parse_settings(settings_text({lang}), reason);
    ASSERT_TRUE(back) << reason;
    EXPECT_EQ(back->lang, lang);
  }
  EXPECT_EQ(settings_text({Lang::en}), "lang=en\n");
}

// Restores the variables a test changes.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  void set(const char* value) {
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsPath, XdgConfigHomeWhenAbsoluteElseTheHomesConfigFolder) {
  struct {
    const char* name;
    const char* xdg;
    const char* home;
    const char* path;
  } const cases[] = {
      {"XDG_CONFIG_HOME", "/cfg", "/home/u", "/cfg/myancal/settings"},
      {"XDG_CONFIG_HOME unset", nullptr, "/home/u", "/home/u/.config/myancal/settings"},
      {"XDG_CONFIG_HOME empty", "", "/home/u", "/home/u/.config/myancal/settings"},
      {"XDG_CONFIG_HOME relative", "cfg", "/home/u", "/home/u/.config/myancal/settings"},
      {"no home either", nullptr, nullptr, ""},
  };
  EnvGuard xdg("XDG_CONFIG_HOME"), home("HOME");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    xdg.set(c.xdg);
    home.set(c.home);
    EXPECT_EQ(user_settings_path(), c.path);
  }
}

TEST_F(SettingsFileTest, NothingChangedLeavesTheFileAsItWasEvenWhenDamaged) {
  for (const std::string bytes : {"lang=en\n", "colour=red\n\x01\x02"}) {
    SCOPED_TRACE(bytes);
    const fs::path p = dir_ / "settings";
    write_all(p, bytes);
    const auto old_time = fs::last_write_time(p) - std::chrono::hours(24);
    fs::last_write_time(p, old_time);
    struct stat before {};
    ASSERT_EQ(stat(p.c_str(), &before), 0);
    {
      std::ostringstream err;
      SceneHarness h;
      KeptSettings kept(p.string(), err);
      h.on_lang_chosen = [&kept](Lang l) { kept.choose_lang(l); };
      h.frames(30);  // a run without a press
    }
    struct stat after {};
    ASSERT_EQ(stat(p.c_str(), &after), 0);
    EXPECT_EQ(read_all(p), bytes);
    EXPECT_EQ(fs::last_write_time(p), old_time);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}

// A press of the button is a change: the file is written whole, its folders made private,
// and no temporary file is left beside it.
TEST_F(SettingsFileTest, APressOfTheLanguageButtonRewritesTheFile) {
  const fs::path p = dir_ / "config" / "myancal" / "settings";
  std::ostringstream err;
  SceneHarness h;
  KeptSettings kept(p.string(), err);
  h.on_lang_chosen = [&kept](Lang l) { kept.choose_lang(l); };
  const Spot at = layout::kLandscape.language;
  h.frame({press(at.x + 100, at.y + 30), release(at.x + 100, at.y + 30)});
  EXPECT_EQ(h.state().lang, Lang::en);
  EXPECT_EQ(read_all(p), "lang=en\n");
  EXPECT_EQ(fs::status(dir_ / "config").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(p.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  write_all(p, "junk\n");  // damaged meanwhile: replaced whole by the next change
  h.frame({press(at.x + 100, at.y + 30), release(at.x + 100, at.y + 30)});
  EXPECT_EQ(read_all(p), "lang=my\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(p.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(err.str(), "");

  std::ostringstream next_err;
  EXPECT_EQ(KeptSettings(p.string(), next_err).settings().lang, Lang::my);
  EXPECT_EQ(next_err.str(), "");
}

TEST_F(SettingsFileTest, ASaveThatFailsIsOneLineAndTheAppGoesOn) {
  std::ostringstream err;
  KeptSettings kept((dir_ / "config" / "myancal" / "settings").string(), err);
  EXPECT_EQ(err.str(), "");         // no file yet
  write_all(dir_ / "config", "x");  // where its folder would be made
  kept.choose_lang(Lang::en);
  EXPECT_EQ(kept.settings().lang, Lang::en);
  const std::string printed = err.str();
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_NE(printed.find("cannot write"), std::string::npos) << printed;
  EXPECT_EQ(read_all(dir_ / "config"), "x");
}

}  // namespace
}  // namespace myancal
