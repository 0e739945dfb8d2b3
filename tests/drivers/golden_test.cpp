// Whole outputs compared byte for byte with files under tests/golden: every day-table row,
// year code, omen, Naga head, birth sign, holiday and header text of the dump, and every
// position, font, colour, tint, alpha and alignment of a few frames. When a change is meant,
// `scripts/update-golden` writes the files again; read the diff before committing it.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/commands.h"
#include "drivers/dump.h"
#include "drivers/render_command.h"

namespace myancal {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = MYANCAL_GOLDEN_DIR;

bool updating() {
  return std::getenv("MYANCAL_UPDATE_GOLDEN") != nullptr;
}

std::string read_gzip(const fs::path& p) {
  std::string text;
  gzFile f = gzopen(p.c_str(), "rb");
  if (!f) return text;
  char buf[1 << 16];
  for (int n; (n = gzread(f, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  gzclose(f);
  return text;
}

void write_gzip(const fs::path& p, const std::string& text) {
  gzFile f = gzopen(p.c_str(), "wb9");
  ASSERT_NE(f, nullptr) << p;
  ASSERT_EQ(gzwrite(f, text.data(), static_cast<unsigned>(text.size())),
            static_cast<int>(text.size()));
  ASSERT_EQ(gzclose(f), Z_OK);
}

std::string read_plain(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first line that differs, with its number, instead of two walls of text.
void expect_same(const std::string& got, const std::string& want, const fs::path& file) {
  if (got == want) return;
  std::istringstream g(got), w(want);
  std::string gl, wl;
  for (int n = 1;; ++n) {
    const bool more_g = static_cast<bool>(std::getline(g, gl));
    const bool more_w = static_cast<bool>(std::getline(w, wl));
    if (!more_g && !more_w) break;
    if (gl != wl || more_g != more_w) {
      ADD_FAILURE() << file.filename() << " line " << n << "\n  want: " << (more_w ? wl : "(end)")
                    << "\n  got:  " << (more_g ? gl : "(end)")
                    << "\n(scripts/update-golden rewrites the file when the change is meant)";
      return;
    }
  }
  ADD_FAILURE() << file.filename() << " differs";
}

TEST(Golden, DumpOfEveryMonthOfTheOldTableAndTwoAfterIt) {
  std::ostringstream out;
  write_dump(out, {1921, 1}, {2061, 2}, 0, true);  // with the sabbath and astrological days
  const fs::path file = kGolden / "dump-details-1921-01-2061-02.tsv.gz";
  if (updating()) {
    write_gzip(file, out.str());
    return;
  }
  const std::string want = read_gzip(file);
  ASSERT_FALSE(want.empty()) << "cannot read " << file;
  expect_same(out.str(), want, file);
}

// A month in English, Thingyan and the new year in it, with the details.
TEST(Golden, DumpOfAnEnglishMonth) {
  std::ostringstream out;
  write_dump(out, {2020, 4}, {2020, 4}, 0, true, HolidayDays::built_in(), Lang::en);
  const fs::path file = kGolden / "dump-english-2020-04.tsv";
  if (updating()) {
    std::ofstream(file, std::ios::binary) << out.str();
    return;
  }
  const std::string want = read_plain(file);
  ASSERT_FALSE(want.empty()) << "cannot read " << file;
  expect_same(out.str(), want, file);
}

struct Frame {
  const char* name;
  std::vector<std::string> args;  // after `render FILE.png`
  const char* events;             // the events file, or empty
};

TEST(Golden, DrawListsOfFramesMatchTheirFiles) {
  const std::vector<std::string> at = {"--at", "2020-04-15T03:00:00Z", "--tz", "UTC"};
  const auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), at.begin(), at.end());
    return more;
  };
  const Frame frames[] = {
      {"calendar-face-holidays", with({"--ads", "off"}), ""},
      {"omen-face-holidays", with({"--ads", "off", "--page", "1"}), ""},
      {"picker-open", with({"--ads", "off", "--frames", "10"}),
       "5 press 1330 890\n5 release 1330 890\n"},
      {"facebook-turn", with({"--ads", "off", "--frames", "700"}), ""},
      {"no-internet-dialog", with({"--ads", "off", "--frames", "240"}),
       "210 network off\n220 press 1790 1022\n220 release 1790 1022\n"},
      {"interstitial", with({"--frames", "62"}), ""},
      {"banner", with({"--frames", "70"}), "62 ad-close\n"},
      {"day-panel", with({"--ads", "off", "--frames", "40"}), "2 press 959 525\n"},
      // Upright, on a canvas 1080 x 1920: the buttons in two rows at the bottom.
      {"portrait-month", with({"--ads", "off", "--size", "1080x1920"}), ""},
      {"portrait-omen-face", with({"--ads", "off", "--size", "1080x1920", "--page", "1"}), ""},
      {"portrait-picker-open", with({"--ads", "off", "--size", "1080x1920", "--frames", "10"}),
       "5 press 540 1570\n5 release 540 1570\n"},
      {"portrait-day-panel", with({"--ads", "off", "--size", "1080x1920", "--frames", "40"}),
       "2 press 540 500\n"},
      {"portrait-interstitial", with({"--size", "1080x1920", "--frames", "62"}), ""},
      // In English, in the Latin faces.
      {"english-calendar-face", with({"--ads", "off", "--lang", "en"}), ""},
      {"english-omen-face", with({"--ads", "off", "--lang", "en", "--page", "1"}), ""},
      {"english-day-panel", with({"--ads", "off", "--lang", "en", "--frames", "40"}),
       "2 press 959 525\n"},
      {"english-portrait-month", with({"--ads", "off", "--lang", "en", "--size", "1080x1920"}), ""},
  };
  const fs::path scratch =
      fs::temp_directory_path() / ("myancal-golden-" + std::to_string(::getpid()));
  fs::create_directories(scratch);
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    std::vector<std::string> args = {(scratch / "frame.png").string()};
    args.insert(args.end(), f.args.begin(), f.args.end());
    const fs::path list = scratch / "list.txt";
    args.insert(args.end(), {"--draw-list", list.string()});
    if (*f.events) {
      std::ofstream(scratch / "events.txt") << f.events;
      args.insert(args.end(), {"--events", (scratch / "events.txt").string()});
    }
    args.insert(args.begin(), "render");
    std::ostringstream out, err;
    ASSERT_EQ(run_command_line(args, "", out, err), 0) << err.str();
    const fs::path file = kGolden / "frames" / (std::string(f.name) + ".txt");
    if (updating()) {
      fs::copy_file(list, file, fs::copy_options::overwrite_existing);
      continue;
    }
    const std::string want = read_plain(file);
    ASSERT_FALSE(want.empty()) << "cannot read " << file;
    expect_same(read_plain(list), want, file);
  }
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace myancal
