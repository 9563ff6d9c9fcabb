// What xprobe meets on an ordinary desktop before the program's own window:
// a top-level InputOnly window (dbus-launch makes one when a program starts
// the session bus) and a top-level window that is gone before anyone can look
// at it.  Then it shows the window titled argv[1], draws into it and waits to
// be ended, like any program the probe times.
//
//   xwindows TITLE

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: xwindows TITLE\n");
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "xwindows: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);

    XSetWindowAttributes none{};
    XCreateWindow(dpy, root, 0, 0, 1, 1, 0, 0, InputOnly, CopyFromParent, 0, &none);
    // Made and destroyed in one go: the probe hears of it only afterwards.
    const Window gone = XCreateSimpleWindow(dpy, root, 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(dpy, gone);
    XFlush(dpy);

    const int screen = DefaultScreen(dpy);
    const Window window = XCreateSimpleWindow(dpy, root, 100, 100, 200, 100, 0, BlackPixel(dpy, screen),
                                              WhitePixel(dpy, screen));
    XStoreName(dpy, window, argv[1]);
    XSelectInput(dpy, window, ExposureMask);
    XMapWindow(dpy, window);
    const GC gc = XCreateGC(dpy, window, 0, nullptr);
    for (;;) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XFillRectangle(dpy, window, gc, 10, 10, 50, 50);
            XFlush(dpy);
        }
    }
}
