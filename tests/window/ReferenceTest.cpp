// SPDX-License-Identifier: GPL-3.0-or-later
// The painted window, pixel for pixel, against reviewed pictures: every page,
// and the experiments at rest, with the circuit closed at the slider's and the
// magnet's ends and middle, and in each direction and pole combination.
//
// A difference fails the case and leaves, in the build folder, the picture
// now painted and a difference picture beside it. Renewing the references,
// after a change that is meant to show, is tools/renew-references (or
// LAB11_RENEW_REFERENCES=1 on this test).
#include "notebook/Notebook.h"
#include "tests/window/FormFixture.h"
#include "tests/window/KnownReport.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <ostream>

namespace {

// Drives the window into one state through the mouse, as a pupil would.
class Pupil
{
public:
    explicit Pupil(TmainForm &form)
        : m_form(form)
    { }

    void page(QPushButton *button) { click(button, button->rect().center()); }
    void click(QWidget *widget, QPoint local)
    {
        QTest::mouseClick(m_form.windowHandle(), Qt::LeftButton, {}, widget->mapTo(&m_form, local));
    }
    // Drags a picture sideways so that its Left ends at `left`.
    void dragTo(PictureElement *picture, QPoint grab, int left)
    {
        QWidget *page = picture->parentWidget();
        const QPoint from = picture->pos() + grab;
        const QPoint to(left + grab.x(), from.y());
        QTest::mousePress(m_form.windowHandle(), Qt::LeftButton, {}, page->mapTo(&m_form, from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(m_form.windowHandle(), page->mapTo(&m_form, from + (to - from) * step / 4));
        QTest::mouseRelease(m_form.windowHandle(), Qt::LeftButton, {}, page->mapTo(&m_form, to));
    }
    void slider(int left) { dragTo(m_form.Img_polz, {20, 40}, left); }
    void magnet(int left) { dragTo(m_form.Img_mag, {100, 20}, left); }
    void experiment1Switch() { click(m_form.Img_vkl, {83, 100}); }
    void experiment2Switch() { click(m_form.Img_k, {83, 100}); }
    // The pointer rests on an empty place of the window, hovering nothing.
    void rest() { QTest::mouseMove(m_form.windowHandle(), QPoint(1480, 200)); }

private:
    TmainForm &m_form;
};

struct PageState
{
    const char *name; // also the reference's file name
    const char *page;
    const char *state;
    std::function<void(Pupil &, TmainForm &)> reach;
};

void PrintTo(const PageState &s, std::ostream *out)
{
    *out << s.name;
}

const PageState States[] = {
    {"title", "GB0", "at start", [](Pupil &, TmainForm &) { /* the window as it starts */ }},
    {"procedure", "GB1", "as shown", [](Pupil &p, TmainForm &f) { p.page(f.Btn_teor); }},
    {"questions", "GB4", "as shown", [](Pupil &p, TmainForm &f) { p.page(f.Btn_vopr); }},
    {"experiment1_rest", "GB2", "at rest", [](Pupil &p, TmainForm &f) { p.page(f.Btn_exp1); }},
    {"experiment1_open_slider650", "GB2", "circuit open, slider dragged to 650",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.slider(650);
        }},
    {"experiment1_closed_slider510", "GB2", "circuit closed, slider at 510",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.experiment1Switch();
        }},
    {"experiment1_closed_slider600", "GB2", "circuit closed, slider at 600",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.experiment1Switch();
            p.slider(600);
        }},
    {"experiment1_closed_slider710", "GB2", "circuit closed, slider at 710",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.experiment1Switch();
            p.slider(710);
        }},
    {"experiment1_reversed_open", "GB2", "current reversed, circuit open",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.click(f.SpeedButton1, f.SpeedButton1->rect().center());
        }},
    {"experiment1_reversed_closed_slider600", "GB2", "current reversed, circuit closed, slider at 600",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.click(f.SpeedButton1, f.SpeedButton1->rect().center());
            p.experiment1Switch();
            p.slider(600);
        }},
    {"experiment1_reversed_closed_slider710", "GB2", "current reversed, circuit closed, slider at 710",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Btn_exp1);
            p.click(f.SpeedButton1, f.SpeedButton1->rect().center());
            p.experiment1Switch();
            p.slider(710);
        }},
    {"experiment2_rest", "GB3", "at rest", [](Pupil &p, TmainForm &f) { p.page(f.Button1); }},
    {"experiment2_open_magnet230", "GB3", "switch open, magnet dragged to 230",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.magnet(230);
        }},
    {"experiment2_closed_magnet350", "GB3", "switch closed, magnet at 350",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.experiment2Switch();
        }},
    {"experiment2_closed_magnet290", "GB3", "switch closed, magnet at 290",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.experiment2Switch();
            p.magnet(290);
        }},
    {"experiment2_closed_magnet230", "GB3", "switch closed, magnet at 230",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.experiment2Switch();
            p.magnet(230);
        }},
    {"experiment2_closed_reversed_magnet230", "GB3", "current reversed, switch closed, magnet at 230",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.click(f.SpeedButton2, f.SpeedButton2->rect().center());
            p.experiment2Switch();
            p.magnet(230);
        }},
    {"experiment2_closed_poles_magnet230", "GB3", "poles swapped, switch closed, magnet at 230",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.click(f.SpeedButton3, f.SpeedButton3->rect().center());
            p.experiment2Switch();
            p.magnet(230);
        }},
    {"experiment2_closed_reversed_poles_magnet230", "GB3",
        "current reversed and poles swapped, switch closed, magnet at 230",
        [](Pupil &p, TmainForm &f) {
            p.page(f.Button1);
            p.click(f.SpeedButton2, f.SpeedButton2->rect().center());
            p.click(f.SpeedButton3, f.SpeedButton3->rect().center());
            p.experiment2Switch();
            p.magnet(230);
        }},
    {"report_known", "GB5", "a known report taken back",
        [](Pupil &p, TmainForm &f) {
            f.notebook().restore(knownReport());
            p.page(f.Btn_otch);
        }},
};

