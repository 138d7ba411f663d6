// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/X11Layout.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace x11layout {
namespace {

// Reads the lit CRTCs through XRandR into a plain Layout, derives changed layouts from it and sets
// them on the server. withCrtcResized() and undone() compute on values alone, without a display. A
// switch goes through read(), withPrimaryMode() and apply(); an undo goes through putBack(), which
// reads the display afresh, lets undone() plan against that state and applies the plan. Server
// replies are held by owning pointers with the matching Xrandr free function, so early returns
// release them too.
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

// Xlib's default error handler ends the process. While the layout is being
// changed, a refusal of the server (a mode it will not take, a size out of
// range) is dropped instead: the outcome of a request is not looked at.
int dropXError(Display *, XErrorEvent *)
{
    return 0;
}

// Swaps the error handler for the length of a scope and restores the previous one at its end. Xlib
// has one handler for the whole process, so such scopes must nest.
class XErrorsDropped
{
public:
    explicit XErrorsDropped(Display *display)
        : m_display(display)
    {
        // Errors arrive later than the requests that cause them; syncing first lets those of
        // earlier requests reach the previous handler.
        XSync(m_display, False);
        m_previous = XSetErrorHandler(dropXError);
    }
    ~XErrorsDropped()
    {
        // Brings in the errors of requests made within the scope while they are still dropped;
        // after the next line they would go to the previous handler.
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    XErrorsDropped(const XErrorsDropped &) = delete;
    XErrorsDropped &operator=(const XErrorsDropped &) = delete;

private:
    Display *m_display;
    int (*m_previous)(Display *, XErrorEvent *) = nullptr;
};

// Gives the minor number of a 1.x extension, such as 5 for 1.5, or -1 if it is missing or has
// another major version. Callers compare with 2 or 3, and -1 fails both tests.
int randrMinor(Display *display)
{
    // Asked of the server plainly first: libXrandr keeps (and never frees) a
    // record for a display on which the extension is missing.
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    if (!XQueryExtension(display, "RANDR", &opcode, &eventBase, &errorBase))
        return -1;
    int major = 0;
    int minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor))
        return -1;
    return major == 1 ? minor : -1;
}

bool turnedSideways(Rotation rotation)
{
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

// The pointer leads into the given resources and is valid only as long as they are.
const XRRModeInfo *findMode(const XRRScreenResources &resources, RRMode id)
{
    for (int i = 0; i < resources.nmode; ++i) {
        if (resources.modes[i].id == id)
            return &resources.modes[i];
    }
    return nullptr;
}

double refreshRate(const XRRModeInfo &mode)
{
    // A dot clock of 148500000 over 2200 * 1125 dots gives 60 Hz. Modes without totals count as 0
    // Hz, which avoids a division by zero.
    const double dots = double(mode.hTotal) * double(mode.vTotal);
    return dots > 0 ? double(mode.dotClock) / dots : 0.0;
}

// Of the output's modes that cover exactly the wanted size: progressive
// before interlaced, then the refresh rate nearest to the one running now,
// then the output's preferred modes.
RRMode bestMode(
    const XRRScreenResources &resources, const XRROutputInfo &output, const Crtc &crtc, unsigned width, unsigned height)
{
    const XRRModeInfo *running = findMode(resources, crtc.mode);
    // 60 Hz serves as the reference when the running mode is not in the server's list.
    const double runningRate = running ? refreshRate(*running) : 60.0;
    struct Rank
    {
        bool progressive;
        double distance;
        bool preferred;
    };
    // With 60 Hz running, 59.94 Hz beats 75 Hz because 0.06 is less than 15; being preferred
    // matters only at equal distance.
    const auto outranks = [](const Rank &a, const Rank &b) {
        if (a.progressive != b.progressive)
            return a.progressive;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.preferred && !b.preferred;
    };
    const bool sideways = turnedSideways(crtc.rotation);
    RRMode best = 0;
    Rank bestRank {};
    for (int i = 0; i < output.nmode; ++i) {
        const XRRModeInfo *mode = findMode(resources, output.modes[i]);
        if (!mode)
            continue;
        // Mode sizes are given unrotated, while the wanted size is as seen on the desktop: at 90
        // degrees a 1920x1080 mode covers 1080x1920.
        const unsigned seenWidth = sideways ? mode->height : mode->width;
        const unsigned seenHeight = sideways ? mode->width : mode->height;
        if (seenWidth != width || seenHeight != height)
            continue;
        // Double-scan modes rank with the interlaced ones. The first npreferred entries of an
        // output's list are its preferred modes.
        const Rank rank {(mode->modeFlags & (RR_Interlace | RR_DoubleScan)) == 0,
            std::abs(refreshRate(*mode) - runningRate), i < output.npreferred};
        // bestRank means nothing until a first match is stored, hence the test for 0. On a
        // complete tie the mode listed earlier stays.
        if (best == 0 || outranks(rank, bestRank)) {
            best = mode->id;
            bestRank = rank;
        }
    }
    return best;
}

void rootSize(Display *display, int &width, int &height)
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned w = 0;
    unsigned h = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &w, &h, &border, &depth);
    width = int(w);
    height = int(h);
}

