// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on the offscreen platform. A drag step is measured end to
// end: the mouse move delivered to the window through its QWindow, the
// handler, and the repaint of what it changed until the backing store holds
// the new frame. Beside it, one repaint of the whole page, and the start-up
// work that a form does before it is shown: decoding and building.
#include "Unit1.h"
#include "toolkit/Page.h"
#include "toolkit/PictureDecoder.h"
#include "toolkit/PictureElement.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The display stands still: every request succeeds and nothing is switched.
class NullDisplay : public DisplayMode
{
public:
    QSize primarySize() const override { return m_screen; }
    QSize desktopSize() const override { return m_screen; }
    void request(quint16 width, quint16 height) override { m_screen = QSize(width, height); }

private:
    QSize m_screen {1920, 1080};
};

// Counts the paint events of a page and everything on it, and the pixels
// they cover, so that a benchmark can show that each step really painted.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *page)
    {
        page->installEventFilter(this);
        for (QWidget *child : page->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    qint64 paints = 0;
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
        }
        return false;
    }
};

// The main window, shown and active, as the program shows it.
struct ShownForm
{
    ShownForm()
        : form(std::make_unique<TmainForm>(std::make_unique<NullDisplay>()))
    {
        form->placeOnDesktop();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get()))
            qFatal("the window was never shown");
        settle();
    }

    QWindow *window() const { return form->windowHandle(); }
    QPoint at(const QWidget *widget, QPoint local) const { return widget->mapTo(form.get(), local); }
    void click(const QWidget *widget, QPoint local)
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(widget, local));
        settle();
    }
    void click(const QWidget *widget) { click(widget, widget->rect().center()); }
    void press(const QWidget *widget, QPoint local)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, at(widget, local));
    }
    void moveTo(const QWidget *page, QPoint pagePoint) { QTest::mouseMove(window(), at(page, pagePoint)); }
    void release(const QWidget *page, QPoint pagePoint)
    {
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at(page, pagePoint));
    }

    // One drag step: the move, its handler, and the repaint of what changed.
    // Kept out of line so that a profiler can single it out.
    [[gnu::noinline]] void dragStep(const QWidget *page, QPoint pagePoint)
    {
        moveTo(page, pagePoint);
        repaintDirty();
    }

    // Paints what is dirty now, as the event loop does before the next frame.
    void repaintDirty() { QCoreApplication::sendPostedEvents(form.get(), QEvent::UpdateRequest); }
    void settle()
    {
        QCoreApplication::processEvents();
        repaintDirty();
    }

    std::unique_ptr<TmainForm> form;
};

// A benchmark that did not do what it measures fails the whole program, so
// that the smoke run in the test suite notices.
bool anyFailed = false;

void fail(benchmark::State &state, const char *why)
{
    anyFailed = true;
    state.SkipWithError(why);
}

void reportPaints(benchmark::State &state, const PaintCounter &counter)
{
    const double steps = static_cast<double>(state.iterations());
    if (steps > 0 && counter.paints < state.iterations())
        fail(state, "a step went by without a paint");
    state.counters["paints"] = benchmark::Counter(counter.paints / steps);
    state.counters["pixels"] = benchmark::Counter(counter.pixels / steps);
}

// Sweeps v back and forth between low and high by step.
struct Sweep
{
    int low;
    int high;
    int step;
    int value = low;
    int next()
    {
        if (value + step > high || value + step < low)
            step = -step;
        value += step;
        return value;
    }
};

// ---- the overlays on the real form -----------------------------------------

void DrawNeedle(benchmark::State &state)
{
    ShownForm shown;
    TmainForm &form = *shown.form;
    Sweep degrees {-60, 60, 1};
    for (auto _ : state)
        form.DrawNeedle(form.Img_str, degrees.next());
    shown.settle();
}
BENCHMARK(DrawNeedle);

void DrawLeads(benchmark::State &state)
{
    ShownForm shown;
    TmainForm &form = *shown.form;
    Sweep offset {-30, 30, 1};
    for (auto _ : state)
        form.DrawLeads(offset.next());
    shown.settle();
}
BENCHMARK(DrawLeads);

// ---- one drag step against the whole page ----------------------------------

