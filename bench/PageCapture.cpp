// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the real window in every state a change to painting could
// break: each page, and both experiments after drags to both ends and the
// middle of the track with the circuit open and closed, the current reversed
// and the poles swapped. Each state is taken twice: from the screen, as the
// window's repaints of its dirty parts left it, and as a fresh render of the
// whole window; the two must agree. All of it once in the window as it is,
// then in the window shown scaled down, on the commonest school laptop's
// screen (1366 x 768: 0.854) and at 0.8, whose fresh render is the whole
// window rendered and shrunk.
//
//     bench_capture DIR            writes DIR/NAME.png for every state
//                                  (DIR/scaled-SCALE/NAME.png when scaled)
//     bench_capture DIR --compare  compares every state with its picture
//
// Exit status 0 when every state was written or matched, 1 otherwise.
#include "app/ScaledWindow.h"
#include "app/Unit1.h"
#include "tests/pupil/Pupil.h"
#include "toolkit/Fonts.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/rules/Shrink.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

class StillDisplay : public DisplayMode
{
public:
    QSize primarySize() const override { return {1920, 1080}; }
    void request(quint16, quint16) override { }
};

class Capture
{
public:
    // scale: 1, the window as it is; below 1, shown scaled down.
    Capture(const QString &folder, bool compare, double scale)
        : m_folder(folder)
        , m_compare(compare)
        , m_scale(scale)
        , m_form(std::make_unique<TmainForm>(std::make_unique<StillDisplay>()))
    {
        QWidget *shown = m_form.get();
        if (scale < 1.0) {
            m_scaled = std::make_unique<ScaledWindow>(m_form.get(), scale);
            shown = m_scaled.get();
        } else {
            m_form->placeOnDesktop();
        }
        shown->show();
        shown->activateWindow();
        if (!QTest::qWaitForWindowExposed(shown) || !QTest::qWaitForWindowActive(shown))
            qFatal("the window was never shown");
        settle();
    }

    TmainForm &form() { return *m_form; }

    void click(const QWidget *widget, QPoint local)
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(widget, local));
        settle();
    }
    void click(const QWidget *widget) { click(widget, widget->rect().center()); }

    // Holds the picture at grab, moves it to left in steps of at most
    // stepSize, painting after each step as the event loop would; the press
    // is kept unless release is set.
    void drag(PictureElement *picture, QPoint grab, int left, int stepSize, bool release)
    {
        const QWidget *page = picture->parentWidget();
        const int y = picture->Top() + grab.y();
        QTest::mousePress(window(), Qt::LeftButton, {}, at(picture, grab));
        settle();
        int x = picture->Left();
        while (x != left) {
            x = x < left ? std::min(left, x + stepSize) : std::max(left, x - stepSize);
            QTest::mouseMove(window(), at(page, {x + grab.x(), y}));
            settle();
        }
        if (release) {
            QTest::mouseRelease(window(), Qt::LeftButton, {}, at(page, {x + grab.x(), y}));
            settle();
        }
    }
    void finishDrag(PictureElement *picture, QPoint grab)
    {
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at(picture, grab));
        settle();
    }

    void take(const QString &name)
    {
        settle();
        const QWidget *shown = m_scaled ? static_cast<QWidget *>(m_scaled.get()) : m_form.get();
        const QImage screen = shown->screen()
                                  ->grabWindow(shown->winId(), 0, 0, shown->width(), shown->height())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        if (screen != freshRender())
            fail(name, QStringLiteral("the repainted screen differs from a fresh render"));
        const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!m_compare) {
            if (!screen.save(path))
                fail(name, QStringLiteral("cannot write ") + path);
            ++m_taken;
            return;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
        if (expected.isNull())
            return fail(name, QStringLiteral("no picture to compare with"));
        if (expected.size() != screen.size())
            return fail(name, QStringLiteral("size differs"));
        int differing = 0;
        QRect where;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != expected.pixel(x, y)) {
                    ++differing;
                    where |= QRect(x, y, 1, 1);
                }
        if (differing) {
            screen.save(m_folder + QLatin1Char('/') + name + QStringLiteral(".now.png"));
            fail(name,
                QStringLiteral("%1 pixels differ within %2,%3 %4x%5")
                    .arg(differing)
                    .arg(where.x())
                    .arg(where.y())
                    .arg(where.width())
                    .arg(where.height()));
        }
        ++m_taken;
    }

    int taken() const { return m_taken; }
    int failed() const { return m_failed; }

private:
    QWindow *window() const { return m_scaled ? m_scaled->windowHandle() : m_form->windowHandle(); }
    // Where the point of the widget appears on the window that is shown.
    QPoint at(const QWidget *widget, QPoint local) const
    {
        const QPoint p = widget->mapTo(m_form.get(), local);
        return QPoint(int(std::lround(p.x() * m_scale)), int(std::lround(p.y() * m_scale)));
    }
    // The whole window rendered anew, and shrunk whole where it is shown
    // scaled down.
    QImage freshRender() const
    {
        const QImage render = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (!m_scaled)
            return render;
        const Shrink shrink(render.size(), m_scale);
        QImage shrunk(shrink.size(), QImage::Format_RGB32);
        shrink.shrink(render, shrunk.rect(), shrunk);
        return shrunk;
    }
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(m_form.get(), QEvent::UpdateRequest);
        if (m_scaled)
            QCoreApplication::sendPostedEvents(m_scaled.get(), QEvent::UpdateRequest);
        QCoreApplication::processEvents();
    }
    void fail(const QString &name, const QString &why)
    {
        ++m_failed;
        const QString shown = m_scaled ? QStringLiteral(" (scaled %1)").arg(m_scale, 0, 'f', 3) : QString();
        std::fprintf(stderr, "%s%s: %s\n", qPrintable(name), qPrintable(shown), qPrintable(why));
    }

    QString m_folder;
    bool m_compare;
    double m_scale;
    std::unique_ptr<TmainForm> m_form;
    std::unique_ptr<ScaledWindow> m_scaled;
    int m_taken = 0;
    int m_failed = 0;
};

