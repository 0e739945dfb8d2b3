#include <iostream>
#include <string_view>

#include "app/dump.h"
#include "app/ics_command.h"
#include "app/render_command.h"
#include "app/window_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::string_view command = argc >= 2 ? argv[1] : "";
  if (command == "dump") return myancal::run_dump(argc - 2, argv + 2, std::cout, std::cerr);
  if (command == "ics") return myancal::run_ics(argc - 2, argv + 2, std::cout, std::cerr);
  if (command == "render") {
    return myancal::run_render(argc - 2, argv + 2, argv[0], std::cout, std::cerr);
  }
  return myancal::run_window(argc - 1, argv + 1, argv[0], std::cerr);
}
