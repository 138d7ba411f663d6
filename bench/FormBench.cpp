// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on the offscreen platform. A drag step is measured end to
// end: the mouse move delivered to the window through its QWindow, the
// handler, and the repaint of what it changed until the backing store holds
// the new frame. Beside it, one repaint of the whole page, and the start-up
// work that a form does before it is shown: decoding and building.
#include "app/ScaledWindow.h"
#include "app/Unit1.h"
#include "overlays/NeedleOverlay.h"
#include "tests/pupil/Pupil.h"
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

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The display stands still: every request succeeds and nothing is switched.
class NullDisplay : public DisplayMode
{
public:
    QSize primarySize() const override { return m_screen; }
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

// The main window, shown and active, as the program shows it: as it is, or
// through a ScaledWindow as on a screen too small for it. Events go to the
// window on the screen, at the point where the element appears there.
struct ShownForm
{
    explicit ShownForm(double scale = 1.0)
        : form(std::make_unique<TmainForm>(std::make_unique<NullDisplay>()))
        , scale(scale)
    {
        QWidget *shown = form.get();
        if (scale < 1.0) {
            host = std::make_unique<ScaledWindow>(form.get(), scale);
            shown = host.get();
        } else {
            form->placeOnDesktop();
        }
        shown->show();
        shown->activateWindow();
        if (!QTest::qWaitForWindowExposed(shown) || !QTest::qWaitForWindowActive(shown))
            qFatal("the window was never shown");
        settle();
    }

    QWindow *window() const { return host ? host->windowHandle() : form->windowHandle(); }
    QPoint at(const QWidget *widget, QPoint local) const
    {
        const QPoint p = widget->mapTo(form.get(), local);
        return host ? QPoint(int(std::lround(p.x() * scale)), int(std::lround(p.y() * scale))) : p;
    }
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

    // Paints what is dirty now, as the event loop does before the next frame:
    // scaled, the form paints its own pixels and then the window on the
    // screen shows those that changed, one right after the other.
    void repaintDirty()
    {
        QCoreApplication::sendPostedEvents(form.get(), QEvent::UpdateRequest);
        if (host)
            QCoreApplication::sendPostedEvents(host.get(), QEvent::UpdateRequest);
    }
    void settle()
    {
        QCoreApplication::processEvents();
        repaintDirty();
    }

    std::unique_ptr<TmainForm> form;
    std::unique_ptr<ScaledWindow> host;
    double scale;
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
    std::initializer_list<const char *> moving; // every picture a step moves or redraws
    const char *lostTheDrag;
};

// The slider is grabbed 20 px in; each step moves it 5 px along its track, so
// the magnet, the pointer, the spring and the needle all move with it.
const DragSetup Slider {&TmainForm::Btn_exp1, &TmainForm::Img_vkl, &TmainForm::Img_polz, &TmainForm::GB2, Grab::Slider,
    510, 710, 5, {"Img_podv", "Img_magn", "Img_pruz", "Img_str", "Img_polz"}, "the slider did not follow the pointer"};

// The magnet is grabbed 100 px in and swept through the ring 4 px a step;
// with the switch closed every step moves the ring and redraws the leads.
const DragSetup Magnet {&TmainForm::Button1, &TmainForm::Img_k, &TmainForm::Img_mag, &TmainForm::GB3, Grab::Magnet, 230,
    350, 4, {"Image11", "Img_r2", "Img_shnur", "Img_mag", "Img_r1"}, "the magnet did not follow the pointer"};

// Where on the track the steps are taken: four steps' worth at either end,
// or around the middle.
enum class Stretch { LowEnd, Middle, HighEnd };

Sweep sweepAt(const DragSetup &drag, Stretch where)
{
    const int span = 4 * drag.step;
    const int middle = (drag.low + drag.high) / 2;
    switch (where) {
    case Stretch::LowEnd:
        return {drag.low, drag.low + span, drag.step};
    case Stretch::Middle:
        return {middle - span / 2, middle + span / 2, drag.step};
    case Stretch::HighEnd:
        break;
    }
    return {drag.high - span, drag.high, drag.step};
}

void closeCircuit(ShownForm &shown, const DragSetup &drag)
{
    TmainForm &form = *shown.form;
    shown.click(form.*drag.pageButton);
    shown.click(form.*drag.circuitSwitch, Grab::Switch);
}

// The dragged picture held and brought to the first place of the sweep.
struct HeldDrag
{
    HeldDrag(ShownForm &shown, const DragSetup &drag, Stretch where)
        : shown(shown)
        , drag(drag)
        , picture(shown.form.get()->*drag.dragged)
        , page(shown.form.get()->*drag.page)
        , y(picture->Top() + drag.grab.y())
        , sweep(sweepAt(drag, where))
    {
        closeCircuit(shown, drag);
        shown.press(picture, drag.grab);
        shown.settle();
        for (int left = picture->Left(); left != sweep.low;) {
            left += std::clamp(sweep.low - left, -drag.step, drag.step);
            shown.dragStep(page, {left + drag.grab.x(), y});
        }
        sweep.value = sweep.low;
    }
    ~HeldDrag() { shown.release(page, {sweep.value + drag.grab.x(), y}); }

