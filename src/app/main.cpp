#include <chrono>
#include <ctime>
#include <iostream>
#include <string_view>

#include "app/dump.h"

namespace {

constexpr std::string_view kUsage =
    "usage: myancal dump FROM TO   print the months FROM..TO (YYYY-MM) as TSV\n";

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc >= 2 && std::string_view(argv[1]) == "dump") {
    return myancal::run_dump(argc - 2, argv + 2, std::cout, std::cerr);
  }
  if (argc == 1) {
    // Until the window exists, the current month as data.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const myancal::YearMonth ym{local.tm_year + 1900, local.tm_mon + 1};
    myancal::write_dump(std::cout, ym, ym, static_cast<std::int64_t>(now));
    return 0;
  }
  std::cerr << kUsage;
  return 2;
}
