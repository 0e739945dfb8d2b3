#pragma once

// The Burmese texts of the controls now belong to the language tables of month/.
#include "month/control_texts.h"
