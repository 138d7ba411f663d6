// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Whether the pupil's screen reader is switched on, as the desktop says it:
// on Linux the ScreenReaderEnabled flag of the accessibility bus, which a
// desktop sets while its screen reader runs (GNOME and MATE from their
// screen-reader-enabled setting); on Windows the system's screen-reader flag.
// Without either it is off.
class ScreenReader : public QObject
{
    Q_OBJECT

public:
    static ScreenReader &instance();

    bool listens() const;
    // What the desktop says; the window tests say it themselves.
    void setListens(bool listens);

signals:
    void listensChanged(bool listens);

private:
    ScreenReader();
    void askTheDesktop();
    // The accessibility bus tells its flag's changes as D-Bus property changes.
    Q_SLOT void statusChanged(const QString &interfaceName, const QVariantMap &changed, const QStringList &invalidated);

    bool m_listens = false;
};
