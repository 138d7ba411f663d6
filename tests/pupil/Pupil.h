// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Where a pupil takes hold of what he works, in the element's own pixels.
namespace Grab {
constexpr QPoint Switch {83, 100}; // the lever of either switch
constexpr QPoint Slider {20, 40}; // the rheostat's slider, 20 px in
constexpr QPoint Magnet {100, 20}; // the bar magnet of experiment 2, 100 px in
} // namespace Grab

// The test pupil at the real window. Mouse and key events go through the
// window's QWindow, as the platform delivers them, so that Qt's own routing
// (the press grab, mouse tracking) is what is tested.
class Pupil
{
public:
    explicit Pupil(QWidget *window = nullptr)
        : m_window(window)
    { }

    void setWindow(QWidget *window) { m_window = window; }
    QWindow *window() const { return m_window->windowHandle(); }

    // Window coordinates of a point given in an element's own pixels.
    QPoint at(const QWidget *widget, QPoint local) const { return widget->mapTo(m_window, local); }

    void click(const QWidget *widget) { click(widget, widget->rect().center()); }
    void click(const QWidget *widget, QPoint local)
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(widget, local));
    }
    void press(const QWidget *widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window(), button, {}, at(widget, local));
    }
    void moveTo(const QWidget *page, QPoint pagePoint) { QTest::mouseMove(window(), at(page, pagePoint)); }
    void release(const QWidget *page, QPoint pagePoint, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), button, {}, at(page, pagePoint));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window(), key, modifiers); }

    // Characters typed one after another, each with its key, as a keyboard
    // in the right layout types them.
    void type(const QString &text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                key(Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(c.toUpper().unicode()), QString(c), {});
        }
    }

    // Drags a picture sideways from its grab point so that its Left ends at
    // `left`: a press, `steps` even moves with the button held, a release.
    void dragTo(const QWidget *picture, QPoint grab, int left, int steps = 4)
    {
        const QWidget *page = picture->parentWidget();
        const QPoint from = picture->pos() + grab;
        const QPoint to(left + grab.x(), from.y());
        press(picture, grab);
        for (int step = 1; step <= steps; ++step)
            moveTo(page, from + (to - from) * step / steps);
        release(page, to);
    }

    // The pointer rests on an empty place of the window, hovering nothing.
    void rest() { QTest::mouseMove(window(), QPoint(1480, 200)); }

private:
    QWidget *m_window;
};
