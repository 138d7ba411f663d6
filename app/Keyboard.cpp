// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments from the keyboard, whichever button has the focus: on an
// experiment page the keys move the draggable picture its row names (the
// rheostat slider, the magnet), and letters work its switch and buttons.
// Every key goes through the same handlers as the mouse, so each number is
// the one a drag gives.
#include "app/Unit1.h"

#include "app/Scenes.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

// The Left a key takes a picture to, or nothing for a key that moves nothing.
std::optional<int> steppedLeft(int key, int left, const Track &track)
{
    switch (key) {
    case Qt::Key_Left:
        return left - track.step;
    case Qt::Key_Right:
        return left + track.step;
    case Qt::Key_PageDown:
        return left - track.largeStep;
    case Qt::Key_PageUp:
        return left + track.largeStep;
    case Qt::Key_Home:
        return track.minimum;
    case Qt::Key_End:
        return track.maximum;
    default:
        return std::nullopt;
    }
}

// The letter keys, each under its Russian letter and under the Latin letter
// of the same key, so that they work in either keyboard layout.
enum class Letter { None, Switch, Direction, Poles };

Letter letterOf(const QString &text)
{
    const QString key = text.toLower();
    if (key == QStringLiteral("к") || key == QStringLiteral("r"))
        return Letter::Switch;
    if (key == QStringLiteral("н") || key == QStringLiteral("y"))
        return Letter::Direction;
    if (key == QStringLiteral("п") || key == QStringLiteral("g"))
        return Letter::Poles;
    return Letter::None;
}

} // namespace

bool TmainForm::experimentKey(const QKeyEvent &event)
{
    // The experiment pages come right after the first frame; until a button
    // builds them, the title page is the one shown.
    const PageRow *shown = shownPageRow();
    if (!shown || !shown->keys)
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const PageKeys &keys = *shown->keys;
    PictureElement *draggable = this->*keys.draggable;
    const Track &track = keys.track;
    if (const std::optional<int> left = steppedLeft(event.key(), draggable->Left(), track)) {
        // A key never cuts into a drag that the mouse holds.
        if (!Dragging)
            draggable->dragTo(std::clamp(*left, track.minimum, track.maximum));
        return true;
    }
    const Letter letter = letterOf(event.text());
    if (letter != Letter::None && event.isAutoRepeat())
        return true; // a held letter works its switch or button once
    switch (letter) {
    case Letter::Switch:
        (this->*keys.circuitSwitch)->click();
        return true;
    case Letter::Direction:
        (this->*keys.reverse)->click();
        return true;
    case Letter::Poles:
        if (!keys.poles)
            return false;
        (this->*keys.poles)->click();
        return true;
    case Letter::None:
        break;
    }
    return false;
}
