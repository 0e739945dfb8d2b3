#include "drivers/holiday_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "drivers/settings_file.h"
#include "drivers/text_file.h"

namespace myancal {

std::string user_holiday_file_path() {
  const std::string folder = user_config_folder();
  return folder.empty() ? "" : folder + "/holidays.tsv";
}

std::optional<HolidayDays> load_holiday_file(const std::string& path, bool regular_only,
                                             std::vector<std::string>& problems) {
  if (regular_only) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
      problems.push_back("cannot read '" + path + "': " + std::strerror(errno));
      return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
      problems.push_back("cannot read '" + path + "': not a regular file");
      return std::nullopt;
    }
  }
  std::string text, error;
  if (!read_text_file(path, text, error, kMaxHolidayFileBytes)) {
    problems.push_back(error);
    return std::nullopt;
  }
  std::vector<HolidayFileError> errors;
  HolidayDays days = HolidayDays::with_user_file(std::move(text), errors);
  for (const HolidayFileError& e : errors) {
    problems.push_back(path + ":" + std::to_string(e.line) + ": " + std::string(e.reason));
  }
  return days;
}

HolidayDays window_holidays(const std::optional<std::string>& given,
                            std::vector<std::string>& problems) {
  if (given) {
    // The user named it: any kind of file will do, a pipe as well.
    auto days = load_holiday_file(*given, false, problems);
    if (days) return std::move(*days);
    problems.back() = "myancal: --holidays: " + problems.back() + "; the built-in holidays only";
    return HolidayDays::built_in();
  }
  const std::string path = user_holiday_file_path();
  struct stat st {};
  // No file is the usual case and no problem; a dangling link or a folder is one.
  if (path.empty() || (lstat(path.c_str(), &st) != 0 && errno == ENOENT)) {
    return HolidayDays::built_in();
  }
  auto days = load_holiday_file(path, true, problems);
  if (days) return std::move(*days);
  problems.back() = "myancal: " + problems.back() + "; the built-in holidays only";
  return HolidayDays::built_in();
}

std::optional<HolidayDays> command_holidays(const std::optional<std::string>& given,
                                            std::string_view command,
                                            std::vector<std::string>& problems) {
  if (!given) return HolidayDays::built_in();
  const std::size_t before = problems.size();
  auto days = load_holiday_file(*given, false, problems);
  if (!days) {
    problems.back() = "myancal " + std::string(command) + ": --holidays: " + problems.back();
  }
  if (problems.size() > before) return std::nullopt;
  return days;
}

}  // namespace myancal
