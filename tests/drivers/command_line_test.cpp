// Runs the real executable with bad input and broken surroundings: every failure gives its
// exit status and a first line on stderr that names what was wrong, and leaves no file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_assets.h"

// POSIX leaves it to the program to declare environ; run() reads it to build the environment of
// the child.
extern char** environ;

namespace myancal {
namespace {

namespace fs = std::filesystem;

// What one run left behind. A status of -1 means the program never started, and 128 or more that a
// signal ended it. out stays empty when the caller sent stdout to a path of its own.
struct Exit {
  int status = -1;
  std::string out, err;
  // Without a newline, find gives npos and substr returns the whole text, so an unfinished line
  // still counts as the first one.
  std::string first_err_line() const { return err.substr(0, err.find('\n')); }
};

// Binary mode keeps the bytes as written, which the \r\n line ends of the ics output and the PNG
// check rely on. A file that cannot be opened reads as an empty string, just like an empty file.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a folder of its own and a way to run the executable in it. The captured stdout
// and stderr lie in dir_ itself, beside the work folder and not inside it, so work_files() lists
// only what the test and the command put there.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time apart.
    dir_ = fs::temp_directory_path() /
           ("myancal-cli-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder from an earlier run that was cut short may still
    // be there.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "work");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Only builds the path and creates nothing. An empty name gives the work folder with a slash at
  // its end, which the case with a bare "@" uses as an output that is a directory.
  std::string work(const std::string& name) const { return (dir_ / "work" / name).string(); }

  // Lists the names directly in the folder, subfolders among them but not their contents. As a
  // set, two listings compare equal whatever order the directory is read in.
  std::set<std::string> work_files() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "work")) {
      names.insert(e.path().filename().string());
    }
    return names;
  }

  // Runs `exe args...`, stdout into `stdout_path` (a file of its own unless given), without
  // a display unless `display` is set.
  Exit run(const std::vector<std::string>& args, const std::string& exe = MYANCAL_EXE,
           const std::string& stdout_path = "") {
    // Output goes to files and not through pipes, so the child cannot block on a full pipe while
    // the test is waiting for it to end.
    const std::string out_file = stdout_path.empty() ? (dir_ / "stdout").string() : stdout_path;
    const std::string err_file = (dir_ / "stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // An empty stdin, so a command that reads it gets end of file at once and does not wait on the
    // terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // O_TRUNC empties the file first, which lets the runs of one test share it without seeing each
    // other's output.
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // argv only borrows the characters of exe and args, which both live until the call has
    // returned. posix_spawn wants char* but does not write through it, hence the casts.
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) {
      const std::string_view v = *e;
      // Without these three variables the window finds no display even when the tests run on a
      // desktop, and no SDL video driver chosen from outside can stand in for one. The expected
      // "no display" messages depend on it.
      if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
          v.rfind("SDL_VIDEODRIVER=", 0) == 0) {
        continue;
      }
      env_strings.emplace_back(v);
    }
    std::vector<char*> env;
    // The pointers are taken only once env_strings is complete. Adding a string can move the
    // others, and short strings keep their characters inside the object, so a pointer taken
    // earlier could dangle.
    for (std::string& s : env_strings) env.push_back(s.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    Exit r;
    // posix_spawn returns the error number itself, so anything but 0 is a failure. It takes exe as
    // a path and does not search PATH. The caller then gets the status -1, which matches no
    // expected status.
    if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), env.data()) != 0) {
      ADD_FAILURE() << "cannot start " << exe;
      return r;
    }
    posix_spawn_file_actions_destroy(&actions);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A death by signal is mapped as a shell does it: SIGSEGV, 11, becomes 139. A crash therefore
    // cannot pass for one of the statuses 0, 1 and 2 that the tests expect.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    // A path given by the caller is not read back: /dev/full, for one, supplies zero bytes without
    // end, and slurp would never finish.
    if (stdout_path.empty()) r.out = slurp(out_file);
    r.err = slurp(err_file);
    return r;
  }

  fs::path dir_;
};

// One bad line and how it must fail. of_the_line matters only with status 2, where it decides
// whether a usage line has to follow the message.
struct BadCase {
  std::vector<std::string> args;  // "@" at the start of an argument: a path in the work folder
  int status;
  std::string names;        // what the first line on stderr must name
  bool of_the_line = true;  // a mistake of the line itself, not of a file it names
};

// The command a line runs: its first word that names one, else the window ("").
std::string command_of(const std::vector<std::string>& args) {
  // The first match decides, so "dump 2020-01 2020-02 render" belongs to dump, while "--lang en
  // render" belongs to render although an option stands before it. A misspelt "rendr" matches
  // nothing and counts as the window.
  for (const std::string& a : args) {
    if (a == "render" || a == "dump" || a == "ics" || a == "gregorian") return a;
  }
  return "";
}

