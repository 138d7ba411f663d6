// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayModeBackends.h"

// Xlib defines macros such as None, Bool and Status: it comes after Qt.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

struct FreeResources
{
    void operator()(XRRScreenResources *p) const { XRRFreeScreenResources(p); }
};
struct FreeOutput
{
    void operator()(XRROutputInfo *p) const { XRRFreeOutputInfo(p); }
};
struct FreeCrtc
{
    void operator()(XRRCrtcInfo *p) const { XRRFreeCrtcInfo(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutput>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtc>;

// Xlib's default error handler ends the process. While a request is under
// way, a refusal of the server (a mode it will not take, a size out of range)
// is dropped instead: the outcome of a request is not looked at.
int dropXError(Display *, XErrorEvent *)
{
    return 0;
}

class XErrorsDropped
{
public:
    explicit XErrorsDropped(Display *display)
        : m_display(display)
    {
        XSync(m_display, False);
        m_previous = XSetErrorHandler(dropXError);
    }
    ~XErrorsDropped()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    XErrorsDropped(const XErrorsDropped &) = delete;
    XErrorsDropped &operator=(const XErrorsDropped &) = delete;

private:
    Display *m_display;
    int (*m_previous)(Display *, XErrorEvent *) = nullptr;
};

bool turnedSideways(Rotation rotation)
{
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

// The output that counts as the primary display, with the CRTC that drives it.
struct Primary
{
    RROutput output = 0;
    OutputInfo outputInfo;
    RRCrtc crtc = 0;
    CrtcInfo crtcInfo;
};

// Widths and heights here are what the pupil sees: a mode on a CRTC turned by
// 90 or 270 degrees covers its height x width.
QSize footprint(const XRRModeInfo &mode, Rotation rotation)
{
    return turnedSideways(rotation) ? QSize(int(mode.height), int(mode.width))
                                    : QSize(int(mode.width), int(mode.height));
}

double refreshRate(const XRRModeInfo &mode)
{
    const double dots = double(mode.hTotal) * double(mode.vTotal);
    return dots > 0 ? double(mode.dotClock) / dots : 0.0;
}

const XRRModeInfo *findMode(const XRRScreenResources &resources, RRMode id)
{
    for (int i = 0; i < resources.nmode; ++i) {
        if (resources.modes[i].id == id)
            return &resources.modes[i];
    }
    return nullptr;
}

class DisplayModeX11 final : public DisplayMode
{
public:
    explicit DisplayModeX11(Display *display)
        : m_display(display)
        , m_root(DefaultRootWindow(display))
    {
        int eventBase = 0;
        int errorBase = 0;
        if (XRRQueryExtension(m_display, &eventBase, &errorBase)) {
            int major = 0;
            int minor = 0;
            if (XRRQueryVersion(m_display, &major, &minor) && major == 1)
                m_randrMinor = minor;
        }
    }

    ~DisplayModeX11() override { XCloseDisplay(m_display); }

    DisplayModeX11(const DisplayModeX11 &) = delete;
    DisplayModeX11 &operator=(const DisplayModeX11 &) = delete;

    QSize primarySize() const override
    {
        if (m_randrMinor >= 2) {
            // Cached resources are enough here: no mode list is needed.
            Resources resources(m_randrMinor >= 3 ? XRRGetScreenResourcesCurrent(m_display, m_root)
                                                  : XRRGetScreenResources(m_display, m_root));
            if (resources) {
                if (const auto primary = findPrimary(*resources))
                    return QSize(int(primary->crtcInfo->width), int(primary->crtcInfo->height));
            }
        }
        return rootSize();
    }

    // The root window's size asked of the server now: Qt hears of a RandR
    // change only later, through an event.
    QSize desktopSize() const override { return rootSize(); }

    void request(quint16 width, quint16 height) override
    {
        if (m_randrMinor < 2)
            return;
        const XErrorsDropped dropped(m_display);
        // The full query lets the server look at its outputs again, so the
        // mode list is fresh.
        const Resources resources(XRRGetScreenResources(m_display, m_root));
        if (!resources)
            return;
        const auto primary = findPrimary(*resources);
        if (!primary)
            return;
        const XRRCrtcInfo &crtc = *primary->crtcInfo;
        const QSize wanted(width, height);
        const RRMode mode = bestMode(*resources, *primary->outputInfo, crtc, wanted);
        if (mode == 0)
            return;

        // The screen must hold every lit CRTC: the bounding box of all of
        // them, the primary one with its new size.
        QSize needed(0, 0);
        for (int i = 0; i < resources->ncrtc; ++i) {
            const RRCrtc id = resources->crtcs[i];
            QSize size;
            int x = 0;
            int y = 0;
            if (id == primary->crtc) {
                size = wanted;
                x = crtc.x;
                y = crtc.y;
            } else {
                const CrtcInfo other(XRRGetCrtcInfo(m_display, resources.get(), id));
                if (!other || other->mode == 0)
                    continue;
                size = QSize(int(other->width), int(other->height));
                x = other->x;
                y = other->y;
            }
            needed = needed.expandedTo(QSize(x + size.width(), y + size.height()));
        }
        int minWidth = 0;
        int minHeight = 0;
        int maxWidth = 0;
        int maxHeight = 0;
        if (!XRRGetScreenSizeRange(m_display, m_root, &minWidth, &minHeight, &maxWidth, &maxHeight))
            return;
        needed = needed.expandedTo(QSize(minWidth, minHeight));
        if (needed.width() > maxWidth || needed.height() > maxHeight)
            return;

        // A CRTC may not reach beyond the screen: grow the screen before a
        // larger mode is set, shrink it only once a smaller one is.
        const QSize current = rootSize();
        const QSize grown = current.expandedTo(needed);
        if (grown != current)
            setScreenSize(grown);
        XRRSetCrtcConfig(m_display, resources.get(), primary->crtc, CurrentTime, crtc.x, crtc.y, mode, crtc.rotation,
            crtc.outputs, crtc.noutput);
        if (needed != grown)
            setScreenSize(needed);
        XSync(m_display, False);
    }

private:
    QSize rootSize() const
    {
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (!XGetGeometry(m_display, m_root, &root, &x, &y, &width, &height, &border, &depth))
            return QSize(0, 0);
        return QSize(int(width), int(height));
    }

    // The primary output if it is lit, otherwise the first connected output
    // that has a CRTC with a mode.
    std::optional<Primary> findPrimary(XRRScreenResources &resources) const
    {
        const auto lit = [&](RROutput output) -> std::optional<Primary> {
            OutputInfo info(XRRGetOutputInfo(m_display, &resources, output));
            if (!info || info->connection != RR_Connected || info->crtc == 0)
                return std::nullopt;
            CrtcInfo crtc(XRRGetCrtcInfo(m_display, &resources, info->crtc));
            if (!crtc || crtc->mode == 0)
                return std::nullopt;
            Primary primary;
            primary.output = output;
            primary.crtc = info->crtc;
            primary.outputInfo = std::move(info);
            primary.crtcInfo = std::move(crtc);
            return primary;
        };
        if (m_randrMinor >= 3) {
            const RROutput output = XRRGetOutputPrimary(m_display, m_root);
            if (output != 0) {
                if (auto primary = lit(output))
                    return primary;
            }
        }
        for (int i = 0; i < resources.noutput; ++i) {
            if (auto primary = lit(resources.outputs[i]))
                return primary;
        }
        return std::nullopt;
    }

    // Of the output's modes that cover exactly the wanted size: progressive
    // before interlaced, then the refresh rate nearest to the one running
    // now, then the output's preferred modes.
    static RRMode bestMode(
        const XRRScreenResources &resources, const XRROutputInfo &output, const XRRCrtcInfo &crtc, QSize wanted)
    {
        const XRRModeInfo *running = findMode(resources, crtc.mode);
        const double runningRate = running ? refreshRate(*running) : 60.0;
        struct Rank
        {
            bool progressive;
            double distance;
            bool preferred;
        };
        const auto outranks = [](const Rank &a, const Rank &b) {
            if (a.progressive != b.progressive)
                return a.progressive;
            if (a.distance != b.distance)
                return a.distance < b.distance;
            return a.preferred && !b.preferred;
        };
        RRMode best = 0;
        Rank bestRank {};
        for (int i = 0; i < output.nmode; ++i) {
            const XRRModeInfo *mode = findMode(resources, output.modes[i]);
            if (!mode || footprint(*mode, crtc.rotation) != wanted)
                continue;
            const Rank rank {(mode->modeFlags & (RR_Interlace | RR_DoubleScan)) == 0,
                std::abs(refreshRate(*mode) - runningRate), i < output.npreferred};
            if (best == 0 || outranks(rank, bestRank)) {
                best = mode->id;
                bestRank = rank;
            }
        }
        return best;
    }

    // The physical size keeps 96 pixels per inch.
    void setScreenSize(QSize size)
    {
        const auto millimetres = [](int pixels) { return int(std::lround(pixels * 25.4 / 96.0)); };
        XRRSetScreenSize(
            m_display, m_root, size.width(), size.height(), millimetres(size.width()), millimetres(size.height()));
    }

    Display *m_display;
    Window m_root;
    int m_randrMinor = -1; // RandR 1.x; below 2 there are no outputs and CRTCs to set
};

} // namespace

std::unique_ptr<DisplayMode> createX11DisplayMode()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    return std::make_unique<DisplayModeX11>(display);
}
