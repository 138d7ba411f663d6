// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A push button without a window of its own: it clicks on release like any
// button but takes no keyboard focus, so Tab passes it by (while a screen
// reader listens the window makes the experiments' buttons tab stops).
class SpeedButton : public QPushButton
{
    Q_OBJECT

public:
    SpeedButton(const QString &caption, QWidget *page)
        : QPushButton(caption, page)
    {
        setFocusPolicy(Qt::NoFocus);
        setAutoDefault(false);
    }
};