// A drag of one picture with the circuit closed, as a pupil makes it.
struct DragSetup
{
    QPushButton *TmainForm::*pageButton;
    PictureElement *TmainForm::*circuitSwitch;
    PictureElement *TmainForm::*dragged;
    Page *TmainForm::*page;
    QPoint grab; // where the picture is held
    int low; // the track's ends, and how far each step moves
    int high;
    int step;
    const char *lostTheDrag;
};

// The slider is grabbed 20 px in; each step moves it 5 px along its track, so
// the magnet, the pointer, the spring and the needle all move with it.
const DragSetup Slider {&TmainForm::Btn_exp1, &TmainForm::Img_vkl, &TmainForm::Img_polz, &TmainForm::GB2, {20, 40}, 510,
    710, 5, "the slider did not follow the pointer"};

// The magnet is grabbed 100 px in and swept through the ring 4 px a step;
// with the switch closed every step moves the ring and redraws the leads.
const DragSetup Magnet {&TmainForm::Button1, &TmainForm::Img_k, &TmainForm::Img_mag, &TmainForm::GB3, {100, 20}, 230,
    350, 4, "the magnet did not follow the pointer"};

void closeCircuit(ShownForm &shown, const DragSetup &drag)
{
    TmainForm &form = *shown.form;
    shown.click(form.*drag.pageButton);
    shown.click(form.*drag.circuitSwitch, {83, 100});
}

void DragStep(benchmark::State &state, const DragSetup &drag)
{
    ShownForm shown;
    TmainForm &form = *shown.form;
    closeCircuit(shown, drag);
    PictureElement *picture = form.*drag.dragged;
    Page *page = form.*drag.page;
    const int y = picture->Top() + drag.grab.y();
    shown.press(picture, drag.grab);
    shown.settle();
    PaintCounter counter(page);
    Sweep left {drag.low, drag.high, drag.step};
    left.value = picture->Left();
    for (auto _ : state) {
        shown.dragStep(page, {left.next() + drag.grab.x(), y});
    }
    reportPaints(state, counter);
    if (picture->Left() != left.value)
        fail(state, drag.lostTheDrag);
    shown.release(page, {left.value + drag.grab.x(), y});
}

void PageRepaint(benchmark::State &state, const DragSetup &drag)
{
    ShownForm shown;
    closeCircuit(shown, drag);
    Page *page = shown.form.get()->*drag.page;
    PaintCounter counter(page);
    for (auto _ : state)
        page->repaint();
    reportPaints(state, counter);
}

BENCHMARK_CAPTURE(DragStep, Exp1, Slider)->Name("Exp1DragStep");
BENCHMARK_CAPTURE(PageRepaint, Exp1, Slider)->Name("Exp1PageRepaint");
BENCHMARK_CAPTURE(DragStep, Exp2, Magnet)->Name("Exp2DragStep");
BENCHMARK_CAPTURE(PageRepaint, Exp2, Magnet)->Name("Exp2PageRepaint");

// ---- start-up work ------------------------------------------------------------

// Every embedded picture decoded once, as the form does when it is built.
void DecodePictures(benchmark::State &state)
{
    QList<QByteArray> files;
    for (QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append(file.readAll());
    }
    for (auto _ : state) {
        for (const QByteArray &bytes : files) {
            DecodeResult result = decodePicture(bytes);
            benchmark::DoNotOptimize(result);
        }
    }
    if (files.isEmpty())
        fail(state, "no embedded pictures");
    state.counters["pictures"] = benchmark::Counter(files.size());
}
BENCHMARK(DecodePictures)->Unit(benchmark::kMillisecond);

// The whole form as the program creates it before showing it: the window
// settings, the five pages from their tables with every picture decoded, the
// buttons and FormCreate. Taking it down is not counted.
void BuildForm(benchmark::State &state)
{
    for (auto _ : state) {
        auto form = std::make_unique<TmainForm>(std::make_unique<NullDisplay>());
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildForm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The first form of a process also pays for what is done once: the
    // embedded fonts, the font database, the style. The program pays it too.
    QElapsedTimer first;
    first.start();
    {
        TmainForm form(std::make_unique<NullDisplay>());
    }
    benchmark::AddCustomContext("first_form_ms", QString::number(first.nsecsElapsed() / 1e6, 'f', 2).toStdString());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyFailed ? 1 : 0;
}
