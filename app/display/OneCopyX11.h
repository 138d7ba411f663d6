// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class QEventLoop;
typedef struct _XDisplay Display;

// One copy of the program on an X display. The copy that runs owns the X
// selection _LAB11_RUNNING, through a window of Qt's connection, for as long
// as it lives, and answers another copy's question for its window. A copy
// that finds the selection held asks for that window and raises it; should
// no answer come within 5 s, or no window with it, it says so.
class OneCopyX11 : public QAbstractNativeEventFilter
{
public:
    enum class Claim {
        Claimed, // this is the only copy
        OtherCopyRaised, // the running copy's window was raised
        OtherCopySilent, // a copy holds the display but does not answer
        OtherCopyWithoutWindow, // it answers, but without a window to raise
    };

    explicit OneCopyX11(Display *display);
    ~OneCopyX11() override;
    OneCopyX11(const OneCopyX11 &) = delete;
    OneCopyX11 &operator=(const OneCopyX11 &) = delete;

    // Claims the display under a grab of the server. The claiming copy first
    // puts back a display that a copy which no longer runs left changed.
    Claim claim();

    // The window that a second copy is to raise.
    void publish(std::uint64_t window) { m_window = window; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Claim askRunningCopy();
    void answer(const void *request);

    Display *m_display;
    unsigned long m_selection = 0;
    unsigned long m_windowTarget = 0;
    unsigned long m_claim = 0; // the owner window while this copy runs
    std::uint64_t m_window = 0;
    // While a question to the running copy is out: its requestor window, and
    // whether and with what the answer came.
    unsigned long m_asking = 0;
    QEventLoop *m_waiting = nullptr;
    bool m_answered = false;
    unsigned long m_answer = 0;
};
