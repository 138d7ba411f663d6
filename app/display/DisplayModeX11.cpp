// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayModeBackends.h"

// Xlib defines macros such as None, Bool and Status: it comes after Qt.
#include "app/display/X11Layout.h"

#include <optional>

namespace {

// XRandR on the X display in DISPLAY. The layout of the outputs is read when
// the backend is made, before any request; a request for the primary size
// found then puts that whole layout back: the same output as primary, the
// same mode at the same refresh rate, every output in its place.
class DisplayModeX11 final : public DisplayMode
{
public:
    explicit DisplayModeX11(Display *display)
        : m_display(display)
        , m_found(x11layout::read(display))
    { }

    ~DisplayModeX11() override { XCloseDisplay(m_display); }

    DisplayModeX11(const DisplayModeX11 &) = delete;
    DisplayModeX11 &operator=(const DisplayModeX11 &) = delete;

    QSize primarySize() const override { return primaryArea().size(); }

    // The root window's size asked of the server now: Qt hears of a RandR
    // change only later, through an event.
    QSize desktopSize() const override { return rootArea().size(); }

    QRect primaryArea() const override
    {
        if (const auto now = x11layout::read(m_display)) {
            const x11layout::Crtc &primary = *now->crtc(now->primaryCrtc);
            return QRect(primary.x, primary.y, int(primary.width), int(primary.height));
        }
        return rootArea();
    }

    void request(quint16 width, quint16 height) override
    {
        if (m_found && QSize(width, height) == foundPrimarySize()) {
            x11layout::apply(m_display, *m_found);
            return;
        }
        const auto now = x11layout::read(m_display);
        if (!now)
            return;
        if (const auto wanted = x11layout::withPrimaryMode(m_display, *now, width, height))
            x11layout::apply(m_display, *wanted);
    }

private:
    QSize foundPrimarySize() const
    {
        const x11layout::Crtc &primary = *m_found->crtc(m_found->primaryCrtc);
        return QSize(int(primary.width), int(primary.height));
    }

    QRect rootArea() const
    {
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (!XGetGeometry(m_display, DefaultRootWindow(m_display), &root, &x, &y, &width, &height, &border, &depth))
            return QRect();
        return QRect(0, 0, int(width), int(height));
    }

    Display *m_display;
    std::optional<x11layout::Layout> m_found;
};

} // namespace

std::unique_ptr<DisplayMode> createX11DisplayMode()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    return std::make_unique<DisplayModeX11>(display);
}