// The newline that ends the text adds no empty line, but a blank line inside it counts. The line
// counts checked below thus notice any extra output.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(CommandLineTest, EveryBadValueGetsItsStatusAndOneLineNamingIt) {
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  // The literal is split after \x7F since the E that follows is a hex digit and would be read as
  // part of the escape.
  std::ofstream(work("binary.bin"), std::ios::binary) << std::string(
      "\x7F"
      "ELF\0\0\1\xFF\n\x01",
      10);
  // One line of more than 100 KiB, most of it a single number, to be refused with the file's name.
  std::ofstream(work("long-line.txt")) << "0 press " << std::string(100 * 1024, '1') << " 5\n";
  std::ofstream(work("bad-line.txt")) << "0 press 1 1\n3 jump\n";
  fs::create_directory(work("folder"));
  // Longer than the 255 bytes that common file systems allow for a name, so the system itself
  // refuses it.
  const std::string long_name(300, 'n');
  // Status 2 stands for a bad line or bad input, 1 for an output that cannot be written. An
  // unknown option wins over a bad value before it: "--ads maybe --colour" names --colour. Control
  // characters come back escaped, a newline as \n and an escape as \x1B, so the message stays on
  // one line. The case with 10000000 frames and a missing folder would take very long if the
  // output were tried only after drawing.
  const std::vector<BadCase> cases = {
      // render: the file, then every option
      {{"render"}, 2, "needs FILE.png"},
      {{"render", "--frames", "5"}, 2, "needs FILE.png"},
      {{"render", "@x.png", "--frames", ""}, 2, "--frames ''"},
      {{"render", "@x.png", "--frames", "-1"}, 2, "--frames '-1'"},
      {{"render", "@x.png", "--frames", "0"}, 2, "--frames '0'"},
      {{"render", "@x.png", "--frames", "12x"}, 2, "--frames '12x'"},
      {{"render", "@x.png", "--frames", "100000001"}, 2, "--frames '100000001'"},
      {{"render", "@x.png", "--frames", "99999999999999999999"},
       2,
       "--frames '99999999999999999999'"},
      {{"render", "@x.png", "--size", "1080"}, 2, "--size '1080'"},
      {{"render", "@x.png", "--size", "1080x"}, 2, "--size '1080x'"},
      {{"render", "@x.png", "--size", "x1920"}, 2, "--size 'x1920'"},
      {{"render", "@x.png", "--size", "1080X1920"}, 2, "--size '1080X1920'"},
      {{"render", "@x.png", "--size", "1080x1920x2"}, 2, "--size '1080x1920x2'"},
      {{"render", "@x.png", "--size", "-1080x1920"}, 2, "--size '-1080x1920'"},
      {{"render", "@x.png", "--size", "319x1920"}, 2, "--size '319x1920'"},
      {{"render", "@x.png", "--size", "1080x7681"}, 2, "--size '1080x7681'"},
      {{"render", "@x.png", "--size", "99999999999x1920"}, 2, "--size '99999999999x1920'"},
      {{"render", "@x.png", "--size", "1080x1920", "--size", "1080x1920"}, 2, "--size given twice"},
      {{"render", "@x.png", "--size"}, 2, "--size needs a value"},
      {{"render", "@x.png", "--page", "2"}, 2, "--page '2'"},
      {{"render", "@x.png", "--page", "-1"}, 2, "--page '-1'"},
      {{"render", "@x.png", "--page", ""}, 2, "--page ''"},
      {{"render", "@x.png", "--ads", "maybe"}, 2, "--ads 'maybe'"},
      {{"render", "@x.png", "--lang", "fr"}, 2, "--lang 'fr': the language is my (Burmese) or en"},
      {{"render", "@x.png", "--lang", "EN"}, 2, "--lang 'EN'"},
      {{"render", "@x.png", "--lang", ""}, 2, "--lang ''"},
      {{"render", "@x.png", "--lang", "en", "--lang", "en"}, 2, "--lang given twice"},
      {{"render", "@x.png", "--lang"}, 2, "--lang needs a value"},
      {{"render", "@x.png", "--at", ""}, 2, "--at ''"},
      {{"render", "@x.png", "--at", "2020-13-01T00:00:00Z"}, 2, "--at '2020-13-01T00:00:00Z'"},
      {{"render", "@x.png", "--at", "2020-02-30T00:00:00Z"}, 2, "--at '2020-02-30T00:00:00Z'"},
      {{"render", "@x.png", "--at", "0000-01-01T00:00:00Z"}, 2, "--at '0000-01-01T00:00:00Z'"},
      {{"render", "@x.png", "--at", "2020-01-01T24:00:00Z"}, 2, "--at '2020-01-01T24:00:00Z'"},
      {{"render", "@x.png", "--at", "2020-01-01T00:00:00"}, 2, "--at '2020-01-01T00:00:00'"},
      {{"render", "@x.png", "--at", "+020-01-01T00:00:00Z"}, 2, "--at '+020-01-01T00:00:00Z'"},
      {{"render", "@x.png", "--tz", ""}, 2, "--tz ''"},
      {{"render", "@x.png", "--tz", "Nowhere/Atlantis"}, 2, "--tz 'Nowhere/Atlantis'"},
      {{"render", "@x.png", "--tz", "../../etc/passwd"}, 2, "--tz '../../etc/passwd'"},
      {{"render", "@x.png", "--tz", "/etc/localtime"}, 2, "--tz '/etc/localtime'"},
      {{"render", "@x.png", "--tz", "zone.tab"}, 2, "--tz 'zone.tab'"},
      {{"render", "@x.png", "--tz", "tzdata.zi"}, 2, "--tz 'tzdata.zi'"},
      {{"render", "@x.png", "--colour"}, 2, "unknown option '--colour'"},
      {{"render", "@x.png", "extra"}, 2, "unexpected argument 'extra'"},
      {{"render", "@x.png", "--page", "0", "--page", "1"}, 2, "--page given twice"},
      {{"render", "@x.png", "--page=0", "--page", "0"}, 2, "--page given twice"},
      {{"render", "@x.png", "--draw-list", "@a.txt", "--draw-list", "@b.txt"},
       2,
       "--draw-list given twice"},
      {{"render", "@x.png", "--state", "--state"}, 2, "--state given twice"},
      {{"render", "@x.png", "--state=1"}, 2, "--state takes no value"},
      {{"render", "@x.png", "-s"}, 2, "unknown option '-s'"},
      {{"render", "@x.png", "--ads", "maybe", "--colour"}, 2, "unknown option '--colour'"},
      {{"render", "@x.png", "--at"}, 2, "--at needs a value"},
      {{"render", "@x.png", "--tz"}, 2, "--tz needs a value"},
      {{"render", "@x.png", "--page"}, 2, "--page needs a value"},
      {{"render", "@x.png", "--frames"}, 2, "--frames needs a value"},
      {{"render", "@x.png", "--events"}, 2, "--events needs a value"},
      {{"render", "@x.png", "--ads"}, 2, "--ads needs a value"},
      // render: the events file
      {{"render", "@x.png", "--events", "@missing.txt"}, 2, "@missing.txt", false},
      {{"render", "@x.png", "--events", "@folder"}, 2, "@folder", false},
      {{"render", "@x.png", "--events", ""}, 2, "cannot read ''", false},
      {{"render", "@x.png", "--events", "/dev/zero"}, 2, "/dev/zero", false},
      {{"render", "@x.png", "--events", "@binary.bin"}, 2, "@binary.bin", false},
      {{"render", "@x.png", "--events", "@long-line.txt"}, 2, "@long-line.txt", false},
      {{"render", "@x.png", "--events", "@bad-line.txt"}, 2, "line 2", false},
      // render: outputs that cannot be written
      {{"render", "@folder"}, 1, "@folder"},
      {{"render", "@"}, 1, "Is a directory"},
      {{"render", ""}, 1, "cannot write ''"},
      {{"render", "/proc/x.png"}, 1, "/proc/x.png"},
      {{"render", "@no-such-folder/x.png", "--frames", "10000000"}, 1, "@no-such-folder/x.png"},
      {{"render", "@" + long_name + ".png"}, 1, "File name too long"},
      {{"render", "@x.png", "--draw-list", "/dev/full"}, 1, "No space left on device"},
      {{"render", "@x.png", "--holidays", "@a.tsv", "--holidays", "@a.tsv"},
       2,
       "--holidays given twice"},
      {{"render", "@x.png", "--holidays"}, 2, "--holidays needs a value"},
      // the window
      {{"--colour"}, 2, "unknown option '--colour'"},
      {{"extra"}, 2, "unknown command 'extra'"},
      {{"rendr", "@x.png"}, 2, "unknown command 'rendr'"},
      {{"--at\n"}, 2, "unknown option '--at\\n'"},
      {{"--at"}, 2, "--at needs a value"},
      {{"--tz"}, 2, "--tz needs a value"},
      {{"--at", "tomorrow"}, 2, "--at 'tomorrow'"},
      {{"--tz", "zone.tab"}, 2, "--tz 'zone.tab'"},
      {{"--tz", "UTC", "--tz", "UTC"}, 2, "--tz given twice"},
      {{"--ads", "maybe"}, 2, "--ads 'maybe'"},
      {{"--ads", "off", "--ads", "on"}, 2, "--ads given twice"},
      {{"--lang", "burmese"}, 2, "--lang 'burmese'"},
      {{"--lang", "en", "render", "@x.png"}, 2, "--lang stands before 'render'"},
      {{"--holidays", "a.tsv", "--holidays=b.tsv"}, 2, "--holidays given twice"},
      {{"--holidays", "a.tsv", "ics", "2020"}, 2, "--holidays stands before 'ics'"},
      {{"--tz", "UTC", "dump", "2020-01", "2020-02"}, 2, "--tz stands before 'dump'"},
      {{"--ads", "off", "render", "@x.png"}, 2, "--ads stands before 'render'"},
      // dump
      {{"dump"}, 2, "needs FROM"},
      {{"dump", "2020-01"}, 2, "needs TO"},
      {{"dump", "2020-01", "2020-02", "2020-03"}, 2, "unexpected argument '2020-03'"},
      {{"dump", "2020-01", "2020-02", "--details", "--details"}, 2, "--details given twice"},
      {{"dump", "2020-01", "2020-02", "render"}, 2, "unexpected argument 'render'"},
      {{"dump", "2020-01\nusage: x", "2020-02"}, 2, "FROM '2020-01\\nusage: x'"},
      {{"dump", "2020-01", "2020-02", "\x1b[2J"}, 2, "unexpected argument '\\x1B[2J'"},
      {{"dump", "", "2020-01"}, 2, "''"},
      {{"dump", "2020-01", "2020-13"}, 2, "'2020-13'"},
      {{"dump", "2020-00", "2020-01"}, 2, "'2020-00'"},
      {{"dump", "0000-12", "2020-01"}, 2, "'0000-12'"},
      {{"dump", "-020-01", "2020-01"}, 2, "'-020-01'"},
      {{"dump", "20201-01", "2020-01"}, 2, "'20201-01'"},
      {{"dump", "2020-1x", "2020-01"}, 2, "'2020-1x'"},
      {{"dump", "2020-05", "2020-01"}, 2, "FROM 2020-05 comes after TO 2020-01"},
      {{"dump", "2020-01", "2020-02", "--at"}, 2, "unknown option '--at'"},
      {{"dump", "2020-01", "2020-02", "--lang", "mm"}, 2, "--lang 'mm'"},
      {{"dump", "2020-01", "2020-02", "--holidays", "a", "--holidays", "a"},
       2,
       "--holidays given twice"},
      // ics
      {{"ics"}, 2, "needs FROM_YEAR"},
      {{"ics", "--bogus"}, 2, "unknown option '--bogus'"},
      {{"ics", "2020", "2021", "2022"}, 2, "unexpected argument '2022'"},
      {{"ics", "2018"}, 2, "'2018'"},
      {{"ics", "2020", "2139"}, 2, "'2139'"},
      {{"ics", "20x0"}, 2, "'20x0'"},
      {{"ics", ""}, 2, "''"},
      {{"ics", "2021", "2020"}, 2, "FROM_YEAR 2021 comes after TO_YEAR 2020"},
      {{"ics", "2020", "--utc"}, 2, "unknown option '--utc'"},
      {{"ics", "2020", "--holidays", "a", "--holidays", "b"}, 2, "--holidays given twice"},
      {{"ics", "2020", "--holidays"}, 2, "--holidays needs a value"},
      {{"ics", "2020", "--lang", "my", "--lang=en"}, 2, "--lang given twice"},
      {{"ics", "2020", "--lang", "de"}, 2, "--lang 'de'"},
      // gregorian: malformed numbers are mistakes of the line, dates that do not exist one line
      {{"gregorian"}, 2, "needs ME_YEAR"},
      {{"gregorian", "1381", "1"}, 2, "needs DAY"},
      {{"gregorian", "13x1", "1", "1"}, 2, "ME_YEAR '13x1'"},
      {{"gregorian", "1381", "-1", "1"}, 2, "'-1'"},
      {{"gregorian", "1381", "1", " 5"}, 2, "DAY ' 5'"},
      {{"gregorian", "01381", "1", "1"}, 2, "'01381'"},
      {{"gregorian", "1381", "1", "1", "1"}, 2, "unexpected argument '1'"},
      {{"gregorian", "1381", "14", "1"}, 2, "Myanmar Era 1381 has no Second Waso", false},
      {{"gregorian", "1382", "4", "1"}, 2, "Myanmar Era 1382 has no Waso", false},
      {{"gregorian", "1381", "1", "29"}, 2, "day 29 does not exist in a 29-day Tagu", false},
      {{"gregorian", "1381", "1", "0"}, 2, "day 0 is not 1..30", false},
      {{"gregorian", "1381", "1", "31"}, 2, "day 31 is not 1..30", false},
      {{"gregorian", "1501", "1", "1"}, 2, "Myanmar Era year 1501 is outside 944..1500", false},
      {{"gregorian", "1381", "15", "1"}, 2, "month 15 is not 1..14", false},
  };
  // Taken after the input files above were made, so each run is compared with a folder that
  // already holds them.
  const std::set<std::string> before = work_files();
  // Only an "@" at the very start is replaced. The same function serves the arguments and the
  // expected message, so "@missing.txt" is looked for on stderr as the full path the command was
  // given.
  const auto expand = [&](const std::string& s) {
    return s.rfind('@', 0) == 0 ? work(s.substr(1)) : s;
  };
  for (const BadCase& c : cases) {
    std::vector<std::string> args;
    std::string shown;
    for (const std::string& a : c.args) {
      args.push_back(expand(a));
      shown += "[" + a + "] ";
    }
    SCOPED_TRACE(shown);
    const Exit r = run(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.first_err_line().find(expand(c.names)), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // This also covers runs that fail late: with "--draw-list /dev/full" the command may not leave
    // its x.png behind either.
    EXPECT_EQ(work_files(), before);
    // A mistake of the line is followed by the one-line usage of its command, and nothing else.
    const std::string command = command_of(c.args);
    const std::vector<std::string> lines = lines_of(r.err);
    if (c.status == 2 && c.of_the_line) {
      // The message opens with the command it belongs to, "myancal render: " for example, or just
      // "myancal: " for the window.
      EXPECT_EQ(
          r.first_err_line().rfind("myancal" + (command.empty() ? "" : " " + command) + ": ", 0),
          0u)
          << r.err;
      // Asserted and not merely expected, because the next check reads lines[1].
      ASSERT_EQ(lines.size(), 2u) << r.err;
      EXPECT_EQ(lines[1].rfind("usage: myancal " + (command.empty() ? "[" : command + " "), 0), 0u)
          << r.err;
    } else {
      // Failures that lie in a file, an output or a date that does not exist are explained by the
      // message alone; the usage would not help there.
      EXPECT_EQ(lines.size(), 1u) << r.err;
    }
  }
}

