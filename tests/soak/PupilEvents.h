// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <deque>
#include <optional>
#include <random>
#include <vector>

class QWidget;
class TmainForm;

// One thing a pupil does to the window: a mouse press, release, click,
// double click or move at a point in the window's client coordinates (inside
// the window or outside it), or a key.
struct PupilEvent
{
    enum class Kind { Press, Release, Click, DoubleClick, Move, Key };

    Kind kind = Kind::Move;
    Qt::MouseButton button = Qt::NoButton;
    QPoint at;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;

    static PupilEvent mouse(Kind kind, Qt::MouseButton button, QPoint at)
    {
        PupilEvent event;
        event.kind = kind;
        event.button = button;
        event.at = at;
        return event;
    }
    static PupilEvent keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        PupilEvent event;
        event.kind = Kind::Key;
        event.key = key;
        event.modifiers = modifiers;
        return event;
    }

    bool operator==(const PupilEvent &) const = default;
};

// "press right 512,340", "move -40,900", "key Tab shift": one line each, read
// back by parsePupilEvent so that a reduced list can be replayed.
QString describe(const PupilEvent &event);
std::optional<PupilEvent> parsePupilEvent(const QString &line);

// Sends the event through the window's QWindow, as the platform would.
// Space and Enter on "выход" would end the run, so they are left out there;
// nothing the generator makes ever reaches "выход" or Esc otherwise.
void play(TmainForm &form, const PupilEvent &event);

// Lets go of every mouse button that is still held, outside the window.
void releaseHeldButtons(TmainForm &form);

// A seeded pupil: clicks on every element and on empty places, presses,
// moves and releases with every button anywhere in or around the window,
// drags of the slider and the magnet that leave the window or are cut short
// by a page switch, and keys. It looks at the window only to aim.
class Pupil
{
public:
    explicit Pupil(quint64 seed)
        : m_random(seed)
    { }

    PupilEvent next(const TmainForm &form);

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    Qt::MouseButton anyButton();
    QPoint anywhere();
    QPoint inside(const TmainForm &form, const QWidget *widget);
    QPoint clear(QPoint at) const;
    void planClick(const TmainForm &form);
    void planDrag(const TmainForm &form);
    void planPageSwitch(const TmainForm &form, bool byKeyboard);
    void planKey();

    std::mt19937_64 m_random;
    std::deque<PupilEvent> m_planned;
};
