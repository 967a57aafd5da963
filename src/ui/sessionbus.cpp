#include "ui/sessionbus.h"

#ifdef TALVEN_HAVE_DBUS
#include <QCoreApplication>
#include <QDBusConnection>
#include <QThread>

#include <future>
#endif

namespace talven {

#ifdef TALVEN_HAVE_DBUS
namespace {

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
    if (connecting().valid())
        return;
    // Qt takes the first thread that asks for its thread data for the main
    // thread: this one asks before the connecting one.
    QThread::currentThread();
    connecting() = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    qAddPostRoutine(waitForConnection);
#endif
}

}  // namespace talven
