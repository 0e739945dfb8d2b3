#include "drivers/ics_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calendar_file/ics_writer.h"
#include "drivers/commands.h"

namespace myancal {
namespace {

struct IcsRun {
  int status;
  std::string out, err;
};

IcsRun ics(std::vector<const char*> args) {
  std::vector<std::string> line = {"ics"};
  line.insert(line.end(), args.begin(), args.end());
  std::ostringstream out, err;
  const int status = run_command_line(line, "", out, err);
  return {status, out.str(), err.str()};
}

TEST(IcsCommand, BadArgumentsGetOneLineAndTheUsageStatus2AndNoOutput) {
  const std::vector<std::vector<const char*>> cases = {
      {},
      {"2019", "2020", "2021"},
      {"2018"},
      {"2139"},
      {"2019", "2139"},
      {"2030", "2020"},
      {"20x0"},
      {"+2020"},
      {"02020"},
      {" 2020"},
      {""},
      {"2020", "2020 "},
      {"1921", "2060"},
  };
  for (const auto& args : cases) {
    const IcsRun r = ics(args);
    SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    // One line that names the mistake, then the usage.
    const auto second = r.err.find('\n') + 1;
    EXPECT_EQ(r.err.rfind("myancal ics: ", 0), 0u) << r.err;
    EXPECT_EQ(
        r.err.find("usage: myancal ics FROM_YEAR [TO_YEAR] [--holidays FILE] [--lang my|en]\n",
                   second),
        second)
        << r.err;
    EXPECT_EQ(r.err.find('\n', second), r.err.size() - 1) << r.err;
  }
}

TEST(IcsCommand, GoodArgumentsWriteTheFile) {
  const IcsRun one = ics({"2024"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.err, "");
  EXPECT_EQ(one.out, holiday_calendar(2024, 2024).text);
  const IcsRun all = ics({"2019", "2060"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.out, holiday_calendar(2019, 2060).text);
}

// Refuses every write, as a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(IcsCommand, AFailedWriteIsAnError) {
  FullBuffer full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(run_ics({2020, 2020}, out, err), 1);
  EXPECT_EQ(err.str().rfind("myancal ics: cannot write the calendar to standard output: ", 0), 0u)
      << err.str();
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

}  // namespace
}  // namespace myancal
