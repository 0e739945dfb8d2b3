#pragma once

#include "month/language.h"

namespace myancal {

// The app's shared globals, owned by the scene and handed to every object by reference.
struct SharedState {
  int D_Year = 0;
  int D_Month = 0;   // [1, 12]
  int Page = 0;      // 0 calendar face, 1 omen face
  int YY100 = 3000;  // picker offset: 0 shown, 3000 hidden
  int AD_Load = 0;   // one-shot request for a fresh interstitial
  int Show_Btm = 0;  // whose turn among the link buttons: 0 MoreApp, 1 Facebook
  Lang lang = Lang::my;
};

inline constexpr int kPickerHidden = 3000;

}  // namespace myancal
