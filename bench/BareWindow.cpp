// SPDX-License-Identifier: GPL-3.0-or-later
// What the program is measured against: a Qt Widgets program that shows one
// empty 1600 x 800 window and waits, as the laboratory shows its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(1600, 800);
    window.show();
    return application.exec();
}