void experiment1(Capture &capture)
{
    TmainForm &form = capture.form();
    capture.click(form.Btn_exp1);
    capture.take(QStringLiteral("exp1-open"));
    capture.drag(form.Img_polz, Grab::Slider, 600, 7, true);
    capture.take(QStringLiteral("exp1-open-dragged"));
    capture.click(form.Img_vkl, Grab::Switch);
    capture.take(QStringLiteral("exp1-closed-510"));
    for (const int left : {600, 710, 510, 605}) {
        capture.drag(form.Img_polz, Grab::Slider, left, 5, true);
        capture.take(QStringLiteral("exp1-closed-at-%1").arg(left));
    }
    capture.drag(form.Img_polz, Grab::Slider, 700, 9, false);
    capture.take(QStringLiteral("exp1-closed-held-700"));
    capture.finishDrag(form.Img_polz, Grab::Slider);
    capture.click(form.SpeedButton1);
    capture.take(QStringLiteral("exp1-reversed-700"));
    for (const int left : {510, 710, 610}) {
        capture.drag(form.Img_polz, Grab::Slider, left, 6, true);
        capture.take(QStringLiteral("exp1-reversed-%1").arg(left));
    }
    capture.click(form.Img_vkl, Grab::Switch);
    capture.take(QStringLiteral("exp1-opened-again"));
}

void experiment2(Capture &capture)
{
    TmainForm &form = capture.form();
    capture.click(form.Button1);
    capture.take(QStringLiteral("exp2-open"));
    capture.drag(form.Img_mag, Grab::Magnet, 290, 4, true);
    capture.take(QStringLiteral("exp2-open-290"));
    capture.click(form.Img_k, Grab::Switch);
    capture.take(QStringLiteral("exp2-closed-290"));
    for (const int left : {230, 350, 290, 260}) {
        capture.drag(form.Img_mag, Grab::Magnet, left, 4, true);
        capture.take(QStringLiteral("exp2-closed-at-%1").arg(left));
    }
    capture.drag(form.Img_mag, Grab::Magnet, 340, 7, false);
    capture.take(QStringLiteral("exp2-closed-held-340"));
    capture.finishDrag(form.Img_mag, Grab::Magnet);
    capture.click(form.SpeedButton2);
    capture.take(QStringLiteral("exp2-reversed-340"));
    for (const int left : {230, 300}) {
        capture.drag(form.Img_mag, Grab::Magnet, left, 5, true);
        capture.take(QStringLiteral("exp2-reversed-%1").arg(left));
    }
    capture.click(form.SpeedButton3);
    capture.take(QStringLiteral("exp2-poles-300"));
    for (const int left : {350, 240}) {
        capture.drag(form.Img_mag, Grab::Magnet, left, 3, true);
        capture.take(QStringLiteral("exp2-poles-%1").arg(left));
    }
    capture.click(form.Img_k, Grab::Switch);
    capture.take(QStringLiteral("exp2-opened-again"));
    capture.drag(form.Img_mag, Grab::Magnet, 350, 8, true);
    capture.take(QStringLiteral("exp2-opened-350"));
}

// Every page, both experiments, and the pages again after them.
void everyState(Capture &capture)
{
    TmainForm &form = capture.form();
    capture.take(QStringLiteral("page-title"));
    const std::pair<QPushButton *, const char *> pages[]
        = {{form.Btn_teor, "page-procedure"}, {form.Btn_exp1, "page-exp1"}, {form.Button1, "page-exp2"},
            {form.Btn_vopr, "page-questions"}, {form.Btn_tit, "page-title-again"}};
    for (const auto &[button, name] : pages) {
        capture.click(button);
        capture.take(QString::fromLatin1(name));
    }
    experiment1(capture);
    experiment2(capture);
    // Back over the pages after the experiments, which must leave no trace.
    capture.click(form.Btn_exp1);
    capture.take(QStringLiteral("exp1-after-exp2"));
    capture.click(form.Btn_teor);
    capture.take(QStringLiteral("page-procedure-after"));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts, unless asked to keep the system's fonts.
    if (qEnvironmentVariableIsEmpty("LAB11_CAPTURE_SYSTEM_FONTS"))
        Fonts::useEmbeddedOnly();
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 2 || (args.size() == 3 && args[2] != QLatin1String("--compare")) || args.size() > 3) {
        std::fprintf(stderr, "usage: bench_capture DIR [--compare]\n");
        return 2;
    }
    const QString folder = args[1];
    const bool compare = args.size() == 3;
    int taken = 0;
    int failed = 0;
    for (const double scale : {1.0, 1366.0 / 1600, 0.8}) {
        const QString in = scale < 1.0 ? folder + QStringLiteral("/scaled-") + QString::number(scale, 'f', 3) : folder;
        QDir().mkpath(in);
        Capture capture(in, compare, scale);
        everyState(capture);
        taken += capture.taken();
        failed += capture.failed();
    }
    std::printf("%d states %s, %d failed\n", taken, compare ? "matched" : "written", failed);
    return failed ? 1 : 0;
}
