// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/OneCopyX11.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// Xlib defines macros such as None, Bool and Status: it comes after Qt.
#include "app/display/DisplayRecord.h"

#include <X11/Xatom.h>
#include <xcb/xproto.h>

namespace {

// Uses ownership of an X selection to tell whether a copy is already running. claim() either takes
// the free selection or lets askRunningCopy() question its owner, waiting in a local event loop
// until nativeEventFilter() sees the reply or the time is up. In the running copy the same filter
// catches the question and answer() replies with the published window. The application object must
// exist before an instance is made and still exist when it is destroyed, since the filter is
// installed on it.
const char RunningSelection[] = "_LAB11_RUNNING";
const char WindowTarget[] = "_LAB11_WINDOW";
constexpr int AnswerTimeoutMs = 5000;

::Window inputOnlyWindow(Display *display)
{
    // The window is not mapped here; it serves as owner or requestor of a selection, and
    // override_redirect tells window managers to leave it alone.
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    return XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
        CopyFromParent, CWOverrideRedirect, &attributes);
}

bool windowExists(Display *display, ::Window window)
{
    XWindowAttributes attributes;
    return window != 0 && XGetWindowAttributes(display, window, &attributes) != 0;
}

// Raises the running copy's window and gives it the focus, the way a pager
// asks the window manager to, and directly for a desktop without one.
void raiseWindow(Display *display, ::Window window)
{
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // from a pager
    event.xclient.data.l[1] = CurrentTime;
    // The message goes to the root window with the substructure masks, because that is where a
    // window manager listens for such requests.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}

} // namespace

OneCopyX11::OneCopyX11(Display *display)
    : m_display(display)
    , m_selection(XInternAtom(display, RunningSelection, False))
    , m_windowTarget(XInternAtom(display, WindowTarget, False))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The selection goes with its window.
OneCopyX11::~OneCopyX11()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_claim) {
        XDestroyWindow(m_display, m_claim);
        XSync(m_display, False);
    }
}

OneCopyX11::Claim OneCopyX11::claim()
{
    Claim outcome = Claim::OtherCopySilent;
    // A second round where the copy that did not answer has gone meanwhile.
    for (int round = 0; round < 2; ++round) {
        // Under a grab, so that of two copies started at the same moment
        // exactly one finds the selection free, and a guardian putting the
        // display back does not meet a copy reading it.
        XGrabServer(m_display);
        const ::Window owner = XGetSelectionOwner(m_display, m_selection);
        if (owner == 0) {
            m_claim = inputOnlyWindow(m_display);
            XSetSelectionOwner(m_display, m_selection, m_claim, CurrentTime);
            // The selection was free, so a record still on the display comes from a copy that has
            // gone; no owner is given and any record is undone.
            displayrecord::putBackLeft(m_display);
        }
        // The sync after it pushes the ungrab out of Xlib's buffer. Until the server gets it,
        // other clients stay blocked, including the copy that is about to be asked.
        XUngrabServer(m_display);
        XSync(m_display, False);
        if (owner == 0)
            return Claim::Claimed;
        outcome = askRunningCopy();
        // Only silence combined with a changed owner leads to another round: if the owner exits
        // during the wait, the selection reads 0 here and the next round can claim it.
        if (outcome != Claim::OtherCopySilent || XGetSelectionOwner(m_display, m_selection) == owner)
            return outcome;
    }
    return outcome;
}

OneCopyX11::Claim OneCopyX11::askRunningCopy()
{
    m_asking = inputOnlyWindow(m_display);
    // Cleared for each question, so that a second round does not take over the outcome of the
    // first.
    m_answered = false;
    m_answer = 0;
    // The target atom also names the property on the asking window where the answer is to be
    // stored.
    XConvertSelection(m_display, m_selection, m_windowTarget, m_windowTarget, m_asking, CurrentTime);
    XFlush(m_display);

    QEventLoop waiting;
    // The loop is the timer's context object, so a timer still pending when this function returns
    // goes away with the loop.
    QTimer::singleShot(AnswerTimeoutMs, &waiting, &QEventLoop::quit);
    m_waiting = &waiting;
    waiting.exec();
    m_waiting = nullptr;

    ::Window window = 0;
    // An answer with property 0 is a refusal: the copy is alive but gave no window, which ends as
    // OtherCopyWithoutWindow below.
    if (m_answered && m_answer != 0) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(
                m_display, m_asking, m_answer, 0, 1, True, XA_WINDOW, &type, &format, &count, &remaining, &data)
                == Success
            && data && type == XA_WINDOW && format == 32 && count == 1)
            window = *reinterpret_cast<const unsigned long *>(data);
        if (data)
            XFree(data);
    }
    XDestroyWindow(m_display, m_asking);
    XSync(m_display, False);
    // With this back at 0, the filter no longer takes a late answer for one to a current question.
    m_asking = 0;

    if (!m_answered)
        return Claim::OtherCopySilent;
    if (!windowExists(m_display, window))
        return Claim::OtherCopyWithoutWindow;
    raiseWindow(m_display, window);
    return Claim::OtherCopyRaised;
}

bool OneCopyX11::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent with XSendEvent, as answer() does; without the mask its
    // SelectionNotify would match no case.
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_REQUEST: {
        const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
        // Requests for other selections or other owner windows are passed on, so Qt still handles
        // its own, such as the clipboard.
        if (!m_claim || request->owner != m_claim || request->selection != m_selection)
            return false;
        answer(request);
        return true;
    }
    case XCB_SELECTION_NOTIFY: {
        const auto *notify = static_cast<const xcb_selection_notify_event_t *>(message);
        if (!m_asking || notify->requestor != m_asking)
            return false;
        m_answered = true;
        m_answer = notify->property;
        if (m_waiting)
            m_waiting->quit();
        return true;
    }
    case XCB_SELECTION_CLEAR:
        return m_claim && static_cast<const xcb_selection_clear_event_t *>(message)->owner == m_claim;
    default:
        return false;
    }
}

// The window id, or a refusal for any other question or while there is no
// window yet.
void OneCopyX11::answer(const void *message)
{
    const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
    // Requestors of the old style leave the property empty; by X convention the target atom then
    // names it.
    const Atom property = request->property ? request->property : request->target;
    XEvent notify = {};
    notify.xselection.type = SelectionNotify;
    notify.xselection.requestor = request->requestor;
    notify.xselection.selection = request->selection;
    notify.xselection.target = request->target;
    notify.xselection.time = request->time;
    notify.xselection.property = 0;
    if (request->target == m_windowTarget && m_window != 0) {
        // Xlib reads format 32 data as longs, so the 64-bit member is first copied into an
        // unsigned long.
        const unsigned long window = m_window;
        XChangeProperty(m_display, request->requestor, property, XA_WINDOW, 32, PropModeReplace,
            reinterpret_cast<const unsigned char *>(&window), 1);
        notify.xselection.property = property;
    }
    // Sent only after the property is written, since the requestor reads it as soon as this
    // arrives. An empty event mask delivers it to the client that created the requestor window.
    XSendEvent(m_display, request->requestor, False, NoEventMask, &notify);
    XFlush(m_display);
}