// The physical size keeps 96 pixels per inch.
void setScreenSize(Display *display, int width, int height)
{
    // 1920 pixels become 1920 * 25.4 / 96 = 508 mm.
    const auto millimetres = [](int pixels) { return int(std::lround(pixels * 25.4 / 96.0)); };
    XRRSetScreenSize(display, DefaultRootWindow(display), width, height, millimetres(width), millimetres(height));
}

} // namespace

// The pointer leads into crtcs and is invalidated by changes to that vector; an unknown id gives
// nullptr.
const Crtc *Layout::crtc(RRCrtc id) const
{
    const auto found = std::find_if(crtcs.begin(), crtcs.end(), [id](const Crtc &c) { return c.id == id; });
    return found == crtcs.end() ? nullptr : &*found;
}

// Resizes one CRTC and shifts those beyond its old right or bottom edge by the difference. Going
// from 1920x1080 to 1280x720 at the origin moves a 1920x1080 neighbour from x = 1920 to 1280, and
// the screen becomes 3200x1080. An unknown id returns the layout unchanged.
Layout withCrtcResized(const Layout &now, RRCrtc id, RRMode mode, unsigned width, unsigned height)
{
    Layout wanted = now;
    const Crtc *resized = now.crtc(id);
    if (!resized)
        return wanted;
    // The old edges come from now, not from the copy being edited, so they hold whatever the order
    // of the CRTCs in the loop.
    const int right = resized->x + int(resized->width);
    const int bottom = resized->y + int(resized->height);
    const int grownX = int(width) - int(resized->width);
    const int grownY = int(height) - int(resized->height);
    for (Crtc &crtc : wanted.crtcs) {
        if (crtc.id == id) {
            crtc.mode = mode;
            crtc.width = width;
            crtc.height = height;
            continue;
        }
        // Only a CRTC that starts at or past the old edge moves; one that mirrors or overlaps the
        // resized CRTC keeps its place.
        if (crtc.x >= right)
            crtc.x += grownX;
        if (crtc.y >= bottom)
            crtc.y += grownY;
    }
    wanted.screenWidth = 0;
    wanted.screenHeight = 0;
    for (const Crtc &crtc : wanted.crtcs) {
        wanted.screenWidth = std::max(wanted.screenWidth, crtc.x + int(crtc.width));
        wanted.screenHeight = std::max(wanted.screenHeight, crtc.y + int(crtc.height));
    }
    return wanted;
}

