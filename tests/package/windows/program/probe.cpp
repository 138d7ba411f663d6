// SPDX-License-Identifier: GPL-3.0-or-later
// Links the Windows display backend into an executable, so that a name the
// backend takes from the Windows libraries but the link does not provide
// shows up as an error, and the executable carries the program's resources.
#include "app/display/DisplayMode.h"

int main()
{
    const auto display = createPlatformDisplayMode();
    const QSize size = display->primarySize();
    display->request(static_cast<quint16>(size.width()), static_cast<quint16>(size.height()));
    return 0;
}