// A Myanmar date to its day, as a user types it: both days when the Era year holds it twice.
TEST_F(CommandLineTest, GregorianPrintsTheDaysOfAMyanmarDate) {
  // The Era year changes in the middle of April, so the full moon of Tagu can fall into 1381
  // twice: once just after the year began, in April 2019, and again shortly before it ended, in
  // April 2020. Both days are printed, the earlier one first.
  const Exit twice = run({"gregorian", "1381", "1", "15"});
  EXPECT_EQ(twice.status, 0);
  EXPECT_EQ(twice.out, "2019-04-19\n2020-04-07\n");
  EXPECT_EQ(twice.err, "");
  // Month 14 is Second Waso, which 1382 has and 1381 lacks, so this date has a single day.
  const Exit once = run({"gregorian", "1382", "14", "15"});
  EXPECT_EQ(once.status, 0);
  EXPECT_EQ(once.out, "2020-08-03\n");
}

// A holiday file of the user's: its days reach each command's output; a file that cannot be
// read or has a bad line stops a command with a line a problem and nothing on stdout, and the
// window names them and goes on (here to the missing display).
TEST_F(CommandLineTest, AHolidayFileReachesEveryCommandOrStopsItWithItsLines) {
  // The 5th gets a text of its own, and the "-" on the 4th empties that slot, which takes away the
  // built-in holiday of that day. The cases below look for both effects.
  std::ofstream(work("good.tsv")) << "# ours\n2024-01-05\tHD\tOur own day\tother\n"
                                  << "2024-01-04\tHD\t-\tmoved\n";
  // The first line is good, the second has three fields in place of four, and the third names a 30
  // February. Both bad lines must be reported, so reading has to go on after the first of them.
  std::ofstream(work("bad.tsv")) << "2024-01-05\tHD\tOur own day\tother\n"
                                 << "2024-01-06\tHD\tno kind\n"
                                 << "2024-02-30\tHD\teid\teid\n";
  fs::create_directory(work("folder"));
  const std::string bad = work("bad.tsv");
  const std::string bad_lines =
      bad + ":2: needs four fields separated by tabs: DATE, SLOT, TEXT, KIND\n" + bad +
      ":3: the date is not a day YYYY-MM-DD\n";
  // The window puts this after its complaints about the holiday file. That it appears at all shows
  // that the window did not stop at the file; the status 2 then comes from the missing display.
  const std::string no_display =
      "myancal: no display to open a window on; `myancal render FILE.png` draws a frame "
      "without one\n";
  struct Case {
    const char* name;
    std::vector<std::string> args;  // "@": a path in the work folder
    int status;
    std::string err;                      // exactly
    std::vector<std::string> shows = {};  // in stdout with the file, not without it
    std::vector<std::string> hides = {};  // in stdout without the file, not with it
  };
  // The render case sends its draw list to /dev/stdout, so its text can be searched like that of
  // dump and ics. In the ics case the end date is the day after the holiday, 20240106 for the 5th,
  // as iCalendar does not count the end itself.
  const Case cases[] = {
      {"dump with a day added and one emptied",
       {"dump", "2024-01", "2024-01", "--holidays", "@good.tsv"},
       0,
       "",
       {"\tOur own day\t"},
       {"\tလြတ္လပ္ေရးေန႔\t"}},
      {"ics with a day added",
       {"ics", "2024", "--holidays", "@good.tsv"},
       0,
       "",
       {"DTSTART;VALUE=DATE:20240105\r\nDTEND;VALUE=DATE:20240106\r\nSUMMARY:Our own day\r\n"}},
      {"render with a day added, in its draw list",
       {"render", "@r.png", "--at", "2024-01-10T03:00:00Z", "--holidays", "@good.tsv",
        "--draw-list", "/dev/stdout"},
       0,
       "",
       {"\"Our own day\""}},
      {"dump with bad lines", {"dump", "2024-01", "2024-01", "--holidays", bad}, 2, bad_lines, {}},
      {"ics with bad lines", {"ics", "2024", "--holidays", bad}, 2, bad_lines, {}},
      {"render with bad lines", {"render", "@r.png", "--holidays", bad}, 2, bad_lines, {}},
      {"dump with a missing file",
       {"dump", "2024-01", "2024-01", "--holidays", "@none.tsv"},
       2,
       "myancal dump: --holidays: cannot read '@none.tsv': No such file or directory\n",
       {}},
      {"ics with a folder",
       {"ics", "2024", "--holidays", "@folder"},
       2,
       "myancal ics: --holidays: cannot read '@folder': Is a directory\n",
       {}},
      {"render with a missing file",
       {"render", "@r.png", "--holidays", "@none.tsv"},
       2,
       "myancal render: --holidays: cannot read '@none.tsv': No such file or directory\n",
       {}},
      {"the window with bad lines", {"--holidays", bad}, 2, bad_lines + no_display, {}},
      {"the window with a missing file",
       {"--holidays", "@none.tsv"},
       2,
       "myancal: --holidays: cannot read '@none.tsv': No such file or directory; the built-in "
       "holidays only\n" +
           no_display,
       {}},
  };
  // Unlike the function of this name in the test above, this one finds an "@" anywhere, since the
  // expected messages hold paths in the middle of a sentence. A path runs up to the next single
  // quote, or to the end of the text if there is none: in "cannot read '@none.tsv': No such file"
  // just @none.tsv is replaced.
  const auto expand = [&](std::string s) {
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@')) {
      const std::size_t end = s.find('\'', at);
      s.replace(at, end == std::string::npos ? std::string::npos : end - at,
                work(s.substr(at + 1, end == std::string::npos ? end : end - at - 1)));
    }
    return s;
  };
  const std::set<std::string> before = work_files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // without collects the same command minus its holiday file, for the comparison run below.
    std::vector<std::string> args, without;
    for (std::size_t i = 0; i < c.args.size(); ++i) {
      args.push_back(expand(c.args[i]));
      // The option and the value after it are skipped together. A case has to give them as two
      // words, because "--holidays=FILE" would not match here and would stay in the comparison
      // run.
      if (c.args[i] == "--holidays") {
        ++i;
        args.push_back(expand(c.args[i]));
      } else {
        without.push_back(args.back());
      }
    }
    const Exit r = run(args);
    EXPECT_EQ(r.status, c.status) << r.err;
    // The whole of stderr is compared, so an extra line or a missing newline fails the case too.
    EXPECT_EQ(r.err, expand(c.err));
    if (c.status != 0) {
      EXPECT_EQ(r.out, "");
    }
    // The second run proves that a text comes from the file and is not built in. It is skipped
    // when shows is empty, so a case that fills hides must fill shows as well, or plain.out would
    // hold nothing to find.
    const Exit plain = c.shows.empty() ? Exit{} : run(without);
    for (const std::string& text : c.shows) {
      EXPECT_NE(r.out.find(text), std::string::npos) << text;
      EXPECT_EQ(plain.out.find(text), std::string::npos) << text;
    }
    for (const std::string& text : c.hides) {
      EXPECT_EQ(r.out.find(text), std::string::npos) << text;
      EXPECT_NE(plain.out.find(text), std::string::npos) << text;
    }
    // The render cases may have written this file. Removing one that does not exist is no error,
    // so the line can run after each case.
    fs::remove(work("r.png"));
    EXPECT_EQ(work_files(), before);
  }
}