    [[gnu::noinline]] void step() { shown.dragStep(page, {sweep.next() + drag.grab.x(), y}); }
    // Scaled, the pointer lands on the screen's pixels, each more than one
    // of the window's own.
    bool followed() const { return std::abs(picture->Left() - sweep.value) <= (shown.host ? 2 : 0); }

    ShownForm &shown;
    const DragSetup &drag;
    PictureElement *picture;
    Page *page;
    int y;
    Sweep sweep;
};

void DragStep(benchmark::State &state, const DragSetup &drag, Stretch where, double scale = 1.0)
{
    ShownForm shown(scale);
    HeldDrag held(shown, drag, where);
    PaintCounter counter(held.page);
    for (auto _ : state)
        held.step();
    reportPaints(state, counter);
    if (!held.followed())
        fail(state, drag.lostTheDrag);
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

// ---- the floor of a drag step ---------------------------------------------------

// What a step cannot do with less: copy its dirty pixels from a finished
// frame, then blend the pictures it moves over them, in painting order, each
// only where it meets the dirty part. Plain loops over the pixels, with no
// painter and no clipping.
struct StepPixels
{
    QRegion dirty; // page coordinates
    std::vector<std::pair<QImage, QPoint>> moving; // as painted, premultiplied, at their place
};

// Records the region of each paint event the page receives.
class DirtyRecorder : public QObject
{
public:
    explicit DirtyRecorder(QWidget *page) { page->installEventFilter(this); }
    QRegion dirty;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            dirty |= static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// A picture as its element paints it now, in the element's size.
QImage paintedForm(const PictureElement *element)
{
    QImage image = element->picture().shown(element->isTransparent());
    if (image.size() != element->size())
        image = image.scaled(element->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One row of premultiplied pixels blended over another, four at a time where
// SSE2 is at hand, with the rounding of Qt's own blend.
inline QRgb overPremultiplied(QRgb source, QRgb under)
{
    const uint keep = 255 - qAlpha(source);
    uint redBlue = (under & 0xff00ff) * keep;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((under >> 8) & 0xff00ff) * keep;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return source + (redBlue | alphaGreen);
}

void blendRow(const QRgb *from, QRgb *to, int count)
{
    int x = 0;
#ifdef __SSE2__
    const __m128i lowBytes = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi32(255);
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i *>(to + x));
        __m128i keep = _mm_sub_epi32(full, _mm_srli_epi32(source, 24));
        keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
        __m128i redBlue = _mm_mullo_epi16(_mm_and_si128(under, lowBytes), keep);
        __m128i alphaGreen = _mm_mullo_epi16(_mm_and_si128(_mm_srli_epi16(under, 8), lowBytes), keep);
        redBlue = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(redBlue, _mm_srli_epi16(redBlue, 8)), half), 8);
        alphaGreen
            = _mm_andnot_si128(lowBytes, _mm_add_epi16(_mm_add_epi16(alphaGreen, _mm_srli_epi16(alphaGreen, 8)), half));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), _mm_add_epi32(source, _mm_or_si128(redBlue, alphaGreen)));
    }
#endif
    for (; x < count; ++x)
        to[x] = overPremultiplied(from[x], to[x]);
}

[[gnu::noinline]] void paintFloor(const StepPixels &step, const QImage &frame, QImage &target)
{
    for (const QRect &part : step.dirty) {
        const qsizetype bytes = qsizetype(part.width()) * 4;
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(target.scanLine(y) + part.left() * 4, frame.constScanLine(y) + part.left() * 4, bytes);
    }
    for (const auto &[image, at] : step.moving) {
        for (const QRect &dirty : step.dirty) {
            const QRect part = dirty & QRect(at, image.size());
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y - at.y()));
                auto *to = reinterpret_cast<QRgb *>(target.scanLine(y));
                blendRow(from + part.left() - at.x(), to + part.left(), part.width());
            }
        }
    }
}

