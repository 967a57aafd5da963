// Records the life of the top-level windows of an X display, one line per
// event, until it is ended by a signal:
//
//   window_log
//
// Start it before the program to watch and wait for its "ready" line. Every
// line begins with the milliseconds since the watcher started; window ids
// are hexadecimal:
//
//   <ms> ready
//   <ms> map <id> pid=<pid> override=<0|1> size=<w>x<h> state=<atoms> title="<caption>"
//   <ms> title <id> "<caption>"
//   <ms> state <id> <atoms>
//   <ms> damage <id> <x>,<y> <w>x<h>
//   <ms> unmap <id>
//   <ms> destroy <id>
//
// The caption is _NET_WM_NAME, or WM_NAME when that is empty or missing;
// <atoms> are the names in _NET_WM_STATE joined by commas, "-" for none;
// pid is _NET_WM_PID, 0 when the window has none (the window manager's
// frames). Captions and states are reported as they change once a window has
// been mapped; map, unmap and destroy come in the order the server made them.
// A damage line tells that the program drew into its window (the X server's
// DAMAGE extension): the rectangle it changed, in the window's coordinates.
//
// A window is watched from its creation as a child of the root, and stays
// watched when the window manager reparents it into a frame. A window that
// lives only a few milliseconds (a splash) is caught all the same: the
// watcher asks for its events with the server grabbed, so no map can slip in
// between.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
// sigaction() is POSIX: <csignal> need not declare it.
#include <signal.h>  // NOLINT(modernize-deprecated-headers)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// A signal handler can reach nothing but a global flag.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
volatile sig_atomic_t interrupted = 0;

void onSignal(int /*signal*/) { interrupted = 1; }

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

// What the log tells about one window, kept up to date from its events.
struct Window {
    uint32_t pid = 0;
    bool overrideRedirect = false;
    int width = 0;
    int height = 0;
    std::string title;
    std::string state = "-";
    bool everMapped = false;
};

std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + '"';
}

class Watcher {
public:
    Watcher() : connection_(xcb_connect(nullptr, nullptr)), started_(Clock::now())
    {
        if (xcb_connection_has_error(connection_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        netWmName_ = atom("_NET_WM_NAME");
        netWmPid_ = atom("_NET_WM_PID");
        netWmState_ = atom("_NET_WM_STATE");
        utf8String_ = atom("UTF8_STRING");
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage && damage->present) {
            own(xcb_damage_query_version_reply(
                connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
            damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        }
    }
    ~Watcher() { xcb_disconnect(connection_); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    bool ok() const { return xcb_connection_has_error(connection_) == 0; }
    bool seesDrawing() const { return damageEvent_ != 0; }

    // New top-level windows are announced on the root.
    void start()
    {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        roundTrip();
        log("ready");
    }

    // Handles the events that have come in; false when the display is lost.
    bool run(int timeoutMs)
    {
        pollfd events = {xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&events, 1, timeoutMs);
        while (const Reply<xcb_generic_event_t> event = own(xcb_poll_for_event(connection_)))
            handle(event.get());
        return ok();
    }

private:
    void handle(xcb_generic_event_t *event)
    {
        // xcb hands out every event as the generic type.
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
        const int type = event->response_type & ~0x80;
        if (damageEvent_ != 0 && type == damageEvent_) {
            const auto *damaged = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            char area[64];
            std::snprintf(area, sizeof area, "%d,%d %dx%d", damaged->area.x, damaged->area.y,
                          damaged->area.width, damaged->area.height);
            report("damage", damaged->drawable, area);
            return;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == root_)
                track(created->window, created->override_redirect != 0);
            break;
        }
        case XCB_MAP_NOTIFY: {
            // Only the copy the window itself receives: a child of the root
            // is reported to the root as well.
            const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (mapped->event == mapped->window)
                mapNow(mapped->window);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *unmapped = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (unmapped->event == unmapped->window)
                report("unmap", unmapped->window);
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *destroyed = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            if (destroyed->event == destroyed->window) {
                report("destroy", destroyed->window);
                windows_.erase(destroyed->window);
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(event);
            const auto found = windows_.find(configured->window);
            if (configured->event == configured->window && found != windows_.end()) {
                found->second.width = configured->width;
                found->second.height = configured->height;
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY:
            propertyChanged(*reinterpret_cast<xcb_property_notify_event_t *>(event));
            break;
        default:
            break;
        }
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    }

    // Asks for the events of a new window and reads what it has so far, with
    // the server grabbed: whatever happens to the window afterwards arrives
    // as an event, and a map before is seen in its attributes.
    void track(xcb_window_t id, bool overrideRedirect)
    {
        xcb_grab_server(connection_);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &mask);
        if (damageEvent_ != 0 && !overrideRedirect) {
            // Every rectangle the program draws into, as it draws it. The
            // damage object goes with the window.
            xcb_damage_create(connection_, xcb_generate_id(connection_), id,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        }
        auto attributes = own(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, id), nullptr));
        auto geometry =
            own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, id), nullptr));
        Window window;
        window.overrideRedirect = overrideRedirect;
        if (geometry) {
            window.width = geometry->width;
            window.height = geometry->height;
        }
        window.pid = pid(id);
        window.title = title(id);
        window.state = state(id);
        xcb_ungrab_server(connection_);
        xcb_flush(connection_);
        if (!attributes)
            return;  // gone already
        windows_[id] = window;
        if (attributes->map_state != XCB_MAP_STATE_UNMAPPED)
            mapNow(id);
    }

