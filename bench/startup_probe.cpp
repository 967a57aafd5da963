// Starts one program and measures, from the moment it is started, how long
// it takes until a window of it with a matching title is viewable, and its
// peak resident memory shortly afterwards; then ends it.
//
//   talven-startup-probe [--settle MS] [--timeout MS] [--log FILE] TITLE PROGRAM [ARGS...]
//
// TITLE is the beginning of the window title looked for.
// Prints "<milliseconds> <peak kB> <first mapped> <first painted> <painted>"
// on success: the time until the window with the title is viewable, the peak
// memory, the times until the program's first window (a splash, or the same
// window) was viewable and until it was first drawn into (the X server's
// DAMAGE extension), and until the titled window was first drawn into; -1
// for a paint time where the server has no DAMAGE extension. Exit status: 0 measured,
// 1 the program failed to show the window in time or ended early, 2 usage or
// display problems.
//
// It listens for window events instead of polling the window list: starting
// one X client to ask costs tens of milliseconds on a virtual display, the
// same order as the start-up being measured.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
// sigaction() and kill() are POSIX: <csignal> need not declare them.
#include <signal.h>  // NOLINT(modernize-deprecated-headers)
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A signal handler can reach nothing but a global flag.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
volatile sig_atomic_t interrupted = 0;

void onSignal(int /*signal*/) { interrupted = 1; }

struct Options {
    long settleMs = 500;
    long timeoutMs = 30000;
    std::string log;
    std::string title;
    std::vector<char *> command;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: talven-startup-probe [--settle MS] [--timeout MS] [--log FILE] "
                 "TITLE PROGRAM [ARGS...]\n");
    std::exit(2);
}

long parseMs(const char *text)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0)
        usage();
    return value;
}

