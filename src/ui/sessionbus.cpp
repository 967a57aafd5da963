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

// Whether D-Bus is given the session bus's address. Without one it starts
// a bus of its own, from a child process that it forks: a fork while the
// main thread is at work can leave the child holding a lock that the main
// thread held at that moment, and hang before it runs its program, with the
// program waiting for it. That fork is left to Qt, which makes it while the
// main thread waits.
bool sessionBusGiven()
{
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
    if (connecting().valid() || !sessionBusGiven())
        return;
    // Qt takes the first thread that asks for its thread data for the main
    // thread: this one asks before the connecting one.
    QThread::currentThread();
    connecting() = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    qAddPostRoutine(waitForConnection);
#endif
}

}  // namespace talven
