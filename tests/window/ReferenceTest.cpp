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

#include <ostream>
#include <vector>

namespace {

// One state of a page, reached through the mouse as a pupil reaches it: the
// page's button, then the clicks in their order (a switch at its lever, a
// button in its middle), then the draggable picture taken at its grab point
// and pulled to a Left.
struct PageState
{
    const char *name; // also the reference's file name
    const char *page;
    const char *state;
    const char *pageButton = nullptr; // none: the window as it starts
    std::vector<const char *> clicks = {};
    const char *dragged = nullptr;
    QPoint grab = {};
    int left = 0;
    bool knownReport = false; // the record holds a known report before all this
};

void PrintTo(const PageState &s, std::ostream *out)
{
    *out << s.name;
}

const PageState States[] = {
    {"title", "GB0", "at start"},
    {"procedure", "GB1", "as shown", "Btn_teor"},
    {"questions", "GB4", "as shown", "Btn_vopr"},
    {"report_known", "GB5", "a known report taken back", "Btn_otch", {}, nullptr, {}, 0, true},
    {"experiment1_rest", "GB2", "at rest", "Btn_exp1"},
    {"experiment1_open_slider650", "GB2", "circuit open, slider dragged to 650", "Btn_exp1", {}, "Img_polz",
        Grab::Slider, 650},
    {"experiment1_closed_slider510", "GB2", "circuit closed, slider at 510", "Btn_exp1", {"Img_vkl"}},
    {"experiment1_closed_slider600", "GB2", "circuit closed, slider at 600", "Btn_exp1", {"Img_vkl"}, "Img_polz",
        Grab::Slider, 600},
    {"experiment1_closed_slider710", "GB2", "circuit closed, slider at 710", "Btn_exp1", {"Img_vkl"}, "Img_polz",
        Grab::Slider, 710},
    {"experiment1_reversed_open", "GB2", "current reversed, circuit open", "Btn_exp1", {"SpeedButton1"}},
    {"experiment1_reversed_closed_slider600", "GB2", "current reversed, circuit closed, slider at 600", "Btn_exp1",
        {"SpeedButton1", "Img_vkl"}, "Img_polz", Grab::Slider, 600},
    {"experiment1_reversed_closed_slider710", "GB2", "current reversed, circuit closed, slider at 710", "Btn_exp1",
        {"SpeedButton1", "Img_vkl"}, "Img_polz", Grab::Slider, 710},
    {"experiment2_rest", "GB3", "at rest", "Button1"},
    {"experiment2_open_magnet230", "GB3", "switch open, magnet dragged to 230", "Button1", {}, "Img_mag", Grab::Magnet,
        230},
    {"experiment2_closed_magnet350", "GB3", "switch closed, magnet at 350", "Button1", {"Img_k"}},
    {"experiment2_closed_magnet290", "GB3", "switch closed, magnet at 290", "Button1", {"Img_k"}, "Img_mag",
        Grab::Magnet, 290},
    {"experiment2_closed_magnet230", "GB3", "switch closed, magnet at 230", "Button1", {"Img_k"}, "Img_mag",
        Grab::Magnet, 230},
    {"experiment2_closed_reversed_magnet230", "GB3", "current reversed, switch closed, magnet at 230", "Button1",
        {"SpeedButton2", "Img_k"}, "Img_mag", Grab::Magnet, 230},
    {"experiment2_closed_poles_magnet230", "GB3", "poles swapped, switch closed, magnet at 230", "Button1",
        {"SpeedButton3", "Img_k"}, "Img_mag", Grab::Magnet, 230},
    {"experiment2_closed_reversed_poles_magnet230", "GB3",
        "current reversed and poles swapped, switch closed, magnet at 230", "Button1",
        {"SpeedButton2", "SpeedButton3", "Img_k"}, "Img_mag", Grab::Magnet, 230},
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
    if (s.knownReport)
        form->notebook().restore(knownReport());
    if (s.pageButton)
        click(form->element(s.pageButton));
    for (const char *name : s.clicks) {
        QWidget *element = form->element(name);
        if (qobject_cast<PictureElement *>(element))
            click(element, Grab::Switch);
        else
            click(element);
    }
    if (s.dragged)
        dragTo(form->element(s.dragged), s.grab, s.left);
    rest();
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
