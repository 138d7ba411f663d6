// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayModeBackends.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// For platforms without a display mode to change (Wayland, offscreen):
// a request is accepted and nothing happens.
class DisplayModeNull final : public DisplayMode
{
public:
    QSize primarySize() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize(0, 0);
    }

    QRect primaryArea() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    }

    QRect workArea() const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }

    void request(quint16, quint16) override { }
};

} // namespace

std::unique_ptr<DisplayMode> createNullDisplayMode()
{
    return std::make_unique<DisplayModeNull>();
}