QString referencePath(const char *name)
{
    return QStringLiteral(LAB11_REFERENCES_DIR "/%1.png").arg(QLatin1String(name));
}

QString differencesFolder()
{
    return QStringLiteral(LAB11_DIFFERENCES_DIR);
}

// The changed pixels in red over a pale copy of the reference.
QImage differencePicture(const QImage &reference, const QImage &painted, QRect *changed, int *count)
{
    const QSize size = reference.size().expandedTo(painted.size());
    QImage difference(size, QImage::Format_RGB32);
    *count = 0;
    *changed = {};
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool inReference = reference.rect().contains(x, y);
            const bool inPainted = painted.rect().contains(x, y);
            const QRgb was = inReference ? reference.pixel(x, y) : qRgb(255, 255, 255);
            if (inReference && inPainted && was == painted.pixel(x, y)) {
                const int grey = 192 + qGray(was) / 4;
                difference.setPixel(x, y, qRgb(grey, grey, grey));
                continue;
            }
            difference.setPixel(x, y, qRgb(255, 0, 0));
            *changed |= QRect(x, y, 1, 1);
            ++*count;
        }
    return difference;
}

class PaintedReference : public FormFixture, public testing::WithParamInterface<PageState>
{
};

TEST_P(PaintedReference, matchesTheReviewedPicture)
{
    const PageState &s = GetParam();
    Pupil pupil(*form);
    s.reach(pupil, *form);
    pupil.rest();
    ASSERT_EQ(shownPage()->objectName(), QLatin1String(s.page));
    const QImage painted = form->grab().toImage().convertToFormat(QImage::Format_RGB32);

    const QString path = referencePath(s.name);
    if (qEnvironmentVariableIntValue("LAB11_RENEW_REFERENCES") == 1) {
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(painted.save(path)) << path.toStdString();
        std::printf("renewed %s\n", qPrintable(path));
        return;
    }
    const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(reference.isNull()) << "no reference " << path.toStdString()
                                     << "; tools/renew-references makes it from the window as painted now";
    const QString now = differencesFolder() + QStringLiteral("/%1.png").arg(QLatin1String(s.name));
    const QString marked = differencesFolder() + QStringLiteral("/%1-difference.png").arg(QLatin1String(s.name));
    if (reference == painted) {
        QFile::remove(now); // left by an earlier run that differed
        QFile::remove(marked);
        return;
    }

    QRect changed;
    int count = 0;
    const QImage difference = differencePicture(reference, painted, &changed, &count);
    const QRect onPage = changed.translated(-shownPage()->pos());
    QDir().mkpath(differencesFolder());
    painted.save(now);
    difference.save(marked);
    ADD_FAILURE() << "page " << s.page << ", " << s.state << ": " << count << " pixels differ within x "
                  << changed.left() << ".." << changed.right() << ", y " << changed.top() << ".." << changed.bottom()
                  << " of the window (x " << onPage.left() << ".." << onPage.right() << ", y " << onPage.top() << ".."
                  << onPage.bottom() << " of the page; size now " << painted.width() << " x " << painted.height()
                  << ", reference " << reference.width() << " x " << reference.height()
                  << ")\n  painted now: " << now.toStdString() << "\n  difference:  " << marked.toStdString()
                  << "\n  reference:   " << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(PageStates, PaintedReference, testing::ValuesIn(States),
    [](const testing::TestParamInfo<PageState> &info) { return info.param.name; });

} // namespace
