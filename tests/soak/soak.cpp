// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's hands on the real window: seeded random events on the offscreen
// platform, the rules checked after every one of them, and at the end the
// way out, after which the display must be back as it was found.
//
//   lab11_soak [--events N] [--shrink-seconds S] SEED...
//   lab11_soak --replay FILE      (one event a line, as a failure prints them)
//
// A failure prints the seed, the event after which a rule broke, and the
// list reduced to the fewest events that still break the same rule.
#include "tests/soak/PupilEvents.h"
#include "tests/soak/Shrink.h"
#include "tests/soak/SoakRun.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

// The test library complains about every event outside the window, and a
// pupil's mouse is outside the window a good part of the time; the offscreen
// platform says once a window that it cannot pass size hints on.
QtMessageHandler defaultHandler = nullptr;
void quietOutside(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window")))
        return;
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    defaultHandler(type, context, message);
}

void print(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

std::optional<Violation> leave(SoakRun &run, bool byEsc);

// Plays the events on a new window, then takes the way out; the first rule
// broken, if any.
std::optional<Violation> replay(const std::vector<PupilEvent> &events, bool byEsc, size_t *brokenAt = nullptr)
{
    SoakRun run;
    if (auto violation = run.invariants().check(run.form()))
        return violation;
    for (size_t i = 0; i < events.size(); ++i) {
        play(run.form(), events[i]);
        if (auto violation = run.invariants().check(run.form())) {
            if (brokenAt)
                *brokenAt = i;
            return violation;
        }
    }
    if (brokenAt)
        *brokenAt = events.size();
    return leave(run, byEsc);
}

void printEvents(const std::vector<PupilEvent> &events)
{
    for (const PupilEvent &event : events)
        print(QStringLiteral("    ") + describe(event));
}

bool typingInAField(const TmainForm &form)
{
    QWidget *focus = form.focusWidget();
    return qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus);
}

// Anything the pupil typed is given up: the question before closing is
// answered "Закрыть без сохранения".
void closeWithoutSaving()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            for (QAbstractButton *button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Закрыть без сохранения"))
                    button->click();
}

// The way out at the end of a run: Esc (after the Esc that leaves a field
// being typed in), or a click on "выход". The window closes, and destroying
// it asks for the display's size at start again.
std::optional<Violation> leave(SoakRun &run, bool byEsc)
{
    TmainForm &form = run.form();
    // A pupil lets go of the mouse before reaching for "выход".
    releaseHeldButtons(form);
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, closeWithoutSaving);
    answer.start();
    if (byEsc && typingInAField(form))
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    if (byEsc)
        QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    else
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.Btn_close->geometry().center());
    const char *way = byEsc ? "Esc" : "\"выход\"";
    if (form.isVisible())
        return Violation {QStringLiteral("way out"), QStringLiteral("%1 leaves the window open").arg(way)};
    run.end();
    const QList<QSize> expected {QSize(1600, 900), SoakRun::Screen};
    if (run.display().requests != expected)
        return Violation {QStringLiteral("way out"),
            QStringLiteral("after %1 the display was asked for %2 modes, "
                           "the last %3 x %4")
                .arg(way)
                .arg(run.display().requests.size())
                .arg(run.display().requests.value(-1).width())
                .arg(run.display().requests.value(-1).height())};
    return std::nullopt;
}

// How much of the experiments a run reached: the states of both tables,
// the slider's places with the circuit closed, the ring's offsets.
struct Reach
{
    QSet<int> pages, states1, states2, sliderClosed, ringOffsets;

    void see(const TmainForm &form)
    {
        const ModuleState &state = form.moduleState();
        const QList<Page *> all {form.GB0, form.GB1, form.GB2, form.GB3, form.GB4, form.GB5};
        for (int i = 0; i < all.size(); ++i)
            if (all[i]->width() > 0)
                pages.insert(i);
        states1.insert(state.Exp1Switch * 10 + state.Exp1Direction);
        if (state.Exp2Direction != 0)
            states2.insert(state.Exp2Switch * 100 + state.Exp2Direction * 10 + state.MagnetPoles);
        if (state.Exp1Switch == 1)
            sliderClosed.insert(form.Img_polz->Left());
        ringOffsets.insert(form.Img_r1->Left() - 246);
    }

