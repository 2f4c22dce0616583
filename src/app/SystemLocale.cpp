/*
 * Joins language and country of the first entry in SDL's list, "pt" and "BR" giving "pt_BR", and
 * copies before freeing.
 */
#include "app/SystemLocale.h"

#include <SDL.h>

namespace catpack {

std::string SystemLocale() {
  std::string locale;
  if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
    if (preferred[0].language) {
      locale = preferred[0].language;
      if (preferred[0].country) locale += std::string("_") + preferred[0].country;
    }
    SDL_free(preferred);
  }
  return locale;
}

}  // namespace catpack
