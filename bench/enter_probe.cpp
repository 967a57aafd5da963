// Presses Return in a window through the X server's XTEST extension and
// measures how long it takes until the window is first drawn into after it
// (the server's DAMAGE extension).
//
//   talven-enter-probe [--quiet MS] [--timeout MS] WINDOW
//
// WINDOW is the X window id (decimal or 0x hexadecimal) of the program's
// top-level window, which must have the keyboard focus. Before the press the
// probe waits until the window has not been drawn into for the quiet time
// (80 ms unless given), so that the echo of what was typed before is not
// taken for the answer to the press; after the first drawing it waits for
// the same quiet again, so that the program has finished before anything
// else is measured. Prints the time from the press to the first drawing in
// milliseconds. Exit status: 0 measured, 1 no drawing within the timeout
// (5000 ms unless given), 2 usage or display problems.
//
// The press is sent at once after the server has taken every earlier
// request, and the time runs from just before it is sent: the X server's
// round trip is part of what a learner waits for, in the drill as in the
// program it is compared with.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    long quietMs = 80;
    long timeoutMs = 5000;
    xcb_window_t window = XCB_WINDOW_NONE;
};

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: talven-enter-probe [--quiet MS] [--timeout MS] WINDOW\n");
    std::exit(2);
}

long parseNumber(const char *text, int base)
{
    char *end = nullptr;
    const long value = std::strtol(text, &end, base);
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
        if (arg == "--quiet" && i + 1 < argc)
            options.quietMs = parseNumber(argv[++i], 10);
        else if (arg == "--timeout" && i + 1 < argc)
            options.timeoutMs = parseNumber(argv[++i], 10);
        else if (arg.rfind("--", 0) == 0)
            usage();
        else
            break;
    }
    if (argc - i != 1)
        usage();
    // Base 0 reads xdotool's decimal ids and xwininfo's hexadecimal ones.
    options.window = static_cast<xcb_window_t>(parseNumber(argv[i], 0));
    return options;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

[[noreturn]] void fail(int status, const char *message)
{
    std::fprintf(stderr, "talven-enter-probe: %s\n", message);
    std::exit(status);
}

// The key code that gives the Return keysym without modifiers.
xcb_keycode_t returnKeycode(xcb_connection_t *connection)
{
    constexpr xcb_keysym_t returnKeysym = 0xff0d;  // XK_Return
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = own(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr));
    if (!mapping)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const std::ptrdiff_t perCode = mapping->keysyms_per_keycode;
    for (std::ptrdiff_t code = 0; code < count; ++code) {
        if (keysyms[code * perCode] == returnKeysym)
            return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    }
    return 0;
}

class Probe {
public:
    Probe(xcb_connection_t *connection, xcb_window_t window)
        : connection_(connection), window_(window)
    {
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail(2, "the display has no DAMAGE extension");
        const xcb_query_extension_reply_t *test = xcb_get_extension_data(connection_, &xcb_test_id);
        if (!test || !test->present)
            fail(2, "the display has no XTEST extension");
        own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                           nullptr));
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        damage_ = xcb_generate_id(connection_);
        // One report each time the damage goes from none to some: each is
        // taken back (subtracted) once it is seen, so that the next drawing
        // is reported again.
        const xcb_void_cookie_t created = xcb_damage_create_checked(
            connection_, damage_, window_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        if (own(xcb_request_check(connection_, created)))
            fail(2, "not a window");
    }

    // Waits until the window has not been drawn into for `quiet`, or
    // until `limit`; false when the limit came first.
    bool waitForQuiet(std::chrono::milliseconds quiet, Clock::time_point limit)
    {
        auto calmSince = Clock::now();
        while (Clock::now() - calmSince < quiet) {
            if (Clock::now() >= limit)
                return false;
            if (waitForDrawing(std::min(calmSince + quiet, limit)))
                calmSince = Clock::now();
        }
        return true;
    }

    // Presses and releases `keycode`; the time from the press to the first
    // drawing into the window, or a negative time when none came before `limit`.
    double press(xcb_keycode_t keycode, Clock::time_point limit)
    {
        // No damage left over from before, and every request taken.
        xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
        own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (const Reply<xcb_generic_event_t> event = own(xcb_poll_for_event(connection_))) {
        }
        const auto pressed = Clock::now();
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(connection_);
        const bool drawn = waitForDrawing(limit);
        const auto drawnAt = Clock::now();
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(connection_);
        if (!drawn)
            return -1;
        return std::chrono::duration<double, std::milli>(drawnAt - pressed).count();
    }

private:
    // Waits for the next report of drawing into the window, until `until`;
    // whether one came. The report is taken back at once.
    bool waitForDrawing(Clock::time_point until)
    {
        for (;;) {
            while (const Reply<xcb_generic_event_t> event = own(xcb_poll_for_event(connection_))) {
                if ((event->response_type & ~0x80) == damageEvent_) {
                    xcb_damage_subtract(connection_, damage_, XCB_NONE, XCB_NONE);
                    xcb_flush(connection_);
                    return true;
                }
            }
            if (xcb_connection_has_error(connection_))
                fail(2, "lost the display");
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(until - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd events = {xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&events, 1, static_cast<int>(left.count() / 1000 + 1));
        }
    }

    xcb_connection_t *connection_;
    xcb_window_t window_;
    xcb_damage_damage_t damage_ = 0;
    int damageEvent_ = 0;
};

}  // namespace

int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        fail(2, "cannot open the display");
    const xcb_keycode_t keycode = returnKeycode(connection);
    if (keycode == 0)
        fail(2, "no key gives Return");

    Probe probe(connection, options.window);
    const auto quiet = std::chrono::milliseconds(options.quietMs);
    const auto timeout = std::chrono::milliseconds(options.timeoutMs);
    if (!probe.waitForQuiet(quiet, Clock::now() + timeout))
        fail(1, "the window did not stop being drawn into");
    const double ms = probe.press(keycode, Clock::now() + timeout);
    if (ms < 0)
        fail(1, "the window was not drawn into after Return");
    // Until the program has finished what the press started.
    probe.waitForQuiet(quiet, Clock::now() + timeout);
    xcb_disconnect(connection);
    std::printf("%.3f\n", ms);
    return 0;
}
