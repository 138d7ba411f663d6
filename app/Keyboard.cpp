// SPDX-License-Identifier: GPL-3.0-or-later
// The experiments from the keyboard, whichever button has the focus: on
// experiment 1 the keys move the rheostat slider, on experiment 2 the magnet,
// and letters work the switch and the buttons. Every key goes through the
// same handlers as the mouse, so each number is the one a drag gives.
#include "app/Unit1.h"

#include "experiment1/rules/Rules.h"
#include "experiment2/rules/Rules.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

// How far one key moves a draggable picture, in pixels of its Left.
struct Track
{
    int minimum;
    int maximum;
    int step;
    int largeStep;
};

constexpr Track SliderTrack {Exp1::SliderMin, Exp1::SliderMax, 10, 50};
constexpr Track MagnetTrack {Exp2::MagnetMin, Exp2::MagnetMax, 10, 40};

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
    if (!GB2)
        return false;
    const bool onExperiment1 = GB2->width() > 0;
    const bool onExperiment2 = GB3->width() > 0;
    if (!onExperiment1 && !onExperiment2)
        return false;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    PictureElement *draggable = onExperiment1 ? Img_polz : Img_mag;
    const Track &track = onExperiment1 ? SliderTrack : MagnetTrack;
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
        (onExperiment1 ? Img_vkl : Img_k)->click();
        return true;
    case Letter::Direction:
        (onExperiment1 ? SpeedButton1 : SpeedButton2)->click();
        return true;
    case Letter::Poles:
        if (!onExperiment2)
            return false;
        SpeedButton3->click();
        return true;
    case Letter::None:
        break;
    }
    return false;
}
