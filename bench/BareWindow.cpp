// SPDX-License-Identifier: GPL-3.0-or-later
// What the program is measured against: a Qt Widgets program that shows one
// empty 1600 x 800 window and waits, as the laboratory shows its own. With
// LAB11_BENCH_REPAINT=WxH it repaints a W x H rectangle under the pointer on
// every motion, in alternating colours: the least a drag step can cost.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class RepaintUnderPointer : public QWidget
{
public:
    explicit RepaintUnderPointer(QSize area)
        : m_area(area)
    {
        setMouseTracking(area.isValid());
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        m_at = event->position().toPoint();
        m_dark = !m_dark;
        update(QRect(m_at, m_area));
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(m_at, m_area), m_dark ? QColor(40, 40, 40) : QColor(220, 220, 220));
    }

private:
    QSize m_area;
    QPoint m_at;
    bool m_dark = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList area = qEnvironmentVariable("LAB11_BENCH_REPAINT").split(QLatin1Char('x'));
    RepaintUnderPointer window(area.size() == 2 ? QSize(area[0].toInt(), area[1].toInt()) : QSize());
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(1600, 800);
    window.show();
    return application.exec();
}
