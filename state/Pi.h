#pragma once

#include "graphics/Pi.h"

namespace state {

using graphics::PI;

} // namespace state
