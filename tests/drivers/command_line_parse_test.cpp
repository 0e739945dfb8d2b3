/*
 * Checks how a list of words becomes a CommandLine, without starting the program. A good line
 * yields a command, a variant with one options type for each command, and an empty err. Help,
 * version and mistakes yield no command but a status and the text for stdout or stderr. The tests
 * call parse_command_line directly and compare its result with options built by hand, so a value
 * that lands in the wrong field shows up as an inequality.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drivers/command_line.h"

namespace myancal {
namespace {

RenderOptions render_of(std::string png) {
  RenderOptions o;
  o.png = std::move(png);
  return o;
}

// Every word and option lands in its own field, in any order and in either form.
TEST(CommandLineParse, EveryValueLandsInItsField) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    Command expected;
  };
  RenderOptions every = render_of("x.png");
  // 1969-12-31T23:59:59Z is one second before the epoch, so the instant is -1000 ms: a negative
  // value is a real time and not a sign for "none".
  every.at_ms = -1000;
  every.zone = "UTC";
  every.page = 1;
  every.frames = 600;
  every.events_file = "e.txt";
  every.draw_list = "d.txt";
  every.state = every.trace_ads = every.ads_off = true;
  // 320 and 7680 are the smallest and largest side accepted; command_line_test.cpp has 319 and
  // 7681 refused.
  every.size = {320, 7680};
  RenderOptions with_holidays = render_of("x.png");
  with_holidays.holidays_file = "h.tsv";
  RenderOptions english = render_of("x.png");
  english.lang = Lang::en;
  WindowOptions window_english;
  window_english.lang = Lang::en;
  WindowOptions window_burmese;
  window_burmese.lang = Lang::my;
  DumpOptions dump_english{{2020, 4}, {2020, 4}};
  dump_english.lang = Lang::en;
  IcsOptions ics_english{2020, 2020};
  ics_english.lang = Lang::en;
  RenderOptions dashed = render_of("--x.png");
  dashed.frames = 2;
  // The instant is kept in milliseconds, so 2020-04-15T03:00:00Z becomes 1586919600 * 1000. A
  // single year for ics fills both ends of its range. Numbers for gregorian are only read here,
  // 0031 as 31; month 99 passes because the command itself judges whether the date exists.
  const Case cases[] = {
      {"the window by default", {}, WindowOptions{}},
      {"the window's options",
       {"--at", "2020-04-15T03:00:00Z", "--tz", "Asia/Yangon", "--ads", "off"},
       WindowOptions{1586919600000, "Asia/Yangon", true}},
      {"a value after =", {"--ads=off"}, WindowOptions{std::nullopt, std::nullopt, true}},
      {"render with its file alone", {"render", "x.png"}, render_of("x.png")},
      {"render with every option, the file among them",
       {"render",      "--page", "1",       "--frames",    "600",   "x.png",
        "--events",    "e.txt",  "--state", "--trace-ads", "--ads", "off",
        "--draw-list", "d.txt",  "--size",  "320x7680",    "--at",  "1969-12-31T23:59:59Z",
        "--tz",        "UTC"},
       every},
      {"a file named like an option after --", {"render", "--frames=2", "--", "--x.png"}, dashed},
      {"dump", {"dump", "2020-01", "2020-03"}, DumpOptions{{2020, 1}, {2020, 3}, false}},
      {"dump of one month with details first",
       {"dump", "--details", "9999-12", "9999-12"},
       DumpOptions{{9999, 12}, {9999, 12}, true}},
      {"ics of one year", {"ics", "2020"}, IcsOptions{2020, 2020}},
      {"ics of every year", {"ics", "2019", "2060"}, IcsOptions{2019, 2060}},
      {"gregorian", {"gregorian", "1382", "14", "30"}, GregorianOptions{1382, 14, 30}},
      {"gregorian takes any number for the command to judge",
       {"gregorian", "0", "99", "0031"},
       GregorianOptions{0, 99, 31}},
      {"a holiday file on the window",
       {"--holidays", "h.tsv"},
       WindowOptions{std::nullopt, std::nullopt, false, "h.tsv"}},
      {"a holiday file on render", {"render", "x.png", "--holidays", "h.tsv"}, with_holidays},
      {"a holiday file on dump",
       {"dump", "--holidays=h.tsv", "2020-01", "2020-01"},
       DumpOptions{{2020, 1}, {2020, 1}, false, "h.tsv"}},
      {"a holiday file on ics", {"ics", "2020", "--holidays", ""}, IcsOptions{2020, 2020, ""}},
      {"English on the window", {"--lang", "en"}, window_english},
      {"Burmese asked for on the window, not left unset", {"--lang=my"}, window_burmese},
      {"English on render", {"render", "--lang", "en", "x.png"}, english},
      {"English on dump", {"dump", "2020-04", "2020-04", "--lang=en"}, dump_english},
      {"English on ics", {"ics", "--lang", "en", "2020"}, ics_english},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = parse_command_line(c.args);
    // Compared before the ASSERT below, so that a line refused by mistake prints its message
    // before the case stops.
    EXPECT_EQ(line.err, "");
    ASSERT_TRUE(line.command.has_value());
    // Variants that hold different alternatives are never equal, so the next check would fail as
    // well. Comparing the index by itself tells a wrong command from a wrong option.
    EXPECT_EQ(line.command->index(), c.expected.index());
    EXPECT_TRUE(*line.command == c.expected);
  }
}

// Reading the line changes nothing: the zone is set only when the command runs.
TEST(CommandLineParse, ReadingTheLineLeavesTheTimeZoneAlone) {
  const char* before = std::getenv("TZ");
  const std::string kept = before ? before : "(unset)";
  const CommandLine line = parse_command_line({"--tz", "Asia/Yangon"});
  ASSERT_TRUE(line.command.has_value());
  const char* after = std::getenv("TZ");
  EXPECT_EQ(after ? after : "(unset)", kept);
}

// What the line asks to print is returned, not printed: help and version with status 0,
// mistakes with 2.
TEST(CommandLineParse, HelpVersionAndMistakesComeBackAsText) {
  // The two texts are the beginnings expected on stdout and stderr; an empty one means that
  // nothing may be printed there.
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out_starts;
    const char* err_starts;
  };
  const Case cases[] = {
      {{"render", "--help"}, 0, "usage: myancal render FILE.png ", ""},
      {{"ics", "--version"}, 0, "myancal ", ""},
      {{"dump", "2020-01"}, 2, "", "myancal dump: needs TO, "},
      {{"--frames", "2"}, 2, "", "myancal: unknown option '--frames'\nusage: myancal [--at "},
  };
  for (const Case& c : cases) {
    // Reads two words, so each case needs at least two arguments.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const CommandLine line = parse_command_line(c.args);
    EXPECT_FALSE(line.command.has_value());
    EXPECT_EQ(line.status, c.status);
    EXPECT_EQ(line.out.rfind(c.out_starts, 0), 0u) << line.out;
    EXPECT_EQ(line.err.rfind(c.err_starts, 0), 0u) << line.err;
    // The prefix checks above pass for any output when the expected beginning is empty. Comparing
    // emptiness on both sides closes that gap.
    EXPECT_EQ(line.out.empty(), *c.out_starts == '\0');
    EXPECT_EQ(line.err.empty(), *c.err_starts == '\0');
  }
}

}  // namespace
}  // namespace myancal
