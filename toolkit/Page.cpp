// SPDX-License-Identifier: GPL-3.0-or-later
#include "Page.h"

Page::Page(const QString &caption, QWidget *window)
    : QGroupBox(caption, window)
{
    setFocusPolicy(Qt::NoFocus);
}

void Page::setParentColor(bool on)
{
    m_parentColor = on;
    applyBackground();
}

void Page::setParentBackground(bool on)
{
    m_parentBackground = on;
    applyBackground();
}

void Page::applyBackground()
{
    setAutoFillBackground(!m_parentColor || !m_parentBackground);
}
