#pragma once
#include <string>

namespace catpack {

// The player's preferred locale as the system reports it ("zh_CN", "en", ...), or "" when it says
// nothing. SDL asks the desktop's locale settings, and in a browser the browser's languages.
std::string SystemLocale();

}  // namespace catpack
