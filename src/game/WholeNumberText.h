#pragma once
#include <string>

namespace catpack {

// A distance or score as the screens show it: rounded down to whole metres, digits only ("1523"). Any float
// has a text, however large: a stored best comes from outside and need not fit an integer type.
std::string WholeNumberText(float value);

}  // namespace catpack