Options parseOptions(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--settle" && i + 1 < argc)
            options.settleMs = parseMs(argv[++i]);
        else if (arg == "--timeout" && i + 1 < argc)
            options.timeoutMs = parseMs(argv[++i]);
        else if (arg == "--log" && i + 1 < argc)
            options.log = argv[++i];
        else if (arg.rfind("--", 0) == 0)
            usage();
        else
            break;
    }
    if (argc - i < 2)
        usage();
    options.title = argv[i++];
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    options.command.push_back(nullptr);
    return options;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmName_ = atom("_NET_WM_NAME");
        netWmPid_ = atom("_NET_WM_PID");
        utf8String_ = atom("UTF8_STRING");
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage && damage->present) {
            own(xcb_damage_query_version_reply(
                connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
            damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        }
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    bool ok() const { return !xcb_connection_has_error(connection_); }
    int fd() const { return xcb_get_file_descriptor(connection_); }
    xcb_window_t root() const { return root_; }

    // Asks for the events of `window` that can make it viewable or rename
    // it, and waits until the server has taken the request, so that nothing
    // that follows is missed.
    void watch(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    xcb_generic_event_t *nextEvent() { return xcb_poll_for_event(connection_); }

    // Reports of drawing into `window` come as events of damageEvent().
    void watchDrawing(xcb_window_t window)
    {
        if (damageEvent_ != 0)
            xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    }
    int damageEvent() const { return damageEvent_; }

    bool viewable(xcb_window_t window)
    {
        auto attributes = own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr));
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    std::optional<uint32_t> pid(xcb_window_t window)
    {
        auto reply = property(window, netWmPid_, XCB_ATOM_CARDINAL);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return std::nullopt;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    }

    std::string title(xcb_window_t window)
    {
        auto reply = property(window, netWmName_, utf8String_);
        if (!reply || xcb_get_property_value_length(reply.get()) == 0)
            reply = property(window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
        if (!reply)
            return {};
        const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
        return std::string(data, xcb_get_property_value_length(reply.get()));
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto reply = own(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    Reply<xcb_get_property_reply_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        return own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1024), nullptr));
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t netWmPid_ = XCB_ATOM_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    int damageEvent_ = 0;
};

pid_t start(const Options &options)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!options.log.empty()) {
            const int fd = open(options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        execvp(options.command[0], options.command.data());
        std::fprintf(stderr, "cannot start %s: %s\n", options.command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

// Whether the program is still running; reaps it and tells how it ended if not.
bool running(pid_t pid, std::string &howItEnded)
{
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid)
        return true;
    if (WIFEXITED(status))
        howItEnded = "exited with status " + std::to_string(WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        howItEnded = std::string("was killed by signal ") + strsignal(WTERMSIG(status));
    else
        howItEnded = "ended";
    return false;
}

void stop(pid_t pid)
{
    if (kill(pid, SIGTERM) != 0)
        return;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (Clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The window of a DAMAGE report.
xcb_drawable_t damagedWindow(const xcb_generic_event_t *event)
{
    // xcb hands out every event as the generic type.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    return reinterpret_cast<const xcb_damage_notify_event_t *>(event)->drawable;
}

int fail(pid_t pid, const std::string &message)
{
    if (pid > 0)
        stop(pid);
    std::fprintf(stderr, "talven-startup-probe: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);
    const std::string &title = options.title;

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);

    Display display;
    if (!display.ok()) {
        std::fprintf(stderr, "talven-startup-probe: cannot open the display\n");
        return 2;
    }
    // New top-level windows are announced on the root; each one is then
    // watched itself, wherever the window manager puts it.
    display.watch(display.root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    const uint32_t windowEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;

    const auto started = Clock::now();
    const pid_t pid = start(options);
    if (pid < 0) {
        std::fprintf(stderr, "talven-startup-probe: fork: %s\n", std::strerror(errno));
        return 2;
    }
    const auto deadline = started + std::chrono::milliseconds(options.timeoutMs);

    std::vector<xcb_window_t> watched;
    auto ms = [&started](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - started).count();
    };
    // The program's first window to be viewable, and the titled one.
    xcb_window_t first = XCB_WINDOW_NONE;
    xcb_window_t main = XCB_WINDOW_NONE;
    double firstMappedMs = -1;
    double firstPaintedMs = -1;
    double mainPaintedMs = -1;
    auto ours = [&](xcb_window_t window) {
        const auto owner = display.pid(window);
        return !owner || *owner == static_cast<uint32_t>(pid);
    };
    auto shown = [&] {
        for (xcb_window_t window : watched) {
            if (!display.viewable(window) || !ours(window))
                continue;
            if (first == XCB_WINDOW_NONE) {
                first = window;
                firstMappedMs = ms(Clock::now());
            }
            if (display.title(window).rfind(title, 0) == 0) {
                main = window;
                return true;
            }
        }
        return false;
    };
    auto painted = [&](xcb_window_t window) {
        const double now = ms(Clock::now());
        if (window == first && firstPaintedMs < 0 && firstMappedMs >= 0)
            firstPaintedMs = now;
        if (window == main && mainPaintedMs < 0)
            mainPaintedMs = now;
    };

    std::string howItEnded;
    bool found = false;
    while (!found) {
        if (interrupted)
            return fail(pid, "interrupted");
        if (!running(pid, howItEnded))
            return fail(-1, options.command[0] + std::string(" ") + howItEnded
                                + " before a window titled \"" + options.title
                                + "...\" was viewable");
        const auto now = Clock::now();
        if (now >= deadline)
            return fail(pid, "no viewable window titled \"" + options.title + "...\" within "
                                 + std::to_string(options.timeoutMs) + " ms");

        // Wake up now and then to notice a program that ended without a window.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        pollfd events = {display.fd(), POLLIN, 0};
        poll(&events, 1, static_cast<int>(std::min<long>(left.count() + 1, 20)));

        bool changed = false;
        while (const Reply<xcb_generic_event_t> event = own(display.nextEvent())) {
            switch (event->response_type & ~0x80) {
            case XCB_CREATE_NOTIFY: {
                // xcb hands out every event as the generic type.
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                if (created->parent == display.root()) {
                    display.watch(created->window, windowEvents);
                    display.watchDrawing(created->window);
                    watched.push_back(created->window);
                }
                changed = true;
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
                const auto *destroyed = reinterpret_cast<xcb_destroy_notify_event_t *>(event.get());
                watched.erase(std::remove(watched.begin(), watched.end(), destroyed->window),
                              watched.end());
                break;
            }
            case XCB_MAP_NOTIFY:
            case XCB_REPARENT_NOTIFY:
            case XCB_PROPERTY_NOTIFY:
                changed = true;
                break;
            default:
                if (display.damageEvent() != 0
                    && (event->response_type & ~0x80) == display.damageEvent()) {
                    // A window drawn into before it is viewable is found first.
                    if (shown() || first != XCB_WINDOW_NONE)
                        painted(damagedWindow(event.get()));
                }
                break;
            }
        }
        if (!display.ok())
            return fail(pid, "lost the display");
        if (changed && shown())
            found = true;
    }
    const auto viewable = Clock::now();
    const double elapsedMs = std::chrono::duration<double, std::milli>(viewable - started).count();

    // Give the program the time to finish what follows its window's
    // appearance (first paint, closing a splash) before its peak is read;
    // the first drawing into its windows is noted meanwhile.
    const auto settled = viewable + std::chrono::milliseconds(options.settleMs);
    while (Clock::now() < settled) {
        if (interrupted)
            return fail(pid, "interrupted");
        if (!running(pid, howItEnded))
            return fail(-1, options.command[0] + std::string(" ") + howItEnded
                                + " while it was being measured");
        pollfd events = {display.fd(), POLLIN, 0};
        poll(&events, 1, 5);
        while (const Reply<xcb_generic_event_t> event = own(display.nextEvent())) {
            if (display.damageEvent() != 0
                && (event->response_type & ~0x80) == display.damageEvent()) {
                painted(damagedWindow(event.get()));
            }
        }
    }
    const long peakKb = peakResidentKb(pid);
    stop(pid);
    if (peakKb < 0)
        return fail(-1, "cannot read the peak memory of the program");

    std::printf("%.1f %ld %.1f %.1f %.1f\n", elapsedMs, peakKb, firstMappedMs, firstPaintedMs,
                mainPaintedMs);
    return 0;
}
