// Starts a program on the X display in DISPLAY and times it from the outside.
//
//   xprobe start  --title T [options] -- program [args...]
//   xprobe finish --title T [options] -- program [args...]
//   xprobe idle   --title T [options] -- program [args...]
//
// Both print one line of key=value pairs on stdout:
//   map_us    fork to the MapNotify of the top-level window titled T
//   paint_us  fork to the first damage of that window (its first drawing)
//   cpu_us    CPU time the process (all its threads) had used when that
//             first damage arrived: unlike the two times above, hardly
//             stretched by other programs competing for the cores
//   hwm_kb    VmHWM of the process (start: after --settle-ms; finish: just
//             before the last click)
//   exit_us   (finish only) last button release sent to the process reaped
//
// "idle" needs a window manager on the display (the window is reparented, so
// no timing is taken): it waits for the window, lets it settle for
// --settle-ms, samples the process for --sample-ms while the window shows,
// asks the window manager to minimise it, waits --settle-ms again and samples
// again.  It prints, for each sample, the CPU time of all the process's
// threads as a share of one core and its wake-ups (context switches) a
// second, and the process's VmHWM at the end:
//   shown_cpu_pct shown_wakeups min_cpu_pct min_wakeups hwm_kb
//
// "finish" walks the wizard to its end: --clicks times it moves the pointer
// onto the window background, then onto the button, and clicks; the click
// happens on release, which is what is timed for the last one.
//
// Events are watched, never polled: the map arrives through
// SubstructureNotify on the root window (the display has no window manager),
// the first drawing through a Damage object made when the window is created,
// before the program can have drawn into it.  Windows that cannot be watched
// are passed over: an InputOnly window (dbus-launch makes one on an ordinary
// desktop) has nothing to damage, and a window may be gone before the probe
// reads of its creation.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

pid_t g_child = -1;
int g_damageOpcode = 0;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "xprobe: %s\n", what);
    if (g_child > 0) {
        kill(g_child, SIGKILL);
        waitpid(g_child, nullptr, 0);
    }
    std::exit(2);
}

