// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

// What a screen reader learns about the elements of the pages, through Qt's
// accessibility interfaces (AT-SPI on Linux, UI Automation on Windows).
// A page exposes only the elements given to setReadingOrder, in that order;
// a page of width 0 and everything on it are reported invisible.
namespace Accessible {

enum class Role {
    Decorative, // not exposed at all
    Text, // readable text: the element's whole content
    Picture, // a picture of equipment, named by what it shows
    Button, // a push button: its caption, a press action
    Switch, // a lever switch: a checkable button pressed while the circuit is closed
    Slider, // a picture dragged along a line: its value is its Left
    Meter, // an instrument: its reading is spoken as its description
};

struct Description
{
    Role role = Role::Picture;
    QString name;
    QString hint; // the fixed part of the description: what it does, the keys that work it
    std::function<QString()> state; // the spoken state that comes before the hint; empty: none
    std::function<bool()> checked; // a switch: pressed (the circuit is closed)
    std::function<void()> press; // a button or a switch
    int minimum = 0; // a slider: the range of its Left
    int maximum = 0;
    int step = 1; // a slider: how far its increase and decrease actions move it
    std::function<void(int)> moveTo; // a slider: to this Left, the way a drag takes it there
};

// Installs the interfaces of the program's element kinds; once per application.
void install();

void describe(QWidget *element, Description description);
void setReadingOrder(QWidget *page, const QList<QWidget *> &elements);

// Recomputes the spoken states of a page's elements and announces each one
// that changed: a new reading, a slider's new value, a switch pressed or not.
void refresh(QWidget *page);

// While a window is shown through another one (scaled down), where each of
// its points appears on the screen; an empty function: where it is itself.
// Everything on it, the window and its buttons included, is told where it
// appears.
void showThrough(QWidget *window, std::function<QPoint(QPoint)> toScreen);

} // namespace Accessible
