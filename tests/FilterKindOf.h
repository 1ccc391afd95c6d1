#pragma once

#include "state/FilterCase.h"

// Tests name filters by their menu numbers, as the cases in the tables read best that way.
inline state::FilterKind kindOf(int menuNumber) {
    return static_cast<state::FilterKind>(menuNumber);
}
