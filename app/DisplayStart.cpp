// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayStart.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <utility>

void useDevicePixels()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

void useFreeTypeText()
{
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

namespace {

QList<std::pair<QtMsgType, QString>> heldBack;

QString whatIsWrong()
{
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb" && platform != "wayland")
        return QStringLiteral("cannot open the display of platform %1").arg(QString::fromLocal8Bit(platform));
    if (x11.isEmpty() && wayland.isEmpty())
        return QStringLiteral("no display to show the window on: DISPLAY is not set");
    if (!x11.isEmpty())
        return QStringLiteral("cannot connect to the display %1: no X server answers there")
            .arg(QString::fromLocal8Bit(x11));
    return QStringLiteral("cannot connect to the Wayland display %1").arg(QString::fromLocal8Bit(wayland));
}

void holdBackOrEnd(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    std::fprintf(stderr, "lab11: %s\n", qPrintable(whatIsWrong()));
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

NoDisplayIsOneLine::NoDisplayIsOneLine()
    : m_previous(qInstallMessageHandler(holdBackOrEnd))
{ }

NoDisplayIsOneLine::~NoDisplayIsOneLine()
{
    qInstallMessageHandler(m_previous);
    const QMessageLogContext noContext;
    for (const auto &[type, message] : std::as_const(heldBack)) {
        if (m_previous)
            m_previous(type, noContext, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    heldBack.clear();
}