// The usage after a mistake is the help's, unwrapped: both come from the one declaration.
TEST_F(CommandLineTest, TheUsageAfterAMistakeIsTheHelpsFirstLines) {
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{"--bogus"}, {"--help"}},
      {{"render", "--bogus"}, {"render", "--help"}},
      {{"dump", "--bogus"}, {"dump", "--help"}},
      {{"ics", "--bogus"}, {"ics", "--help"}},
      {{"gregorian", "--bogus"}, {"gregorian", "--help"}},
  };
  // Each pair is one command asked wrongly and then asked for help.
  for (const auto& [bad, help] : cases) {
    SCOPED_TRACE(help[0]);
    const std::vector<std::string> mistake = lines_of(run(bad).err);
    // The message itself and then the usage, which is the line compared.
    ASSERT_EQ(mistake.size(), 2u);
    std::string unwrapped;
    for (const std::string& line : lines_of(run(help).out)) {
      // In the help a wrapped usage goes on in lines indented by at least twelve spaces. The main
      // help lists the next command with seven, as in "       myancal render", so the loop ends
      // there and takes only the window's usage.
      if (!unwrapped.empty() && line.rfind("            ", 0) != 0) break;
      // Takes off the indentation and joins the pieces with one space, which undoes the wrapping.
      unwrapped += (unwrapped.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    }
    EXPECT_EQ(mistake[1], unwrapped);
  }
}

