#include "platform/sdl/WindowIcon.h"

#include <SDL.h>

#include "platform/sdl/WindowIconPixels.h"

namespace platform {

void showWindowIcon(SDL_Window* window) {
    // The surface only lends the pixels to SDL, which copies them into the window's property.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(windowIconRgba.data()), WindowIconSize, WindowIconSize, 32,
        WindowIconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace platform
