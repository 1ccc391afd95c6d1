/*
 * Asks Xlib directly for what goes beyond SDL's view of its window: the window manager's
 * full-screen state, the title properties, and raw destroy and key events. The constructor fills
 * display_ only when SDL runs on X11, and the methods that need the server return early while it
 * is null. Questions about the manager are answered by reading properties through longsOf, afresh
 * on each call. A build without SDL's X11 driver gets the stubs after #else, while the title
 * conversions at the end belong to both.
 */
#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "graphics/Cp437.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

Display* displayOf(void* d) {
    return static_cast<Display*>(d);
}

// A window destroyed from outside leaves requests in flight that fail on it: they are no fault of
// the program's. Other errors get one line.
int onXError(Display*, XErrorEvent* e) {
    // Xlib's default handler would end the process, so this one has to return whatever the error
    // is.
    if (e->error_code != BadWindow && e->error_code != BadDrawable) {
        std::fprintf(stderr, "bodelab: X error %d on request %d\n", e->error_code, e->request_code);
    }
    return 0;
}

// The 32-bit values (window ids, atoms) of the property of `w` of type `type`; empty when there
// is none.
std::vector<unsigned long> longsOf(Display* d, Window w, const char* property, Atom type) {
    // True asks only for an atom that exists already: if no client ever made the name, no window
    // can have the property.
    const Atom name = XInternAtom(d, property, True);
    std::vector<unsigned long> out;
    if (name == None) {
        return out;
    }
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, name, 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) == Success &&
        actual == type && format == 32 && data != nullptr) {
        // Xlib hands over format 32 items as C longs, even where a long has 64 bits, so they must
        // not be read as 32-bit integers.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        out.assign(values, values + count);
    }
    // Outside the test above, as a property of another type or format can leave a buffer as well.
    if (data != nullptr) {
        XFree(data);
    }
    return out;
}

bool contains(const std::vector<unsigned long>& values, Atom a) {
    return a != None && std::find(values.begin(), values.end(), a) != values.end();
}

} // namespace

X11Window::X11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it has to be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
    XSetErrorHandler(onXError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool X11Window::hasFullScreenManager() const {
    if (display_ == nullptr) {
        return false;
    }
    Display* d = displayOf(display_);
    const Window root = DefaultRootWindow(d);
    // The root names the manager's window, and that window must name itself: if the root says
    // 0x400007, so must the property of 0x400007. If that window is gone, the read fails with
    // BadWindow, which onXError lets pass, and the empty list differs from check.
    const auto check = longsOf(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // A manager that ended leaves the property behind, naming a window that is gone.
    if (check.size() != 1 || longsOf(d, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) != check) {
        return false;
    }
    return contains(longsOf(d, root, "_NET_SUPPORTED", XA_ATOM),
                    XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", True));
}

std::optional<bool> X11Window::managerFullScreen() const {
    if (!hasFullScreenManager()) {
        return std::nullopt;
    }
    Display* d = displayOf(display_);
    return contains(longsOf(d, window_, "_NET_WM_STATE", XA_ATOM),
                    XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", True));
}

void X11Window::setTitle(std::string_view utf8) const {
    if (display_ == nullptr) {
        return;
    }
    Display* d = displayOf(display_);
    const std::string latin1 = latin1Title(utf8);
    XStoreName(d, window_, latin1.c_str());
    // SDL leaves both unset when the title cannot be said in the locale's character set.
    const Atom utf8String = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_NAME", False), utf8String, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                    static_cast<int>(utf8.size()));
    // Xlib buffers requests; without this the title could wait until a later call sends them.
    XFlush(d);
}

bool X11Window::isDestroyedBy(const SDL_Event& e) const {
    if (display_ == nullptr || e.type != SDL_SYSWMEVENT || e.syswm.msg == nullptr ||
        e.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return false;
    }
    const XEvent& x = e.syswm.msg->msg.x11.event;
    return x.type == DestroyNotify && x.xdestroywindow.window == window_;
}

std::optional<bool> X11Window::enterPressWithAlt(const SDL_Event& e) const {
    if (display_ == nullptr || e.type != SDL_SYSWMEVENT || e.syswm.msg == nullptr ||
        e.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    XEvent x = e.syswm.msg->msg.x11.event;
    if (x.type != KeyPress || x.xkey.window != window_) {
        return std::nullopt;
    }
    // Index 0 is the key's unshifted symbol, so Shift held down does not hide Enter.
    const KeySym key = XLookupKeysym(&x.xkey, 0);
    if (key != XK_Return && key != XK_KP_Enter) {
        return std::nullopt;
    }
    return (x.xkey.state & Mod1Mask) != 0;
}

void X11Window::sync() const {
    if (display_ != nullptr) {
        XSync(displayOf(display_), False);
    }
}

#else

X11Window::X11Window(SDL_Window*) {}
bool X11Window::hasFullScreenManager() const {
    return false;
}
std::optional<bool> X11Window::managerFullScreen() const {
    return std::nullopt;
}
void X11Window::setTitle(std::string_view) const {}
bool X11Window::isDestroyedBy(const SDL_Event&) const {
    return false;
}
std::optional<bool> X11Window::enterPressWithAlt(const SDL_Event&) const {
    return std::nullopt;
}
void X11Window::sync() const {}

#endif

// A malformed byte becomes one "?" and decoding resumes at the next; U+00C4, two bytes in UTF-8,
// becomes the single byte 0xC4. Control characters turn into "?" as well, so the result holds no
// zero byte and the c_str() in setTitle passes all of it.
std::string latin1Title(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        const auto c = graphics::decodeUtf8(utf8);
        if (!c) {
            out += '?';
            utf8.remove_prefix(1);
            continue;
        }
        utf8.remove_prefix(c->length);
        if (c->codePoint == U'\u2013' || c->codePoint == U'\u2014') {
            out += '-';
        } else if (c->codePoint >= 0x20 && c->codePoint < 0x100 &&
                   !(c->codePoint >= 0x7F && c->codePoint < 0xA0)) {
            out += static_cast<char>(static_cast<unsigned char>(c->codePoint));
        } else {
            out += '?';
        }
    }
    return out;
}

std::string asciiTitle(std::string_view utf8) {
    std::string out = latin1Title(utf8);
    for (char& c : out) {
        // Without the cast a signed char would hold 0xC4 as -60 and never reach 0x80.
        if (static_cast<unsigned char>(c) >= 0x80) {
            c = '?';
        }
    }
    return out;
}

} // namespace platform
