// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

// What a screen reader learns about the window and the elements of its
// pages, through Qt's accessibility interfaces (AT-SPI on Linux, UI
// Automation on Windows).
//
// The window is a frame named by its title. Of its pages it exposes the one
// that is shown, and a page exposes only the elements given to
// setReadingOrder, in that order. A hidden page is left out of the tree
// rather than reported invisible: screen readers keep the states they first
// read, and a page that was once read hidden would stay unreadable.
namespace Accessible {

enum class Role {
    Decorative, // not exposed at all
    Text, // readable text: the element's whole content
    Picture, // a picture of equipment, named by what it shows
    Button, // a push button: its caption, a press action
    Switch, // a lever switch: a checkable button, pressed while the circuit is closed
    Slider, // a picture dragged along a line: a spin box whose text says where it stands
    Meter, // an instrument, named with its reading
    Standard, // a standard widget (an entry field, a group of them, a push button): Qt's own interface
};

struct Description
{
    Role role = Role::Picture;
    QString name;
    QString hint; // the description: what it does, the keys that work it
    std::function<QString()> state; // a reading or a state, spoken after the name; empty: none
    std::function<QString()> place; // a slider: where it stands, in words
    std::function<bool()> checked; // a switch: pressed (the circuit is closed)
    std::function<void()> press; // a button or a switch
    int minimum = 0; // a slider: the range of its Left
    int maximum = 0;
    int step = 1; // a slider: how far its increase and decrease actions move it
    std::function<void(int)> moveTo; // a slider: to this Left, the way a drag takes it there
};

// Installs the interfaces of the program's element kinds; once per application.
void install();

// The window whose pages are described: a frame that shows the shown page.
// Called before anything asks how a screen reader sees the window, since Qt
// keeps the first answer.
void describeWindow(QWidget *window);
void describe(QWidget *element, Description description);
void setReadingOrder(QWidget *page, const QList<QWidget *> &elements);

// Brings what a screen reader is told of a page up to date. Told: the
// elements whose spoken name changed are said in one message, in reading
// order, or where a slider now stands when it alone moved. Quiet: the page
// says nothing, as when it has just been opened.
enum class Changes { Told, Quiet };
void refresh(QWidget *page, Changes changes = Changes::Told);

// Says a message now, whichever element has the focus.
void announce(QWidget *from, const QString &message);

// While a window is shown through another one (scaled down), where each of
// its points appears on the screen; an empty function: where it is itself.
// Everything on it, the window and its buttons included, is told where it
// appears.
void showThrough(QWidget *window, std::function<QPoint(QPoint)> toScreen);

} // namespace Accessible
