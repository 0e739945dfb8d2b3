#pragma once

#include "app/build_settings.h"
#include "app/scene.h"

namespace myancal {

inline SceneSettings app_settings() {
  return {build_settings::kMoreAppUrl,
          build_settings::kFacebookUrl,
          {build_settings::kAdAppId, build_settings::kAdIntId, build_settings::kAdHighIntId,
           build_settings::kAdBannerId}};
}

}  // namespace myancal
