#include "platform/sdl/sdl_system.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string>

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
