// SPDX-License-Identifier: GPL-3.0-or-later
// A long lesson in one process: 10,000 page switches, the switch of each
// experiment thrown and its picture dragged on every visit, each page painted.
// The visits repeat every 20 switches (four rounds of the five pages, in which
// each experiment goes through its switch and direction or poles states);
// resident memory after that first pass is the baseline, and at the end it may
// have grown by less than 2 MB. Before each reading the allocator hands back
// what it only keeps in store, so that the reading is what is held.
//
//   lab11_long_run [PAGE_SWITCHES]
#include "tests/soak/SoakRun.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true; // its quarantine holds freed memory back
#else
constexpr bool UnderAddressSanitizer = false;
#endif

constexpr long AllowedGrowthKb = 2048;

long residentKb()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void click(TmainForm &form, const QWidget *widget)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&form, widget->rect().center()));
}

// Grabs the picture in its middle and pulls it `distance` pixels sideways in
// four steps, the last one beyond the window, and lets go there.
void drag(TmainForm &form, const QWidget *picture, int distance)
{
    QWindow *window = form.windowHandle();
    const QPoint grab = picture->mapTo(&form, picture->rect().center());
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 3; ++step)
        QTest::mouseMove(window, grab + QPoint(distance * step / 3, 0));
    QTest::mouseMove(window, QPoint(-40, grab.y()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-40, grab.y()));
}

// One visit to a page: its button, and on an experiment page the switch and a
// drag there and back; then the window paints.
int visit(TmainForm &form, int page, int visitNumber)
{
    QPushButton *const buttons[] = {form.Btn_tit, form.Btn_teor, form.Btn_exp1, form.Button1, form.Btn_vopr};
    click(form, buttons[page]);
    int drags = 0;
    if (page == 2) {
        click(form, form.Img_vkl);
        if (visitNumber % 2)
            click(form, form.SpeedButton1);
        drag(form, form.Img_polz, 150);
        ++drags;
    } else if (page == 3) {
        click(form, form.Img_k);
        if (visitNumber % 2)
            click(form, form.SpeedButton3);
        drag(form, form.Img_mag, -100);
        ++drags;
    }
    form.repaint();
    return drags;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int switches = argc > 1 ? std::atoi(argv[1]) : 10000;

    SoakRun run;
    TmainForm &form = run.form();
    constexpr int FirstPass = 20;
    int drags = 0;
    for (int i = 0; i < FirstPass; ++i)
        drags += visit(form, i % 5, i / 5);
    const long before = residentKb();
    for (int i = FirstPass; i < switches; ++i)
        drags += visit(form, i % 5, i / 5);
    const long after = residentKb();

    const auto broken = run.invariants().check(form);
    std::printf("VmRSS after the first pass %ld kB, after %d page switches and %d drags %ld kB: %+ld kB\n", before,
        switches, drags, after, after - before);
    if (broken) {
        std::printf("and then: %s: %s\n", qPrintable(broken->rule), qPrintable(broken->detail));
        return 1;
    }
    if (before < 0 || after < 0) {
        std::printf("no VmRSS in /proc/self/status\n");
        return 1;
    }
    if (UnderAddressSanitizer) {
        std::printf("not judged under AddressSanitizer, whose quarantine holds freed memory; LeakSanitizer "
                    "looks for leaks at the end\n");
        return 0;
    }
    if (after - before >= AllowedGrowthKb) {
        std::printf("resident memory grew by %ld kB, the limit is %ld kB\n", after - before, AllowedGrowthKb);
        return 1;
    }
    return 0;
}