// Plans the way back for the CRTC that was primary when found was read. The plan starts from now,
// so what has changed on other CRTCs since then is kept.
std::optional<Layout> undone(const Layout &found, const Layout &set, const Layout &now, const Offered &offered)
{
    const Crtc *wasFound = found.crtc(found.primaryCrtc);
    const Crtc *wasSet = set.crtc(found.primaryCrtc);
    const Crtc *isNow = now.crtc(found.primaryCrtc);
    // Equal modes in found and set mean that the switch did not change the mode, so there is
    // nothing to undo.
    if (!wasFound || !wasSet || !isNow || wasSet->mode == wasFound->mode)
        return std::nullopt;
    // If mode, rotation or outputs differ from what was set, someone has changed this CRTC since,
    // and that choice stands. A mere change of position does not count.
    if (isNow->mode != wasSet->mode || isNow->rotation != wasSet->rotation || isNow->outputs != wasSet->outputs)
        return std::nullopt;
    const auto modes = std::find_if(offered.begin(), offered.end(),
        [&](const OutputModes &output) { return output.output == isNow->outputs.front(); });
    if (modes == offered.end() || modes->modes.empty())
        return std::nullopt;
    const auto still = std::find_if(
        modes->modes.begin(), modes->modes.end(), [&](const Mode &mode) { return mode.id == wasFound->mode; });
    // When the mode found earlier is no longer offered, the first one in the output's list takes
    // its place, and the size below follows whichever was picked.
    const Mode &mode = still != modes->modes.end() ? *still : modes->modes.front();
    const bool sideways = turnedSideways(isNow->rotation);
    return withCrtcResized(
        now, isNow->id, mode.id, sideways ? mode.height : mode.width, sideways ? mode.width : mode.height);
}

bool available(Display *display)
{
    // CRTCs and outputs, on which everything here rests, came with RandR 1.2.
    return randrMinor(display) >= 2;
}

// A layout returned from here has at least one CRTC, each with a mode and an output, and its
// primaryCrtc is among them. Callers rely on this when they use crtc(primaryCrtc) or
// outputs.front() unchecked.
std::optional<Layout> read(Display *display)
{
    const int minor = randrMinor(display);
    if (minor < 2)
        return std::nullopt;
    const Window root = DefaultRootWindow(display);
    // The query for the current state needs RandR 1.3; the older one makes the server look at its
    // outputs again.
    const Resources resources(
        minor >= 3 ? XRRGetScreenResourcesCurrent(display, root) : XRRGetScreenResources(display, root));
    if (!resources)
        return std::nullopt;
    Layout layout;
    rootSize(display, layout.screenWidth, layout.screenHeight);
    for (int i = 0; i < resources->ncrtc; ++i) {
        const CrtcInfo info(XRRGetCrtcInfo(display, resources.get(), resources->crtcs[i]));
        if (!info || info->mode == 0 || info->noutput == 0)
            continue;
        layout.crtcs.push_back(Crtc {resources->crtcs[i], info->x, info->y, info->width, info->height, info->mode,
            info->rotation, std::vector<RROutput>(info->outputs, info->outputs + info->noutput)});
    }
    if (layout.crtcs.empty())
        return std::nullopt;
    layout.primary = minor >= 3 ? XRRGetOutputPrimary(display, root) : 0;
    if (layout.primary != 0) {
        const OutputInfo output(XRRGetOutputInfo(display, resources.get(), layout.primary));
        // A primary output that is disconnected or not driven by a lit CRTC is passed over, and
        // the first lit CRTC counts as primary instead.
        if (output && output->connection == RR_Connected && layout.crtc(output->crtc))
            layout.primaryCrtc = output->crtc;
    }
    if (layout.primaryCrtc == 0)
        layout.primaryCrtc = layout.crtcs.front().id;
    return layout;
}

