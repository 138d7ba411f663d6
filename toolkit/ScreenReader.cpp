// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/ScreenReader.h"

#ifdef LAB11_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef LAB11_DBUS
// Keeps a flag for a running screen reader and signals its changes. The first instance() call
// builds the object, which with LAB11_DBUS subscribes to the session bus and asks for the present
// value. The reply and later changes both end in setListens().
const QString BusService = QStringLiteral("org.a11y.Bus");
const QString BusPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString ScreenReaderEnabled = QStringLiteral("ScreenReaderEnabled");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
#endif

} // namespace

ScreenReader &ScreenReader::instance()
{
    static ScreenReader reader;
    return reader;
}

ScreenReader::ScreenReader()
{
    askTheDesktop();
}

bool ScreenReader::listens() const
{
#ifdef Q_OS_WIN
    BOOL on = FALSE;
    // Read afresh on each call, so a change of the Windows flag alone emits no listensChanged. If
    // the query fails, m_listens decides.
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0))
        return on || m_listens;
#endif
    return m_listens;
}

void ScreenReader::setListens(bool listens)
{
    // The reply and a change notice may bring the same value; listeners hear of it once.
    if (listens == m_listens)
        return;
    m_listens = listens;
    emit listensChanged(listens);
}

void ScreenReader::askTheDesktop()
{
#ifdef LAB11_DBUS
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    // Qt's D-Bus signals reach only slots named by their signature.
    session.connect(BusService, BusPath, Properties, QStringLiteral("PropertiesChanged"), this,
        SLOT(statusChanged(QString, QVariantMap, QStringList)));
    // Asked only after subscribing, so a change between the two steps is not missed.
    QDBusMessage get = QDBusMessage::createMethodCall(BusService, BusPath, Properties, QStringLiteral("Get"));
    get << StatusInterface << ScreenReaderEnabled;
    // Asked without waiting: the start does not wait for the bus.
    auto *watcher = new QDBusPendingCallWatcher(session.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // An error reply, as when the service is absent, leaves the flag as it was.
        if (reply.isValid())
            setListens(reply.value().variant().toBool());
        call->deleteLater();
    });
#endif
}

void ScreenReader::statusChanged(const QString &interfaceName, const QVariantMap &changed, const QStringList &)
{
#ifdef LAB11_DBUS
    // The notice names one interface and may carry other properties, so both are checked before
    // the flag is touched.
    if (interfaceName == StatusInterface && changed.contains(ScreenReaderEnabled))
        setListens(changed.value(ScreenReaderEnabled).toBool());
#else
    Q_UNUSED(interfaceName);
    Q_UNUSED(changed);
#endif
}
