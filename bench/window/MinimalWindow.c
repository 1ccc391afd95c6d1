/* The reference beside bodelab in bench/idle.sh: the least an SDL2 program does to show one
 * 640 x 480 picture at 2x and then wait for events. Usage: MinimalWindow PICTURE.png */
#include <SDL.h>
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s PICTURE.png\n", argv[0]);
        return 2;
    }
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, argv[1])) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    /* Set after the header is read, which fills in the file's own format, and before
       PNG_IMAGE_SIZE, which depends on it. On a little-endian machine each pixel then reads as a
       Uint32 with red in bits 16 to 23, as the shifts below expect. */
    image.format = PNG_FORMAT_BGRA;
    Uint32* picture = malloc(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, NULL, picture, 0, NULL)) {
        return 2;
    }
    const int w = (int)image.width, h = (int)image.height;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          2 * w, 2 * h, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
    /* A failed window also ends here, as a null surface. The copy below writes whole Uint32
       pixels, hence the four bytes. */
    if (surface == NULL || surface->format->BytesPerPixel != 4) {
        fprintf(stderr, "no 32-bit window surface: %s\n", SDL_GetError());
        return 1;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < 2 * h; ++y) {
        /* The pitch counts bytes and may exceed the visible row, so the row is found through a
           byte pointer. */
        Uint32* row = (Uint32*)((Uint8*)surface->pixels + y * surface->pitch);
        for (int x = 0; x < 2 * w; ++x) {
            /* Halving both coordinates doubles the picture: window pixel (5, 3) takes picture
               pixel (2, 1). */
            const Uint32 c = picture[(y / 2) * w + x / 2];
            row[x] = SDL_MapRGB(surface->format, (Uint8)(c >> 16), (Uint8)(c >> 8), (Uint8)c);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) {
            break;
        }
        /* The surface still holds the picture, so an exposed window needs only another transfer. */
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_UpdateWindowSurface(window);
        }
    }
    SDL_Quit();
    return 0;
}
