/* Starts a program and reports the milliseconds until its window shows a given picture (a
 * 640 x 480 PNG, shown at any whole scale): the time from start to first full frame.
 * Usage: FirstFrame PICTURE.png WINDOW-NAME PROGRAM [ARGS...]; prints "MS PID" and leaves the
 * program running. Polls the X server; gives up after 20 s. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static long windowPid(Display* d, Window w) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* value = NULL;
    long pid = -1;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &n, &after, &value) == Success &&
        value != NULL) {
        if (n == 1 && format == 32) {
            pid = *(long*)value;
        }
        XFree(value);
    }
    return pid;
}

static int viewable(Display* d, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

/* The window's name: _NET_WM_NAME in UTF-8 where the program set it (SDL does, and then leaves
 * WM_NAME in the locale's encoding, which XFetchName cannot read in a UTF-8 locale), else
 * WM_NAME. Returns 1 when it equals `name`. */
static int named(Display* d, Window w, const char* name) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* value = NULL;
    int same = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &type, &format, &n, &after,
                           &value) == Success &&
        value != NULL) {
        same = format == 8 && n == strlen(name) && memcmp(value, name, n) == 0;
        XFree(value);
        return same;
    }
    char* wn = NULL;
    if (XFetchName(d, w, &wn) && wn != NULL) {
        same = strcmp(wn, name) == 0;
        XFree(wn);
    }
    return same;
}

/* The shown window of that name that the started program made (SDL may make others first). */
static Window findNamed(Display* d, Window w, const char* name, long pid) {
    if (windowPid(d, w) == pid && viewable(d, w) && named(d, w, name)) {
        return w;
    }
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && found == 0; ++i) {
            found = findNamed(d, children[i], name, pid);
        }
        if (children != NULL) {
            XFree(children);
        }
    }
    return found;
}

static int ignoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

/* The window's picture equals the expected one at some whole scale, centred. */
/* What the last comparison found different, for the message when the picture never comes. */
static char lastDifference[200];

static int shows(Display* d, Window w, const unsigned char* rgb, int pw, int ph) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) {
        snprintf(lastDifference, sizeof lastDifference, "window %lx not shown", w);
        return 0;
    }
    int scale = a.width / pw < a.height / ph ? a.width / pw : a.height / ph;
    if (scale < 1) {
        return 0;
    }
    const int ox = (a.width - scale * pw) / 2, oy = (a.height - scale * ph) / 2;
    XImage* image =
        XGetImage(d, w, ox, oy, (unsigned)(scale * pw), (unsigned)(scale * ph), AllPlanes, ZPixmap);
    if (image == NULL) {
        snprintf(lastDifference, sizeof lastDifference, "window %lx not readable", w);
        return 0;
    }
    int same = 1;
    for (int y = 0; y < ph && same; ++y) {
        for (int x = 0; x < pw; ++x) {
            const unsigned long p = XGetPixel(image, x * scale, y * scale);
            const unsigned char* e = rgb + 3 * (y * pw + x);
            if (((p >> 16) & 255) != e[0] || ((p >> 8) & 255) != e[1] || (p & 255) != e[2]) {
                snprintf(lastDifference, sizeof lastDifference,
                         "pixel (%d, %d) shows %06lx instead of %02x%02x%02x", x, y, p & 0xFFFFFFUL,
                         e[0], e[1], e[2]);
                same = 0;
                break;
            }
        }
    }
    XDestroyImage(image);
    return same;
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s PICTURE.png WINDOW-NAME PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    png_image png;
    memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, argv[1])) {
        fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    png.format = PNG_FORMAT_RGB;
    unsigned char* rgb = malloc(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, NULL, rgb, 0, NULL)) {
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (d == NULL) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        /* The program's output goes to stderr: stdout is for the answer, read to its end. */
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    Window w = 0;
    while (nowMs() - start < 20000) {
        if (w == 0 || !viewable(d, w)) {
            w = findNamed(d, DefaultRootWindow(d), argv[2], (long)pid);
        }
        if (w != 0 && shows(d, w, rgb, (int)png.width, (int)png.height)) {
            printf("%.1f %d\n", nowMs() - start, (int)pid);
            return 0;
        }
        usleep(1000);
    }
    fprintf(stderr, "the picture never came: %s\n", lastDifference);
    kill(pid, SIGTERM);
    return 1;
}
