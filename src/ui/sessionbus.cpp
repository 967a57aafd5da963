#include "ui/sessionbus.h"

#ifdef TALVEN_HAVE_DBUS
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QThread>

#include <future>
#endif

namespace talven {

#ifdef TALVEN_HAVE_DBUS
namespace {

// Whether connecting on a thread of its own is safe while the main thread
// is at work. Given the session bus's address, D-Bus connects to it without
// more ado. Without one it forks a child process to look for a bus, and
// that child allocates memory before it runs its program. The C library's
// allocator is ready for that in a child forked while other threads are
// allocating; AddressSanitizer's (in GCC 12's runtime) is not: the child
// can wait forever for a lock that another thread held at the fork, and the
// program waits for the child. Sanitized builds leave that fork to Qt, which
// makes it while the main thread waits.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool allocatorForkSafe = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool allocatorForkSafe = false;
#else
constexpr bool allocatorForkSafe = true;
#endif
#else
constexpr bool allocatorForkSafe = true;
#endif

bool connectingAheadSafe()
{
    if (allocatorForkSafe)
        return true;
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return !address.isEmpty() && !address.contains("autolaunch:");
}

std::future<void> &connecting()
{
    static std::future<void> connection;
    return connection;
}

void waitForConnection()
{
    if (connecting().valid())
        connecting().get();
}

}  // namespace
#endif

void connectSessionBusAhead()
{
#ifdef TALVEN_HAVE_DBUS
    if (connecting().valid() || !connectingAheadSafe())
        return;
    // Qt takes the first thread that asks for its thread data for the main
    // thread: this one asks before the connecting one.
    QThread::currentThread();
    connecting() = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    qAddPostRoutine(waitForConnection);
#endif
}

}  // namespace talven
