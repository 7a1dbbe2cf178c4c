/*
 * Passes addresses and clipboard text to SDL, turning its zero for success into true.
 */
#include "platform/services/desktop/host.h"

#include <SDL.h>

namespace pup::desktop {

bool OpenInBrowser(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

bool CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace pup::desktop
