// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UnixSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Carries termination signals into the Qt event loop over a socket pair: the handler writes to end
// 1, a notifier watches end 0.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // End 1 is non-blocking, so a full buffer drops the byte instead of hanging the interrupted
    // thread.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void catchTerminationSignals()
{
    // On failure no handler is installed and both ends stay -1, which closeOnTerminationSignals()
    // checks.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void closeOnTerminationSignals(QObject *window, std::function<void()> close)
{
    if (signalPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [close = std::move(close)] {
        char drained[16];
        // Takes up to 16 waiting bytes, so three quick signals can end in one close().
        [[maybe_unused]] const ssize_t count = ::read(signalPipe[0], drained, sizeof drained);
        close();
    });
}
