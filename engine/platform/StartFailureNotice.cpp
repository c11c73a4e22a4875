/*
 * Reports through SDL's simple message box, which works even before SDL_Init.
 */
#include "engine/platform/StartFailureNotice.h"

#include <SDL.h>

namespace wd {

void StartFailureNotice::Show(const std::string& why) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Whisker Drift", why.c_str(), nullptr);
}

}  // namespace wd