    void mapNow(xcb_window_t id)
    {
        const auto found = windows_.find(id);
        if (found == windows_.end())
            return;
        Window &window = found->second;
        window.everMapped = true;
        char line[160];
        std::snprintf(line, sizeof line, "map 0x%x pid=%u override=%d size=%dx%d state=", id,
                      window.pid, window.overrideRedirect ? 1 : 0, window.width, window.height);
        log(line + window.state + " title=" + quoted(window.title));
    }

    void report(const char *what, xcb_window_t id, const std::string &detail = std::string())
    {
        const auto found = windows_.find(id);
        if (found == windows_.end() || !found->second.everMapped)
            return;
        char line[64];
        std::snprintf(line, sizeof line, "%s 0x%x", what, id);
        log(detail.empty() ? std::string(line) : line + (" " + detail));
    }

    void propertyChanged(const xcb_property_notify_event_t &event)
    {
        const auto found = windows_.find(event.window);
        if (found == windows_.end())
            return;
        Window &window = found->second;
        if (event.atom == netWmName_ || event.atom == XCB_ATOM_WM_NAME) {
            const std::string now = title(event.window);
            if (now != window.title) {
                window.title = now;
                report("title", event.window, quoted(now));
            }
        } else if (event.atom == netWmState_) {
            const std::string now = state(event.window);
            if (now != window.state) {
                window.state = now;
                report("state", event.window, now);
            }
        } else if (event.atom == netWmPid_) {
            window.pid = pid(event.window);
        }
    }

    uint32_t pid(xcb_window_t id)
    {
        auto reply = property(id, netWmPid_, XCB_ATOM_CARDINAL);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return 0;
        return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    }

    std::string title(xcb_window_t id)
    {
        auto reply = property(id, netWmName_, utf8String_);
        if (!reply || xcb_get_property_value_length(reply.get()) == 0)
            reply = property(id, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
        if (!reply)
            return {};
        const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
        return std::string(data, xcb_get_property_value_length(reply.get()));
    }

    std::string state(xcb_window_t id)
    {
        auto reply = property(id, netWmState_, XCB_ATOM_ATOM);
        if (!reply || reply->format != 32)
            return "-";
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        std::string names;
        for (int i = 0; i < count; ++i)
            names += (i == 0 ? "" : ",") + atomName(atoms[i]);
        return names.empty() ? "-" : names;
    }

    std::string atomName(xcb_atom_t atom)
    {
        const auto known = atomNames_.find(atom);
        if (known != atomNames_.end())
            return known->second;
        auto reply = own(
            xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
        std::string name = reply ? std::string(xcb_get_atom_name_name(reply.get()),
                                               xcb_get_atom_name_name_length(reply.get()))
                                 : "atom" + std::to_string(atom);
        atomNames_[atom] = name;
        return name;
    }

    xcb_atom_t atom(const char *name)
    {
        auto reply = own(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    Reply<xcb_get_property_reply_t> property(xcb_window_t id, xcb_atom_t name, xcb_atom_t type)
    {
        return own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, id, name, type, 0, 1024), nullptr));
    }

    void roundTrip()
    {
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void log(const std::string &line) const
    {
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
        std::printf("%.1f %s\n", ms, line.c_str());
        std::fflush(stdout);
    }

    xcb_connection_t *connection_ = nullptr;
    Clock::time_point started_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
    xcb_atom_t netWmPid_ = XCB_ATOM_NONE;
    xcb_atom_t netWmState_ = XCB_ATOM_NONE;
    xcb_atom_t utf8String_ = XCB_ATOM_NONE;
    int damageEvent_ = 0;  // the event code of DAMAGE's notify, 0 without the extension
    std::map<xcb_window_t, Window> windows_;
    std::map<xcb_atom_t, std::string> atomNames_;
};

}  // namespace

int main(int argc, char ** /*argv*/)
{
    if (argc != 1) {
        std::fprintf(stderr, "usage: window_log\n");
        return 2;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);

    Watcher watcher;
    if (!watcher.ok()) {
        std::fprintf(stderr, "window_log: cannot open the display\n");
        return 2;
    }
    if (!watcher.seesDrawing()) {
        std::fprintf(stderr, "window_log: the display has no DAMAGE extension\n");
        return 2;
    }
    watcher.start();
    while (interrupted == 0) {
        if (!watcher.run(100)) {
            std::fprintf(stderr, "window_log: lost the display\n");
            return 1;
        }
    }
    return 0;
}