Offered offered(Display *display)
{
    Offered all;
    const Resources resources(XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
    if (!resources)
        return all;
    for (int i = 0; i < resources->noutput; ++i) {
        const OutputInfo info(XRRGetOutputInfo(display, resources.get(), resources->outputs[i]));
        if (!info)
            continue;
        OutputModes output {resources->outputs[i], {}};
        // The order of the output's list is kept, because undone() falls back to its first entry.
        for (int m = 0; m < info->nmode; ++m)
            if (const XRRModeInfo *mode = findMode(*resources, info->modes[m]))
                output.modes.push_back(Mode {mode->id, mode->width, mode->height});
        all.push_back(std::move(output));
    }
    return all;
}

std::optional<Layout> withPrimaryMode(Display *display, const Layout &now, unsigned width, unsigned height)
{
    const Crtc *primary = now.crtc(now.primaryCrtc);
    if (!primary)
        return std::nullopt;
    // The full query lets the server look at its outputs again, so the mode
    // list is fresh.
    const Resources resources(XRRGetScreenResources(display, DefaultRootWindow(display)));
    if (!resources)
        return std::nullopt;
    const OutputInfo output(XRRGetOutputInfo(display, resources.get(), primary->outputs.front()));
    if (!output)
        return std::nullopt;
    const RRMode mode = bestMode(*resources, *output, *primary, width, height);
    // Without a mode of exactly this size there is no layout, and DisplayModeX11::request() then
    // neither writes a record nor touches the display.
    if (mode == 0)
        return std::nullopt;
    return withCrtcResized(now, primary->id, mode, width, height);
}

void apply(Display *display, const Layout &layout)
{
    const Window root = DefaultRootWindow(display);
    const XErrorsDropped dropped(display);
    // The modes are known already: the server need not look at its outputs
    // again, which on real monitors takes longer than the switch itself.
    const Resources resources(
        randrMinor(display) >= 3 ? XRRGetScreenResourcesCurrent(display, root) : XRRGetScreenResources(display, root));
    if (!resources)
        return;
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0;
    int maxHeight = 0;
    if (!XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight))
        return;
    // A layout too large for the server is given up here, before anything has been changed.
    if (layout.screenWidth > maxWidth || layout.screenHeight > maxHeight)
        return;

    // A CRTC may not reach beyond the screen: it grows before the CRTCs are
    // set, and takes the size of what is lit only after.
    int width = 0;
    int height = 0;
    rootSize(display, width, height);
    // Each axis takes the larger value: going from 1920x1080 to 1280x1440 passes through
    // 1920x1440, which holds both the old and the new CRTCs.
    if (layout.screenWidth > width || layout.screenHeight > height)
        setScreenSize(display, std::max(width, layout.screenWidth), std::max(height, layout.screenHeight));
    std::vector<const Crtc *> order;
    // The primary goes first, so that if it is refused the loop stops while the others still stand
    // where they were. A refusal of another CRTC does not stop the rest.
    if (const Crtc *primary = layout.crtc(layout.primaryCrtc))
        order.push_back(primary);
    for (const Crtc &crtc : layout.crtcs)
        if (crtc.id != layout.primaryCrtc)
            order.push_back(&crtc);
    for (const Crtc *crtc : order) {
        const CrtcInfo current(XRRGetCrtcInfo(display, resources.get(), crtc->id));
        if (current && current->x == crtc->x && current->y == crtc->y && current->mode == crtc->mode
            && current->rotation == crtc->rotation)
            continue;
        // XRRSetCrtcConfig takes a pointer to non-const outputs, so it gets a copy of the layout's
        // list.
        std::vector<RROutput> outputs = crtc->outputs;
        const Status status = XRRSetCrtcConfig(display, resources.get(), crtc->id, CurrentTime, crtc->x, crtc->y,
            crtc->mode, crtc->rotation, outputs.data(), int(outputs.size()));
        if (status != RRSetConfigSuccess && crtc->id == layout.primaryCrtc)
            break;
    }

    // The final size is measured from what the server reports as lit, not from the layout, since a
    // CRTC may have been refused or lie outside the layout. Starting at the minimum keeps it from
    // falling below the allowed range.
    int litWidth = minWidth;
    int litHeight = minHeight;
    for (int i = 0; i < resources->ncrtc; ++i) {
        const CrtcInfo lit(XRRGetCrtcInfo(display, resources.get(), resources->crtcs[i]));
        if (lit && lit->mode != 0) {
            litWidth = std::max(litWidth, lit->x + int(lit->width));
            litHeight = std::max(litHeight, lit->y + int(lit->height));
        }
    }
    rootSize(display, width, height);
    if (litWidth != width || litHeight != height)
        setScreenSize(display, litWidth, litHeight);
    XSync(display, False);
}

void putBack(Display *display, const Layout &found, const Layout &set)
{
    const auto now = read(display);
    if (!now)
        return;
    // If undone() finds nothing to put back, the display stays as it is.
    if (const auto plan = undone(found, set, *now, offered(display)))
        apply(display, *plan);
}

} // namespace x11layout
