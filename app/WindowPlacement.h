// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QScreen;
class ScaledWindow;
class TmainForm;

// Shows the main window whole on the desktop's work area: as it is where it
// fits, scaled down inside a ScaledWindow where it does not. It fits the
// window again whenever that could change: the window manager's frame
// becomes known or changes, the screen changes its mode, panels come or go,
// another display becomes the primary one.
class WindowPlacement : public QObject
{
public:
    explicit WindowPlacement(TmainForm *form);
    ~WindowPlacement() override;

    void show();

    // The window on the screen: the form itself, or the ScaledWindow.
    QWidget *shown() const;

    // Told of the window on the screen whenever it becomes another one.
    void onShownChanged(std::function<void(QWidget *)> tell) { m_shownChanged = std::move(tell); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void fitSoon();
    void followPrimaryScreen();
    QMargins frameOfShown() const;

    TmainForm *m_form;
    std::unique_ptr<ScaledWindow> m_scaled;
    QPointer<QScreen> m_screen;
    QMargins m_frame; // as last fitted to
    bool m_fitQueued = false;
    std::function<void(QWidget *)> m_shownChanged;
};