// --help and --version anywhere on the line, whatever stands before or after them.
TEST_F(CommandLineTest, HelpAndVersionPrintToStandardOutput) {
  const std::string png = work("x.png");
  // Several of these lines are wrong in themselves, with an unknown option, a bad instant or a
  // range that runs backwards. A request for help still wins over the mistake and ends with status
  // 0.
  const std::vector<std::vector<std::string>> help = {
      {"--help"},
      {"--tz", "UTC", "--help"},
      {"--at", "tomorrow", "--help"},
      {"--help", "--colour"},
      {"render", "--help"},
      {"render", png, "--help"},
      {"render", "--frames", "0", "--page", "7", "--help"},
      {"dump", "--help"},
      {"dump", "2020-05", "2020-01", "--help"},
      {"ics", "--help"},
      {"ics", "--bogus", "--help"},
      {"gregorian", "1381", "--help"},
  };
  for (const auto& args : help) {
    SCOPED_TRACE(args.front() + " .. " + args.back());
    const Exit r = run(args);
    EXPECT_EQ(r.status, 0);
    const std::string command = command_of(args);
    EXPECT_EQ(r.out.rfind("usage: myancal" + (command.empty() ? "" : " " + command), 0), 0u)
        << r.out;
    EXPECT_EQ(r.err, "");
  }
  for (const auto& args : std::vector<std::vector<std::string>>{{"--version"},
                                                                {"--ads", "off", "--version"},
                                                                {"render", "--version"},
                                                                {"render", png, "--version"},
                                                                {"dump", "2020-01", "--version"},
                                                                {"ics", "--version"}}) {
    SCOPED_TRACE(args.front() + " .. " + args.back());
    const Exit r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "myancal 0.1\n");
    EXPECT_EQ(r.err, "");
  }
  // Some lines name x.png as their output; asking for help or the version must not draw it.
  EXPECT_TRUE(work_files().empty());
}

