#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the window needs of X11 beyond what SDL does; on any other window system (or SDL's dummy
// driver) every call does nothing.
class X11Window {
  public:
    // From now on X errors about windows that are gone are not fatal (another program may destroy
    // this one), and the window's X events reach SDL's queue, to see such an end.
    explicit X11Window(SDL_Window* window);

    bool isX11() const { return display_ != nullptr; }
    // Whether a window manager runs that makes windows full screen when they ask (EWMH). Without
    // one the window has to cover the display itself.
    bool hasFullScreenManager() const;
    // Whether the window manager shows the window full screen now; nothing without one.
    std::optional<bool> managerFullScreen() const;
    // The title as every client reads it: WM_NAME as ISO 8859-1 text (STRING), where SDL writes
    // the locale's encoding (which ICCCM clients cannot read in a UTF-8 locale), and
    // _NET_WM_NAME in UTF-8.
    void setTitle(std::string_view utf8) const;
    // The event says the window was destroyed (by another program).
    bool isDestroyedBy(const SDL_Event& e) const;
    // For an X event of an Enter key pressed in the window: whether Alt was down with it.
    // Nothing for any other event.
    std::optional<bool> enterPressWithAlt(const SDL_Event& e) const;
    // Waits until the X server has handled all that was sent, so its errors arrive now.
    void sync() const;

  private:
    void* display_ = nullptr; // Display*
    unsigned long window_ = 0;
};

// The title in ISO 8859-1: an en dash as "-", characters beyond the code page as "?".
std::string latin1Title(std::string_view utf8);
// The title in ASCII, as SDL is given it on X11 (where setTitle writes the real one): SDL's own
// conversion to the locale's character set loses memory on a character the locale lacks.
std::string asciiTitle(std::string_view utf8);

} // namespace platform