    QString summary() const
    {
        return QStringLiteral("pages %1/5, experiment 1 states %2/4, experiment 2 states %3/8, "
                              "slider places with the circuit closed %4/201, ring offsets %5/61")
            .arg(pages.size())
            .arg(states1.size())
            .arg(states2.size())
            .arg(sliderClosed.size())
            .arg(ringOffsets.size());
    }
};

int soak(quint64 seed, int count, int shrinkSeconds)
{
    QElapsedTimer clock;
    clock.start();
    Pupil pupil(seed);
    std::vector<PupilEvent> events;
    events.reserve(size_t(count));
    std::optional<Violation> violation;
    Reach reach;
    {
        SoakRun run;
        violation = run.invariants().check(run.form());
        while (!violation && int(events.size()) < count) {
            events.push_back(pupil.next(run.form()));
            play(run.form(), events.back());
            violation = run.invariants().check(run.form());
            reach.see(run.form());
        }
        if (!violation)
            violation = leave(run, seed % 2 == 0);
        if (!violation) {
            std::printf("seed %llu: %d events in %.1f s, every rule held, the way out put the display back\n"
                        "seed %llu reached %s\n",
                static_cast<unsigned long long>(seed), count, clock.elapsed() / 1000.0,
                static_cast<unsigned long long>(seed), qPrintable(reach.summary()));
            return 0;
        }
    }

    const QString last = events.empty() ? QStringLiteral("none") : describe(events.back());
    const QString broken = QStringLiteral("seed %1: after event %2 (%3): %4: %5");
    print(broken.arg(seed).arg(events.size()).arg(last, violation->rule, violation->detail));
    const QString rule = violation->rule;
    bool finished = false;
    const std::vector<PupilEvent> shortest = shrink(
        events,
        [&](const std::vector<PupilEvent> &list) {
            const auto found = replay(list, seed % 2 == 0);
            return found && found->rule == rule;
        },
        qint64(shrinkSeconds) * 1000, &finished);
    const auto again = replay(shortest, seed % 2 == 0);
    const QString detail = again ? again->detail : QStringLiteral("not reproduced on a new window");
    const QString reduced = QStringLiteral("seed %1: reduced to %2 events, which break \"%3\" (%4):");
    print(reduced.arg(seed).arg(shortest.size()).arg(rule, detail));
    printEvents(shortest);
    const QString stopped
        = QStringLiteral("seed %1: the reduction stopped after %2 s; --shrink-seconds gives it longer");
    if (!finished)
        print(stopped.arg(seed).arg(shrinkSeconds));
    return 1;
}

int replayFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        print(QStringLiteral("cannot read %1").arg(path));
        return 2;
    }
    std::vector<PupilEvent> events;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto event = parsePupilEvent(line);
        if (!event) {
            print(QStringLiteral("not an event: %1").arg(line));
            return 2;
        }
        events.push_back(*event);
    }
    size_t at = 0;
    const auto violation = replay(events, true, &at);
    if (!violation) {
        std::printf("%zu events, every rule held, Esc put the display back\n", events.size());
        return 0;
    }
    const QString event = at < events.size() ? describe(events[at]) : QStringLiteral("Esc");
    print(QStringLiteral("after event %1 (%2): %3: %4").arg(at + 1).arg(event, violation->rule, violation->detail));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    defaultHandler = qInstallMessageHandler(quietOutside);

    const QStringList arguments = QApplication::arguments().mid(1);
    int count = 25000;
    int shrinkSeconds = 90;
    QList<quint64> seeds;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--replay") && hasValue)
            return replayFile(arguments[++i]);
        if (argument == QLatin1String("--events") && hasValue)
            count = arguments[++i].toInt();
        else if (argument == QLatin1String("--shrink-seconds") && hasValue)
            shrinkSeconds = arguments[++i].toInt();
        else
            seeds.append(argument.toULongLong());
    }
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "usage: lab11_soak [--events N] [--shrink-seconds S] SEED... | --replay FILE\n");
        return 2;
    }
    int failed = 0;
    for (quint64 seed : seeds)
        failed += soak(seed, count, shrinkSeconds);
    return failed == 0 ? 0 : 1;
}