// The main help shows every command with its options, dump's --details among them.
TEST_F(CommandLineTest, TheMainHelpShowsEveryCommand) {
  const Exit r = run({"--help"});
  ASSERT_EQ(r.status, 0);
  // A text that ends in a newline fixes the whole usage line, so an option added to that command
  // has to be added here too. The one for render stops after its first option, as its usage goes
  // on.
  for (const char* usage :
       {"usage: myancal [--at INSTANT] [--tz ZONE] [--ads on|off] [--holidays FILE] [--lang "
        "my|en]\n",
        "\n       myancal render FILE.png [--at INSTANT] ",
        "\n       myancal dump FROM TO [--details] [--holidays FILE] [--lang my|en]\n",
        "\n       myancal ics FROM_YEAR [TO_YEAR] [--holidays FILE] [--lang my|en]\n"}) {
    EXPECT_NE(r.out.find(usage), std::string::npos) << usage << "\n" << r.out;
  }
}

// Writing to /dev/full fails with "No space left on device". Buffered output may meet that error
// only when it is flushed at the end, so a command that ignored the result of the flush would end
// with 0. The short help text is tried beside the long outputs for that reason.
TEST_F(CommandLineTest, AFullStandardOutputIsAnError) {
  const std::vector<std::vector<std::string>> cases = {
      {"dump", "2020-01", "2020-12"},
      {"render", work("x.png"), "--state"},
      {"ics", "2019", "2060"},
      {"--help"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    const Exit r = run(args, MYANCAL_EXE, "/dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.first_err_line().find("No space left on device"), std::string::npos) << r.err;
  }
}

// Tries the two ends of the range, years 1 and 9999, in place of dumping everything between them.
// Both lie far outside the years with Myanmar dates, and the command has to print the months all
// the same.
TEST_F(CommandLineTest, TheWholeYearRangeOfADumpStaysAllowed) {
  const Exit r = run({"dump", "0001-01", "0001-02"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("#month 0001-01\t", 0), 0u);
  const Exit last = run({"dump", "9999-12", "9999-12"});
  EXPECT_EQ(last.status, 0) << last.err;
  EXPECT_EQ(last.out.rfind("#month 9999-12\t", 0), 0u);
}

TEST_F(CommandLineTest, ADeviceOrSymlinkThatFailsIsWrittenInPlaceAndKept) {
  const std::string link = work("stdout-link");
  // Output that goes to a temporary file and is then renamed would replace the link by a plain
  // file. The link must survive, so the command has to write through it and report what the device
  // says.
  fs::create_symlink("/dev/full", link);
  Exit r = run({"render", link});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.first_err_line(),
            "myancal render: cannot write '" + link + "': No space left on device");
  EXPECT_TRUE(fs::is_symlink(link));

  // A device node of the run's own, as root can make one: never removed.
  const std::string node = work("full-device");
  // Major 1, minor 7 is /dev/full on Linux. Creating a device node takes privileges, so for an
  // ordinary user mknod fails and this part is passed over.
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
    r = run({"render", node});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.first_err_line().find("No space left on device"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_character_file(node));
  }
  // Only the link is left, and the node if it could be made; a temporary file beside them would
  // raise the count.
  EXPECT_EQ(work_files().size(), fs::exists(node) ? 2u : 1u);
}

TEST_F(CommandLineTest, AnExistingFileIsReplacedOnlyBySuccess) {
  const std::string png = work("frame.png");
  std::ofstream(png) << "old";
  // The mode is 0640, which differs from the 0644 a new file usually gets. Permissions that were
  // not carried over to the replaced file would therefore show.
  fs::permissions(png, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The app quits in frame 0: no frame, no PNG, the old file kept as it was.
  std::ofstream(work("quit.txt")) << "0 back down\n";
  // Quitting before the first frame is no error, so the status is 0 although nothing was drawn.
  // The old content shows that the target is not emptied before there is a picture to put in it.
  Exit r = run({"render", png, "--events", work("quit.txt")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(png), "old");

  r = run({"render", png, "--at", "2020-04-15T03:00:00Z"});
  EXPECT_EQ(r.status, 0) << r.err;
  // A PNG file starts with one non-text byte and then the letters PNG, hence the offset of 1.
  EXPECT_EQ(slurp(png).substr(1, 3), "PNG");
  EXPECT_EQ(fs::status(png).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // No temporary file may remain beside the picture, after the run that quit or after the one that
  // drew.
  EXPECT_EQ(work_files(), (std::set<std::string>{"frame.png", "quit.txt"}));
}

// Without arguments the program opens its window, and run() has removed the variables that would
// lead it to a display.
TEST_F(CommandLineTest, NoDisplayIsOneLineAndStatus2) {
  const Exit r = run({});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.first_err_line().find("no display"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

// A copy of the executable with an image folder of its own beside it.
class BrokenAssetsTest : public CommandLineTest {
 protected:
  // Builds the copy with one image spoiled in the way that how names, and returns the path of its
  // executable. copy_file refuses to overwrite, so the bin folder must be gone before each call.
  // With two empty strings no name and no way matches, and the copy is complete.
  std::string install(const std::string& broken, const std::string& how) {
    const fs::path bin = dir_ / "bin";
    fs::create_directories(bin / "assets");
    fs::copy_file(MYANCAL_EXE, bin / "myancal");
    for (const auto& e : fs::directory_iterator(MYANCAL_ASSETS)) {
      // The missing image is never copied, so none of the lines after the loop may touch it; they
      // act only for the other ways.
      if (e.path().filename() == broken && how == "missing") continue;
      fs::copy_file(e.path(), bin / "assets" / e.path().filename());
    }
    const fs::path file = bin / "assets" / broken;
    // Half of the file keeps its beginning, so it still looks like a PNG and must be reported as
    // cut off, not as some other kind of file.
    if (how == "cut") fs::resize_file(file, fs::file_size(file) / 2);
    if (how == "text") std::ofstream(file) << "not an image\n";
    // Puts a proper PNG under the wrong name, which only a check of the image's size can notice.
    if (how == "swapped")
      fs::copy_file(bin / "assets/button.png", file, fs::copy_options::overwrite_existing);
    return (bin / "myancal").string();
  }
};

TEST_F(BrokenAssetsTest, AMissingOrDamagedImageIsNamedAtStartUp) {
  struct Case {
    const char* file;
    const char* how;
    const char* says;
  };
  const Case cases[] = {
      {"sprite2.png", "missing", "missing image "},
      {"picker_parts.png", "cut", "cut off"},
      {"dialog.png", "text", "not a PNG"},
      {"sprite1.png", "swapped", "not the size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::remove_all(dir_ / "bin");
    const std::string exe = install(c.file, c.how);
    const std::string where = (dir_ / "bin/assets" / c.file).string();
    // The second, empty line opens the window. Its first message must name the image too, not the
    // missing display, so the images have to be checked before a display is looked for.
    for (const auto& args : std::vector<std::vector<std::string>>{{"render", work("x.png")}, {}}) {
      const Exit r = run(args, exe);
      EXPECT_EQ(r.status, 2);
      EXPECT_NE(r.first_err_line().find(where), std::string::npos) << r.err;
      EXPECT_NE(r.first_err_line().find(c.says), std::string::npos) << r.err;
      EXPECT_NE(r.first_err_line().find("reinstall myancal"), std::string::npos) << r.err;
    }
    // The render among the two runs must have stopped before it wrote x.png.
    EXPECT_TRUE(work_files().empty());
  }
  // All in place: the copy draws.
  fs::remove_all(dir_ / "bin");
  // The counterpart of the cases above: it shows that they failed because of the spoiled image and
  // not because the program had been copied elsewhere.
  const Exit r = run({"render", work("x.png")}, install("", ""));
  EXPECT_EQ(r.status, 0) << r.err;
}

// Calls check_font_file directly and starts no program, so it needs none of the fixture and makes
// a folder of its own, named after the process.
TEST(FontCheck, AMissingOrDamagedFontNamesItsFileAndPackage) {
  const fs::path dir = fs::temp_directory_path() / ("myancal-fonts-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string text = (dir / "text.ttf").string();
  std::ofstream(text) << "hello";
  struct Case {
    std::string path;
    const char* says;
  };
  // One path where there is no file, and one file that exists but holds plain text in place of a
  // font.
  const Case cases[] = {{(dir / "gone.ttf").string(), "missing font "}, {text, "damaged font "}};
  for (const Case& c : cases) {
    std::string error;
    // The last field is the package, which the message has to repeat so that the reader knows what
    // to install. The name is made up, so it can only have come from this argument.
    EXPECT_FALSE(check_font_file({c.path, 20, false, "fonts-example"}, error));
    EXPECT_EQ(error.rfind(c.says + c.path, 0), 0u) << error;
    EXPECT_NE(error.find("fonts-example"), std::string::npos) << error;
  }
  std::string error;
  // Needs the DejaVu bold font installed at this path on the machine that runs the tests.
  EXPECT_TRUE(check_font_file(
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 20, false, "fonts-dejavu-core"},
      error))
      << error;
  // The checks above are EXPECTs, which do not leave the function when they fail, so the folder is
  // removed in that case too.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace myancal
