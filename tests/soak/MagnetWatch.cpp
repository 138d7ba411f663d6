// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/MagnetWatch.h"

#include "app/Unit1.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"

#include <QEvent>
#include <QPushButton>

namespace {
// Catches moves of the magnet that a look at the form after the event could miss. An event filter
// sees the Move events of Img_mag, connections to the buttons look at where it stands after a
// click, and both report through breaks(), which keeps the first detail for broken().
constexpr int RestLeft = 350;
}

MagnetWatch::MagnetWatch(const TmainForm &form)
    : m_form(form)
{
    form.Img_mag->installEventFilter(this);
    // Connected after the handlers, so these run when the handler is done.
    connect(form.Img_k, &PictureElement::clicked, this, [this] { expectAtRest("the switch"); });
    connect(form.SpeedButton2, &QPushButton::clicked, this, [this] { expectAtRest("the reverse button"); });
    connect(form.SpeedButton3, &QPushButton::clicked, this, [this] { expectAtRest("the pole button"); });
    // A button emits pressed before clicked, so this is the place to compare with once the click
    // has been handled.
    connect(form.Button1, &QPushButton::pressed, this, [this] { m_leftAtPagePress = m_form.Img_mag->Left(); });
    connect(form.Button1, &QPushButton::clicked, this, [this] {
        const QString moved = QStringLiteral("\"задание 2\" moved the magnet from %1 to %2");
        if (m_form.Img_mag->Left() != m_leftAtPagePress)
            breaks(moved.arg(m_leftAtPagePress).arg(m_form.Img_mag->Left()));
    });
}

// A Move event arrives when the position has already changed, so Left() is the new place.
// Returning false lets the magnet receive the event as usual.
bool MagnetWatch::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Move && !m_form.moduleState().Dragging && m_form.Img_mag->Left() != RestLeft)
        breaks(QStringLiteral("the magnet moved to %1 without a drag").arg(m_form.Img_mag->Left()));
    return false;
}

void MagnetWatch::expectAtRest(const char *clicked)
{
    const QString standing = QStringLiteral("after a click on %1 with the switch %2 the magnet stands at %3, not 350");
    if (m_form.Img_mag->Left() != RestLeft)
        breaks(standing.arg(QLatin1String(clicked)).arg(m_form.moduleState().Exp2Switch).arg(m_form.Img_mag->Left()));
}

void MagnetWatch::breaks(const QString &detail)
{
    if (!m_broken)
        m_broken = detail;
}
