// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayModeBackends.h"
#include "app/display/QtX11Display.h"

// Xlib defines macros such as None, Bool and Status: it comes after Qt.
#include "app/display/DisplayRecord.h"
#include "app/display/X11Layout.h"

#include <X11/Xatom.h>

#include <optional>

namespace {

// XRandR on the X display that Qt shows the window on, through Qt's own
// connection. The layout of the outputs is read when the backend is made,
// before any request. A switch first leaves what it finds and what it sets
// with the server (displayrecord); a request for the primary size found
// undoes the switch as far as the teacher has not changed the display since,
// and removes the record.
class DisplayModeX11 final : public DisplayMode
{
public:
    explicit DisplayModeX11(Display *display)
        : m_display(display)
        , m_found(x11layout::read(display))
    { }

    QSize primarySize() const override { return primaryArea().size(); }

    QRect primaryArea() const override
    {
        if (const auto now = x11layout::read(m_display)) {
            const x11layout::Crtc &primary = *now->crtc(now->primaryCrtc);
            return QRect(primary.x, primary.y, int(primary.width), int(primary.height));
        }
        return rootArea();
    }

    // The desktop's work area (_NET_WORKAREA of the current desktop, without
    // the panels and docks) on the primary display.
    QRect workArea() const override
    {
        const QRect primary = primaryArea();
        const QRect work = desktopWorkArea();
        return work.isValid() && work.intersects(primary) ? work & primary : primary;
    }

    void request(quint16 width, quint16 height) override
    {
        if (m_found && QSize(width, height) == foundPrimarySize()) {
            if (m_set) {
                x11layout::putBack(m_display, *m_found, *m_set);
                displayrecord::remove(m_display);
                m_set.reset();
            }
            return;
        }
        const auto now = x11layout::read(m_display);
        if (!now || !m_found)
            return;
        if (const auto wanted = x11layout::withPrimaryMode(m_display, *now, width, height)) {
            displayrecord::write(m_display, {displayrecord::ownMark(), *m_found, *wanted});
            m_set = wanted;
            x11layout::apply(m_display, *wanted);
        }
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

    long rootCardinals(const char *name, long index, long count, long *out) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        long got = 0;
        if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, name, False), index,
                count, False, XA_CARDINAL, &type, &format, &items, &remaining, &data)
                == Success
            && data && type == XA_CARDINAL && format == 32) {
            got = long(items);
            for (long i = 0; i < got; ++i)
                out[i] = reinterpret_cast<const long *>(data)[i];
        }
        if (data)
            XFree(data);
        return got;
    }

    QRect desktopWorkArea() const
    {
        long desktop = 0;
        if (rootCardinals("_NET_CURRENT_DESKTOP", 0, 1, &desktop) != 1)
            desktop = 0;
        long area[4] = {};
        if (rootCardinals("_NET_WORKAREA", desktop * 4, 4, area) != 4)
            return QRect();
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }

    Display *m_display;
    std::optional<x11layout::Layout> m_found;
    std::optional<x11layout::Layout> m_set;
};

} // namespace

std::unique_ptr<DisplayMode> createX11DisplayMode()
{
    Display *display = qtX11Display();
    if (!display)
        return nullptr;
    return std::make_unique<DisplayModeX11>(display);
}
