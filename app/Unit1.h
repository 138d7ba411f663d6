// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ElementTable.h"
#include "app/ModuleState.h"
#include "app/WindowFit.h"
#include "app/display/DisplayMode.h"
#include "toolkit/PictureLibrary.h"

#include <QHash>
#include <QSize>
#include <QWidget>

#include <memory>
#include <span>

class Notebook;
class Page;
struct ButtonRow;
struct PageRow;
class NeedleOverlay;
class OverlayElement;
class PictureElement;
class QKeyEvent;
struct AccessibleRow;
class QPushButton;
class SpeedButton;

// The main window: six pages on top of one another at the left, a column of
// seven buttons at the right. Every event handler of the program is a method of
// this class; each lives in the folder of its subsystem.
class TmainForm : public QWidget, protected ModuleState
{
    Q_OBJECT

public:
    // Whole: every page is built at once. TitleFirst: the title page and the
    // buttons only; the pages it hides follow right after the first frame.
    enum class Start { Whole, TitleFirst };

    explicit TmainForm(std::unique_ptr<DisplayMode> display = createPlatformDisplayMode(), Start start = Start::Whole);
    ~TmainForm() override;

    const ModuleState &moduleState() const { return *this; }

    // Where the window goes on the work area of the primary display as it is
    // now, with the frame that the window manager reports around the window
    // that shows it, and the scale it needs there (below 1 only where it does
    // not fit).
    WindowFit fitOnDesktop(QMargins frame) const;

    // The frame that the window manager reports around the window; none
    // before it is shown, or while a ScaledWindow shows it.
    QMargins reportedFrame() const;

    // Places the window unscaled where fitOnDesktop() puts it.
    void placeOnDesktop();

    // --- the shell
    void FormCreate();
    void FormDestroy();
    void FormKeyPress(QChar key);
    void ShowPage(Page *page);
    void SetDisplayMode(quint16 width, quint16 height);

    void Btn_titClick();
    void Btn_teorClick();
    void Btn_exp1Click();
    void Button1Click();
    void Btn_voprClick();
    void Btn_otchClick();
    void Btn_closeClick();

    // --- the overlays
    void DrawNeedle(NeedleOverlay *overlay, int degrees);
    void DrawLeads(int offset);

    // --- experiment 1
    void Img_vklClick();
    void Img_polzMouseDown(Qt::MouseButton button, int x, int y);
    void Img_polzMouseMove(int x, int y);
    void Img_polzMouseUp(Qt::MouseButton button, int x, int y);
    void SpeedButton1Click();

    // --- experiment 2
    void Img_kClick();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Img_magMouseDown(Qt::MouseButton button, int x, int y);
    void Img_magMouseMove(int x, int y);
    void Img_magMouseUp(Qt::MouseButton button, int x, int y);

    // --- the pupil's record
    void Btn_pdfClick();
    void Btn_pechClick();
    // Asked before the window closes: with entries no saved report holds,
    // the pupil saves the report, closes without it, or goes back.
    void FormCloseQuery(bool &canClose);
    // A termination signal: the window closes without a question, and the
    // kept entries wait for the next start.
    void closeKeepingEntries();
    Notebook &notebook() const { return *m_notebook; }

    // An element of any page by its name in the window description (its objectName).
    template<typename T = QWidget> T *element(const char *name) const
    {
        return qobject_cast<T *>(m_elements.value(QString::fromLatin1(name)));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyWindowSettings();
    void buildButtons();
    QPushButton *buildButton(const ButtonRow &row);
    Page *buildPage(const PageRow &row);
    void buildRemainingPages();
    void buildElements(Page *page, std::span<const ElementRow> rows);
    void decodeEveryPicture();
    void experimentsAtRest();
    QWidget *createElement(Page *page, const ElementRow &row);
    void bindElement(const ElementRow &row, QWidget *widget);
    void connectHandlers(PictureElement *picture, const Handlers &on);
    void coilAtRest();
    QList<Page *> pages() const;
    const PageRow *shownPageRow() const;
    QPushButton *buttonAfter(QPushButton *button) const;
    void describePage(const PageRow &row);
    void followWithTheScreenReader(std::span<const PageRow *const> rows);
    QList<QWidget *> instrumentsOf(std::span<const AccessibleRow> rows) const;
    void instrumentsFollowTheScreenReader();
    QWidget *whereWorkBegins(Page *page) const;
    void pageOpened();
    bool experimentKey(const QKeyEvent &event);
    void setOuterSize(QSize outer);
    void fitOuterSize();
    // The pupil's record (notebook/): its keys, its focus, its start.
    enum class RecordKey { Elsewhere, ForTheField, Taken };
    RecordKey recordKey(const QKeyEvent &event);
    void pressOutsideRecord(QWidget *target);
    void leaveRecord();
    void prepareRecord();
    void offerKeptEntries();
    bool saveReport();

    std::unique_ptr<DisplayMode> m_display;
    PictureLibrary m_pictures;
    QHash<QString, QWidget *> m_elements;
    QHash<Page *, QList<QWidget *>> m_instruments; // what a pupil works on each experiment page
    QSize m_outerSize;
    Notebook *m_notebook = nullptr;
    bool m_keptEntriesOffered = false;
    bool m_closingBySignal = false;
    QString m_reportFolder; // where the last report was saved

public:
    // The elements the handlers work on, named as in the window description;
    // each is held by the row that creates it (the page's table).
    Page *GB0 = nullptr;
    Page *GB1 = nullptr;
    Page *GB2 = nullptr;
    Page *GB3 = nullptr;
    Page *GB4 = nullptr;
    Page *GB5 = nullptr;

    QPushButton *Btn_tit = nullptr;
    QPushButton *Btn_teor = nullptr;
    QPushButton *Btn_exp1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Btn_vopr = nullptr;
    QPushButton *Btn_otch = nullptr;
    QPushButton *Btn_close = nullptr;

    // experiment 1
    PictureElement *Img_podv = nullptr;
    PictureElement *Img_magn = nullptr;
    PictureElement *Img_pruz = nullptr;
    PictureElement *Img_kl1 = nullptr;
    PictureElement *Img_kl0 = nullptr;
    PictureElement *Img_npr = nullptr;
    PictureElement *Img_npo = nullptr;
    NeedleOverlay *Img_str = nullptr;
    PictureElement *Img_fon = nullptr;
    PictureElement *Img_vkl = nullptr;
    PictureElement *Img_polz = nullptr;
    PictureElement *Img_f1 = nullptr;
    PictureElement *Img_f2 = nullptr;
    PictureElement *Img_nt = nullptr;
    SpeedButton *SpeedButton1 = nullptr;

    // experiment 2
    NeedleOverlay *Image11 = nullptr;
    PictureElement *Img_r2 = nullptr;
    OverlayElement *Img_shnur = nullptr;
    PictureElement *Img_np = nullptr;
    PictureElement *Img_ff = nullptr;
    PictureElement *Img_ff1 = nullptr;
    PictureElement *Img_ff2 = nullptr;
    PictureElement *Img_k = nullptr;
    SpeedButton *SpeedButton2 = nullptr;
    SpeedButton *SpeedButton3 = nullptr;
    PictureElement *Img_mag1 = nullptr;
    PictureElement *Img_mag2 = nullptr;
    PictureElement *Img_mag = nullptr;
    PictureElement *Img_r1 = nullptr;
};
