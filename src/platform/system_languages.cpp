/*
 * Copies the language codes out of SDL's list of preferred locales.
 */
#include "platform/system_languages.h"

#include <SDL.h>

namespace pup {

std::vector<std::string> SystemLanguages() {
    std::vector<std::string> codes;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list ends at an entry without a language; a null list gives no codes.
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) codes.push_back(locale->language);
    SDL_free(locales);
    return codes;
}

}  // namespace pup
