// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// A dialog of this kind that is up now, if any.
template<typename Dialog> Dialog *shownDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<Dialog *>(window); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The watchers of one test; those still waiting when it ends never saw
// their dialog (FormFixture's TearDown says so).
inline QObject &dialogWatchers()
{
    static QObject watchers;
    return watchers;
}

// The program's dialogs are modal and run a loop of their own until they are
// answered: a test says beforehand what it does once the next one is up.
template<typename Dialog> void whenShown(std::function<void(Dialog *)> answer)
{
    auto *timer = new QTimer(&dialogWatchers());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        Dialog *dialog = shownDialog<Dialog>();
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// A dialog that nobody answers would wait for ever: one still up after two
// looks a second apart fails the test and is sent away, so that a fault that
// brings up a dialog where none belongs fails instead of hanging.
class StrayDialogs
{
public:
    StrayDialogs()
    {
        m_timer.setInterval(1000);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QDialog *dialog = shownDialog<QDialog>();
            if (dialog && dialog == m_seen) {
                ADD_FAILURE() << "a dialog nobody answers: " << dialog->windowTitle().toStdString();
                dialog->reject();
                dialog = nullptr;
            }
            m_seen = dialog;
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    QPointer<QDialog> m_seen;
};

// From now on to the end of the test, a dialog of this kind fails the test
// and is sent away.
template<typename Dialog> void failIfShown(const char *why)
{
    auto *timer = new QTimer(&dialogWatchers());
    timer->setObjectName(QStringLiteral("guard"));
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [why] {
        if (Dialog *dialog = shownDialog<Dialog>()) {
            ADD_FAILURE() << why;
            dialog->reject();
        }
    });
    timer->start();
}

inline void forgetDialogWatchers()
{
    const QList<QTimer *> waiting = dialogWatchers().findChildren<QTimer *>();
    for (QTimer *timer : waiting)
        if (timer->isActive() && timer->objectName() != QLatin1String("guard"))
            ADD_FAILURE() << "a dialog the test waited for never came up";
    qDeleteAll(waiting);
}

// For a test in which no dialog may come up: one that does anyway fails the
// test and is sent away, so that the test goes on.
class NoDialogExpected
{
public:
    NoDialogExpected()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto *dialog = shownDialog<QDialog>()) {
                ADD_FAILURE() << "a dialog came up: " << dialog->windowTitle().toStdString();
                dialog->reject();
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Presses the button of a message box that has this caption, its underlined
// letter's mark left out (the box's window may not be exposed yet when it is
// first up, and lose a mouse click).
inline void clickButton(QMessageBox *box, const QString &caption)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text().remove(QLatin1Char('&')) == caption) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button \"" << caption.toStdString() << "\" in \"" << box->text().toStdString() << "\"";
    box->reject();
}

// Answers the next message box with the button of this caption; what it
// said is left in `said`.
// said: the question's text; toldWithFocus: what the answer that takes the
// focus tells a screen reader beside its name.
inline void answerNextQuestion(const QString &caption, QString *said = nullptr, QString *toldWithFocus = nullptr)
{
    whenShown<QMessageBox>([caption, said, toldWithFocus](QMessageBox *box) {
        if (said)
            *said = box->text();
        if (toldWithFocus && box->defaultButton())
            *toldWithFocus = box->defaultButton()->accessibleDescription();
        clickButton(box, caption);
    });
}

// Chooses a file in the next file dialog: its name typed into the dialog's
// name field, then Enter.
inline void chooseFileInNextDialog(const QString &path)
{
    whenShown<QFileDialog>([path](QFileDialog *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "the file dialog has no name field";
            dialog->reject();
            return;
        }
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}