void DragFloor(benchmark::State &state, const DragSetup &drag, Stretch where)
{
    ShownForm shown;
    std::vector<StepPixels> recorded;
    QImage frame;
    {
        HeldDrag held(shown, drag, where);
        std::vector<PictureElement *> moving;
        for (QObject *child : held.page->children())
            for (const char *name : drag.moving)
                if (child->objectName() == QLatin1String(name))
                    moving.push_back(static_cast<PictureElement *>(child));
        if (moving.size() != drag.moving.size())
            return fail(state, "a moving picture is missing");
        // One whole back-and-forth of the sweep, step by step.
        const int cycle = 2 * (held.sweep.high - held.sweep.low) / drag.step;
        for (int i = 0; i < cycle; ++i) {
            DirtyRecorder recorder(held.page);
            held.step();
            StepPixels step {recorder.dirty, {}};
            for (const PictureElement *picture : moving)
                step.moving.emplace_back(paintedForm(picture), picture->pos());
            recorded.push_back(std::move(step));
        }
        frame = shown.form->grab(held.page->geometry()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage target = frame.copy();
    qint64 pixels = 0;
    qint64 blended = 0;
    size_t next = 0;
    for (auto _ : state) {
        const StepPixels &step = recorded[next];
        next = (next + 1) % recorded.size();
        paintFloor(step, frame, target);
        benchmark::DoNotOptimize(target.constBits());
        state.PauseTiming();
        for (const QRect &part : step.dirty) {
            pixels += qint64(part.width()) * part.height();
            for (const auto &[image, at] : step.moving) {
                const QRect met = part & QRect(at, image.size());
                blended += qint64(met.width()) * met.height();
            }
        }
        state.ResumeTiming();
    }
    const double steps = static_cast<double>(std::max<qint64>(1, state.iterations()));
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels) / steps);
    state.counters["blended"] = benchmark::Counter(static_cast<double>(blended) / steps);
}

// Each experiment at both ends of its track and in the middle: the step
// and its floor side by side, and the whole page as it was once judged by.
BENCHMARK_CAPTURE(DragStep, Exp1Low, Slider, Stretch::LowEnd)->Name("Exp1DragStep/low");
BENCHMARK_CAPTURE(DragFloor, Exp1Low, Slider, Stretch::LowEnd)->Name("Exp1DragFloor/low");
BENCHMARK_CAPTURE(DragStep, Exp1Middle, Slider, Stretch::Middle)->Name("Exp1DragStep/middle");
BENCHMARK_CAPTURE(DragFloor, Exp1Middle, Slider, Stretch::Middle)->Name("Exp1DragFloor/middle");
BENCHMARK_CAPTURE(DragStep, Exp1High, Slider, Stretch::HighEnd)->Name("Exp1DragStep/high");
BENCHMARK_CAPTURE(DragFloor, Exp1High, Slider, Stretch::HighEnd)->Name("Exp1DragFloor/high");
BENCHMARK_CAPTURE(PageRepaint, Exp1, Slider)->Name("Exp1PageRepaint");
BENCHMARK_CAPTURE(DragStep, Exp2Low, Magnet, Stretch::LowEnd)->Name("Exp2DragStep/low");
BENCHMARK_CAPTURE(DragFloor, Exp2Low, Magnet, Stretch::LowEnd)->Name("Exp2DragFloor/low");
BENCHMARK_CAPTURE(DragStep, Exp2Middle, Magnet, Stretch::Middle)->Name("Exp2DragStep/middle");
BENCHMARK_CAPTURE(DragFloor, Exp2Middle, Magnet, Stretch::Middle)->Name("Exp2DragFloor/middle");
BENCHMARK_CAPTURE(DragStep, Exp2High, Magnet, Stretch::HighEnd)->Name("Exp2DragStep/high");
BENCHMARK_CAPTURE(DragFloor, Exp2High, Magnet, Stretch::HighEnd)->Name("Exp2DragFloor/high");
BENCHMARK_CAPTURE(PageRepaint, Exp2, Magnet)->Name("Exp2PageRepaint");

// The same steps in the window shown scaled down on the commonest school
// laptop's screen, 1366 x 768: the window 1366 x 683.
constexpr double LaptopScale = 1366.0 / 1600;
BENCHMARK_CAPTURE(DragStep, Exp1ScaledLow, Slider, Stretch::LowEnd, LaptopScale)->Name("Exp1ScaledDragStep/low");
BENCHMARK_CAPTURE(DragStep, Exp1ScaledMiddle, Slider, Stretch::Middle, LaptopScale)->Name("Exp1ScaledDragStep/middle");
BENCHMARK_CAPTURE(DragStep, Exp1ScaledHigh, Slider, Stretch::HighEnd, LaptopScale)->Name("Exp1ScaledDragStep/high");
BENCHMARK_CAPTURE(DragStep, Exp2ScaledLow, Magnet, Stretch::LowEnd, LaptopScale)->Name("Exp2ScaledDragStep/low");
BENCHMARK_CAPTURE(DragStep, Exp2ScaledMiddle, Magnet, Stretch::Middle, LaptopScale)->Name("Exp2ScaledDragStep/middle");
BENCHMARK_CAPTURE(DragStep, Exp2ScaledHigh, Magnet, Stretch::HighEnd, LaptopScale)->Name("Exp2ScaledDragStep/high");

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
