#include "platform/sdl/sdl_system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string>

#include "platform/sdl/user_files.h"

namespace myancal {

void SdlSystem::keep_awake() {
  SDL_DisableScreenSaver();
}

bool SdlSystem::network_connected() {
  return any_network_interface_up();
}

void SdlSystem::open_url(std::string_view url) {
  // The result is not checked: the system browser reports its own failures.
  SDL_OpenURL(std::string(url).c_str());
}

// The handler is found by the file's name and contents (xdg-open), so the type is not passed.
SavedFile SdlSystem::save_file(std::string_view name, std::string_view /*mime_type*/,
                               std::string_view bytes) {
  const std::string folder = download_folder();
  if (folder.empty()) return {false, "no download folder and no home folder"};
  std::string error;
  const auto path = write_new_file(folder, name, bytes, error);
  if (!path) return {false, error};
  SDL_OpenURL(file_url(*path).c_str());
  return {true, *path};
}

bool any_network_interface_up() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

}  // namespace myancal
