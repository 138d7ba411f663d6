// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/display/DisplayMode.h"

#include <QList>
#include <QSize>

#include <memory>

// Stands in for the display: remembers every request and pretends each one
// succeeded, so the desktop takes the requested size.
class RecordingDisplay : public DisplayMode
{
public:
    struct Log
    {
        QList<QSize> requests;
    };

    RecordingDisplay(QSize screen, std::shared_ptr<Log> log)
        : m_screen(screen)
        , m_log(std::move(log))
    { }

    QSize primarySize() const override { return m_screen; }
    void request(quint16 width, quint16 height) override
    {
        m_log->requests.append(QSize(width, height));
        m_screen = QSize(width, height);
    }

private:
    QSize m_screen;
    std::shared_ptr<Log> m_log;
};