void onSignal(int sig)
{
    if (g_child > 0) {
        kill(g_child, SIGKILL);
        waitpid(g_child, nullptr, 0);
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

// Errors are asynchronous, so they come here rather than back to the call.
// Only a window that the probe cannot watch is passed over; any other error
// is a fault of the probe.
int onXError(Display *dpy, XErrorEvent *error)
{
    const bool damageCreate =
        error->request_code == g_damageOpcode &&
        (error->error_code == BadMatch || error->error_code == BadDrawable || error->error_code == BadWindow);
    // A window read (title, attributes, children, coordinates) after the
    // window has gone.
    const bool windowGone = error->error_code == BadWindow;
    if (damageCreate || windowGone)
        return 0;
    char text[256] = {};
    XGetErrorText(dpy, error->error_code, text, sizeof text);
    char what[400];
    std::snprintf(what, sizeof what, "X error %s (request %d.%d)", text, int(error->request_code),
                  int(error->minor_code));
    fail(what);
}

long long nowUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

void sleepMs(int ms)
{
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

long readHwmKb(pid_t pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE *f = std::fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

std::string windowTitle(Display *dpy, Window w)
{
    static const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
        if (!title.empty())
            return title;
    }
    char *name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// CPU time (nanoseconds on a core) and context switches of every thread of
// the process, from /proc/PID/task/*/schedstat and status.
struct Usage
{
    long long cpuNs = 0;
    long long switches = 0;
};

Usage readUsage(pid_t pid)
{
    Usage u;
    char path[320];
    std::snprintf(path, sizeof path, "/proc/%d/task", int(pid));
    DIR *tasks = opendir(path);
    if (!tasks)
        return u;
    while (const dirent *task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        std::snprintf(path, sizeof path, "/proc/%d/task/%s/schedstat", int(pid), task->d_name);
        if (FILE *f = std::fopen(path, "r")) {
            long long ns = 0;
            if (std::fscanf(f, "%lld", &ns) == 1)
                u.cpuNs += ns;
            std::fclose(f);
        }
        std::snprintf(path, sizeof path, "/proc/%d/task/%s/status", int(pid), task->d_name);
        if (FILE *f = std::fopen(path, "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f)) {
                if (std::strstr(line, "ctxt_switches:"))
                    u.switches += std::strtoll(std::strchr(line, ':') + 1, nullptr, 10);
            }
            std::fclose(f);
        }
    }
    closedir(tasks);
    return u;
}

struct Options
{
    bool finish = false;
    bool idle = false;
    int sampleMs = 4000;
    std::string title;
    int settleMs = 500;
    int timeoutMs = 20000;
    int clicks = 8;
    int stepMs = 60;  // between pointer moves, press and release
    int pageMs = 250; // after a click, for the page to change and draw
    int restX = 300, restY = 505;
    int buttonX = 567, buttonY = 506;
    char **argv = nullptr;
};

bool parsePoint(const char *text, int &x, int &y)
{
    return std::sscanf(text, "%d,%d", &x, &y) == 2;
}

Options parse(int argc, char **argv)
{
    Options o;
    if (argc < 2)
        fail("usage: xprobe start|finish --title T [options] -- program [args...]");
    const std::string mode = argv[1];
    if (mode == "finish")
        o.finish = true;
    else if (mode == "idle")
        o.idle = true;
    else if (mode != "start")
        fail("the mode is start, finish or idle");
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char * {
            if (i + 1 >= argc)
                fail("an option lacks its value");
            return argv[++i];
        };
        if (a == "--") {
            o.argv = argv + i + 1;
            break;
        }
        if (a == "--title")
            o.title = value();
        else if (a == "--settle-ms")
            o.settleMs = std::atoi(value());
        else if (a == "--timeout-ms")
            o.timeoutMs = std::atoi(value());
        else if (a == "--sample-ms")
            o.sampleMs = std::atoi(value());
        else if (a == "--clicks")
            o.clicks = std::atoi(value());
        else if (a == "--rest") {
            if (!parsePoint(value(), o.restX, o.restY))
                fail("--rest takes X,Y");
        } else if (a == "--button") {
            if (!parsePoint(value(), o.buttonX, o.buttonY))
                fail("--button takes X,Y");
        } else
            fail(("unknown option " + a).c_str());
    }
    if (o.title.empty() || !o.argv || !o.argv[0])
        fail("a --title and a program after -- are needed");
    return o;
}

// Non-blocking check: true once the child has ended (and is reaped).
bool childEnded(int *status)
{
    const pid_t r = waitpid(g_child, status, WNOHANG);
    return r == g_child;
}

struct Probe
{
    Display *dpy = nullptr;
    Window root = 0;
    int damageEvent = 0;
    Window window = 0;
    long long mapAt = -1;
    long long paintAt = -1;
    long long paintCpuNs = -1;
    std::vector<std::pair<Window, Damage>> damages;
};

// Handles every queued event; records the map and the first drawing of the
// window titled `title`.
void drain(Probe &p, const std::string &title)
{
    while (XPending(p.dpy)) {
        XEvent ev;
        XNextEvent(p.dpy, &ev);
        const long long at = nowUs();
        if (ev.type == CreateNotify && ev.xcreatewindow.parent == p.root) {
            const Damage d = XDamageCreate(p.dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
            p.damages.emplace_back(ev.xcreatewindow.window, d);
        } else if (ev.type == MapNotify && p.window == 0 && ev.xmap.event == p.root) {
            if (windowTitle(p.dpy, ev.xmap.window) == title) {
                p.window = ev.xmap.window;
                p.mapAt = at;
            }
        } else if (ev.type == p.damageEvent + XDamageNotify) {
            // The server sends the map before any drawing into the window.
            const auto *de = reinterpret_cast<XDamageNotifyEvent *>(&ev);
            if (p.paintAt < 0 && p.window != 0 && de->drawable == p.window) {
                p.paintAt = at;
                p.paintCpuNs = readUsage(g_child).cpuNs;
            }
        }
    }
}

// The top-level client window titled `title`, searched in the whole tree
// (under a window manager it is a child of a frame).
Window findTitled(Display *dpy, Window under, const std::string &title, int depth = 0)
{
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (depth > 3 || !XQueryTree(dpy, under, &rootReturn, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(dpy, children[i], &attributes) && attributes.map_state == IsViewable &&
            windowTitle(dpy, children[i]) == title)
            found = children[i];
        else
            found = findTitled(dpy, children[i], title, depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}

// Samples the process for `ms` milliseconds: " <name>_cpu_pct=.. <name>_wakeups=.." (a second).
// The program must still be running: its peak memory is the last figure of
// the line, then it is stopped.
int reportPeakAndStop()
{
    int status = 0;
    if (childEnded(&status)) {
        g_child = -1;
        fail("the program ended on its own");
    }
    std::printf(" hwm_kb=%ld\n", readHwmKb(g_child));
    std::fflush(stdout);
    kill(g_child, SIGTERM);
    waitpid(g_child, &status, 0);
    return 0;
}

void sample(pid_t pid, int ms, const char *name)
{
    const Usage before = readUsage(pid);
    const long long from = nowUs();
    sleepMs(ms);
    const Usage after = readUsage(pid);
    const double seconds = double(nowUs() - from) / 1e6;
    std::printf(" %s_cpu_pct=%.3f %s_wakeups=%.1f", name, double(after.cpuNs - before.cpuNs) / 1e7 / seconds,
                name, double(after.switches - before.switches) / seconds);
}

int runIdle(Probe &p, const Options &o)
{
    const long long deadline = nowUs() + o.timeoutMs * 1000LL;
    int status = 0;
    while ((p.window = findTitled(p.dpy, p.root, o.title)) == 0) {
        if (childEnded(&status)) {
            g_child = -1;
            fail("the program ended before its window showed");
        }
        if (nowUs() > deadline)
            fail("the window did not show in time");
        sleepMs(20);
    }
    sleepMs(o.settleMs);
    sample(g_child, o.sampleMs, "shown");
    // What a window manager's minimise button does, asked the ICCCM way.
    if (!XIconifyWindow(p.dpy, p.window, DefaultScreen(p.dpy)))
        fail("the minimise request could not be sent");
    XSync(p.dpy, False);
    sleepMs(o.settleMs);
    sample(g_child, o.sampleMs, "min");
    return reportPeakAndStop();
}

void movePointer(Probe &p, int x, int y)
{
    int rx = 0, ry = 0;
    Window child = 0;
    XTranslateCoordinates(p.dpy, p.window, p.root, x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(p.dpy, DefaultScreen(p.dpy), rx, ry, CurrentTime);
    XSync(p.dpy, False);
}

void button(Probe &p, bool down)
{
    XTestFakeButtonEvent(p.dpy, 1, down ? True : False, CurrentTime);
    XFlush(p.dpy);
}

} // namespace

int main(int argc, char **argv)
{
    const Options o = parse(argc, argv);

    Probe p;
    p.dpy = XOpenDisplay(nullptr);
    if (!p.dpy)
        fail("cannot open the display");
    fcntl(ConnectionNumber(p.dpy), F_SETFD, FD_CLOEXEC);
    int damageError = 0, damageFirstEvent = 0, damageFirstError = 0;
    if (!XDamageQueryExtension(p.dpy, &p.damageEvent, &damageError) ||
        !XQueryExtension(p.dpy, "DAMAGE", &g_damageOpcode, &damageFirstEvent, &damageFirstError))
        fail("the display has no DAMAGE extension");
    XSetErrorHandler(onXError);
    int xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(p.dpy, &xtestEvent, &xtestError, &major, &minor))
        fail("the display has no XTEST extension");
    p.root = DefaultRootWindow(p.dpy);
    XSelectInput(p.dpy, p.root, SubstructureNotifyMask);
    // The pointer starts in a corner, away from where the window will be.
    XTestFakeMotionEvent(p.dpy, DefaultScreen(p.dpy), 0, 0, CurrentTime);
    XSync(p.dpy, False);

    signal(SIGTERM, onSignal);
    signal(SIGINT, onSignal);
    signal(SIGHUP, onSignal);
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    sigprocmask(SIG_BLOCK, &chld, nullptr);

    const pid_t parent = getpid();
    const long long started = nowUs();
    g_child = fork();
    if (g_child < 0)
        fail("fork failed");
    if (g_child == 0) {
        // Ends with the probe, whatever ends the probe.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        sigprocmask(SIG_UNBLOCK, &chld, nullptr);
        execvp(o.argv[0], o.argv);
        _exit(127);
    }

    if (o.idle)
        return runIdle(p, o);

    // Until mapped and drawn.
    int status = 0;
    const long long deadline = started + o.timeoutMs * 1000LL;
    pollfd pfd{ConnectionNumber(p.dpy), POLLIN, 0};
    while (p.mapAt < 0 || p.paintAt < 0) {
        drain(p, o.title);
        if (p.mapAt >= 0 && p.paintAt >= 0)
            break;
        if (childEnded(&status)) {
            g_child = -1;
            fail("the program ended before its window was mapped and drawn");
        }
        if (nowUs() > deadline)
            fail("the window was not mapped and drawn in time");
        poll(&pfd, 1, 5);
    }

    std::printf("map_us=%lld paint_us=%lld cpu_us=%lld", p.mapAt - started, p.paintAt - started,
                p.paintCpuNs / 1000);

    if (!o.finish) {
        sleepMs(o.settleMs);
        drain(p, o.title);
        return reportPeakAndStop();
    }

    sleepMs(o.settleMs);
    for (int click = 1; click <= o.clicks; ++click) {
        drain(p, o.title);
        if (childEnded(&status)) {
            g_child = -1;
            fail("the program ended before the last click");
        }
        movePointer(p, o.restX, o.restY);
        sleepMs(o.stepMs);
        movePointer(p, o.buttonX, o.buttonY);
        sleepMs(o.stepMs);
        button(p, true);
        sleepMs(o.stepMs);
        if (click < o.clicks) {
            button(p, false);
            sleepMs(o.pageMs);
            continue;
        }
        const long hwm = readHwmKb(g_child);
        XSync(p.dpy, False);
        const long long releasedAt = nowUs();
        button(p, false);
        const timespec limit{o.timeoutMs / 1000, (o.timeoutMs % 1000) * 1000000L};
        siginfo_t info{};
        while (!childEnded(&status)) {
            if (sigtimedwait(&chld, &info, &limit) < 0 && errno == EAGAIN)
                fail("the program did not end after the last click");
        }
        const long long endedAt = nowUs();
        g_child = -1;
        std::printf(" hwm_kb=%ld exit_us=%lld status=%d\n", hwm, endedAt - releasedAt,
                    WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        return 0;
    }
    fail("no click was asked for");
}
