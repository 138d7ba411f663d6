// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Unit1.h"

#include "app/Scenes.h"
#include "app/WindowFit.h"
#include "experiment1/rules/Rules.h"
#include "notebook/Notebook.h"
#include "overlays/NeedleOverlay.h"
#include "toolkit/Accessible.h"
#include "toolkit/Fonts.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/rules/Colours.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int PageHeight = 746;
constexpr int PageShownWidth = 1380;

// The six pages in creation order, each with its element rows: the title
// page, then the five it hides.
const PageRow *const Pages[]
    = {&TitlePage, &ProcedurePage, &Experiment1Page, &Experiment2Page, &QuestionsPage, &ReportPage};
const std::span<const PageRow *const> RemainingPages = std::span(Pages).subspan(1);

// The button column, in creation order: the pages' buttons, then "выход".
const ButtonRow CloseButton {&TmainForm::Btn_close, "Btn_close", "выход", 678, &TmainForm::Btn_closeClick};
constexpr int ButtonLeft = 1404;
constexpr QSize ButtonSize {160, 25};

// "задание 2" comes last although it sits between "задание 1" and "вопросы";
// "отчёт" follows "вопросы" as it does in the column.
QPushButton *TmainForm::*const TabOrder[] = {
    &TmainForm::Btn_tit,
    &TmainForm::Btn_teor,
    &TmainForm::Btn_exp1,
    &TmainForm::Btn_vopr,
    &TmainForm::Btn_otch,
    &TmainForm::Btn_close,
    &TmainForm::Button1,
};

} // namespace

TmainForm::TmainForm(std::unique_ptr<DisplayMode> display, Start start)
    : QWidget(nullptr)
    , m_display(std::move(display))
    , m_notebook(new Notebook(this))
{
    setObjectName(QStringLiteral("mainForm"));
    // Before anything asks how a screen reader sees the window (its title
    // being set is already such a question): a frame, not a plain widget.
    Accessible::install();
    Accessible::describeWindow(this);
    applyWindowSettings();
    buildPage(TitlePage);
    buildButtons();
    FormCreate();
    if (start == Start::Whole)
        buildRemainingPages();
}

TmainForm::~TmainForm()
{
    qApp->removeEventFilter(this);
    FormDestroy();
}

void TmainForm::applyWindowSettings()
{
    setWindowTitle(QStringLiteral("Лабораторные работы, 11 класс"));
    // A fixed dialog frame with a close box and a system menu, no minimise or
    // maximise box, on top of other windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette white = palette();
    white.setColor(QPalette::Window, Colours::clWhite);
    white.setColor(QPalette::WindowText, Colours::clWindowText);
    setPalette(white);
    setAutoFillBackground(true);
    setFont(Fonts::font(11));
    setFixedSize(1584, 762); // the client area as stored
    // Key preview: the window sees every keystroke before the focused control.
    qApp->installEventFilter(this);
}

Page *TmainForm::buildPage(const PageRow &row)
{
    auto *page = new Page(QString::fromUtf8(row.caption), this);
    page->setObjectName(QString::fromLatin1(row.name));
    page->setGeometry(row.left, row.top, row.storedWidth, PageHeight);
    page->setFont(Fonts::font(16));
    QPalette palette = page->palette();
    palette.setColor(QPalette::WindowText, row.fontColor);
    palette.setColor(QPalette::Window, Colours::clWhite);
    page->setPalette(palette);
    if (row.background == PageBackground::OwnWhite) {
        page->setParentColor(false);
        page->setParentBackground(false);
    }
    this->*row.page = page;
    m_elements.insert(page->objectName(), page);
    buildElements(page, row.elements);
    for (PictureHolder store : row.borrowedStores)
        if (!(this->*store))
            qFatal("lab11: page %s copies from a picture store that no page built before it holds", row.name);
    describePage(row);
    return page;
}

// The pages the title page hides. Built after the title page and the buttons,
// they are put back beneath the buttons in their own creation order, hidden:
// the title page is the one shown while they come into being. A page is
// narrowed before it is stacked, for a widget stacked anew has its
// rectangle repainted, and the title page's pixels would be painted again.
void TmainForm::buildRemainingPages()
{
    if (GB1)
        return;
    for (const PageRow *row : RemainingPages) {
        Page *page = buildPage(*row);
        page->setWidth(0);
        page->stackUnder(Btn_tit);
        page->show();
    }
    followWithTheScreenReader(RemainingPages);
    experimentsAtRest();
    prepareRecord();
}

void TmainForm::buildButtons()
{
    for (const PageRow *page : Pages) {
        // A page just opened says what it is, once its handler has run.
        connect(buildButton(page->button), &QPushButton::clicked, this, &TmainForm::pageOpened);
    }
    buildButton(CloseButton);
    for (size_t i = 0; i + 1 < std::size(TabOrder); ++i)
        setTabOrder(this->*TabOrder[i], this->*TabOrder[i + 1]);
    Btn_tit->setFocus();
}

QPushButton *TmainForm::buildButton(const ButtonRow &row)
{
    auto *button = new QPushButton(QString::fromUtf8(row.caption), this);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(QRect(QPoint(ButtonLeft, row.top), ButtonSize));
    button->setFont(Fonts::font(19));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    // Every page exists before a button's own handler runs.
    connect(button, &QPushButton::clicked, this, &TmainForm::buildRemainingPages);
    connect(button, &QPushButton::clicked, this, row.click);
    this->*row.member = button;
    m_elements.insert(button->objectName(), button);
    return button;
}

// ---- start-up and shutdown ------------------------------------------------

void TmainForm::FormCreate()
{
    decodeEveryPicture();
    const QSize screen = m_display->primarySize();
    SavedScreenWidth = static_cast<quint16>(screen.width());
    SavedScreenHeight = static_cast<quint16>(screen.height());
    SetDisplayMode(1600, 900);
    setOuterSize(QSize(1600, 800));
    ShowPage(GB0);
    Exp1Switch = 0;
    Exp1Direction = 1;
    // The rest of the start state belongs to the experiment pages and is set
    // as they are built: experimentsAtRest().
}

// Every picture of every page is decoded, and found sound, before the display
// is switched: a damaged one stops the start with the screen untouched.
void TmainForm::decodeEveryPicture()
{
    for (const PageRow *page : Pages)
        for (const ElementRow &row : page->elements)
            if (row.picture)
                m_pictures.picture(QString::fromLatin1(row.picture));
}

// The needles at rest and the leads straight.
void TmainForm::experimentsAtRest()
{
    for (NeedleOverlay *overlay : {Img_str, Image11})
        overlay->prepare();
    DrawNeedle(Img_str, Exp1::NeedleRestAngle);
    DrawNeedle(Image11, 0);
    coilAtRest();
}

// The first frame goes out with the title page alone; the other pages are
// built right after it (a button pressed sooner builds them first).
void TmainForm::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Should a second paint come first, the second call finds them built.
    if (!GB1)
        QMetaObject::invokeMethod(this, &TmainForm::buildRemainingPages, Qt::QueuedConnection);
}

void TmainForm::FormDestroy()
{
    SetDisplayMode(SavedScreenWidth, SavedScreenHeight);
}

void TmainForm::SetDisplayMode(quint16 width, quint16 height)
{
    m_display->request(width, height);
}

// Centred on the work area of the primary display, read from the display
// server so that the mode switched at start is already counted. On a single
// display this is the centre of the desktop less its panels; with a projector
// beside the laptop the window stays whole on one screen. A display too small
// for the window gets a scale.
WindowFit TmainForm::fitOnDesktop(QMargins frame) const
{
    const QSize outer = m_outerSize.isValid() ? m_outerSize : frameGeometry().size();
    return fitWindow(m_display->workArea(), outer, frame);
}

QMargins TmainForm::reportedFrame() const
{
    const QWindow *window = windowHandle();
    return window && !testAttribute(Qt::WA_DontShowOnScreen) ? window->frameMargins() : QMargins();
}

void TmainForm::placeOnDesktop()
{
    move(fitOnDesktop(reportedFrame()).topLeft);
}

// The outer size includes the frame that the window manager adds, as far as
// it counts (countedFrame); the client area is what is left of it. Until the
// frame is known it counts as none.
void TmainForm::setOuterSize(QSize outer)
{
    m_outerSize = outer;
    fitOuterSize();
}

void TmainForm::fitOuterSize()
{
    if (!m_outerSize.isValid())
        return;
    const QMargins frame = countedFrame(reportedFrame());
    const QSize client = m_outerSize - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (client != size())
        setFixedSize(client);
}

bool TmainForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Entries a run before left behind are offered once the window is up.
        if (!m_keptEntriesOffered) {
            m_keptEntriesOffered = true;
            QMetaObject::invokeMethod(this, &TmainForm::offerKeptEntries, Qt::QueuedConnection);
        }
        fitOuterSize();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        fitOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// ---- the page switch --------------------------------------------------------

void TmainForm::ShowPage(Page *page)
{
    for (Page *each : pages())
        each->setWidth(each == page ? PageShownWidth : 0);
}

// The row of the page shown, or none while the page is still to be built.
const PageRow *TmainForm::shownPageRow() const
{
    for (const PageRow *row : Pages)
        if (const Page *page = this->*row->page; page && page->width() > 0)
            return row;
    return nullptr;
}

QList<Page *> TmainForm::pages() const
{
    QList<Page *> built;
    for (const PageRow *row : Pages)
        if (Page *page = this->*row->page)
            built.append(page);
    return built;
}

// The button after this one in the Tab order, from the last back to the first.
QPushButton *TmainForm::buttonAfter(QPushButton *button) const
{
    const auto *at = std::find_if(std::begin(TabOrder), std::end(TabOrder),
        [this, button](QPushButton *TmainForm::*each) { return this->*each == button; });
    return this->*(at + 1 < std::end(TabOrder) ? at[1] : TabOrder[0]);
}

void TmainForm::Btn_titClick()
{
    ShowPage(GB0);
}
void TmainForm::Btn_teorClick()
{
    ShowPage(GB1);
}
void TmainForm::Btn_exp1Click()
{
    ShowPage(GB2);
}
void TmainForm::Btn_voprClick()
{
    ShowPage(GB4);
}
void TmainForm::Btn_closeClick()
{
    close();
}

// Every way of closing comes here: Esc, "выход", the close box, the session.
void TmainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose)
        event->ignore();
}

// ---- keys ----------------------------------------------------------------------

void TmainForm::FormKeyPress(QChar key)
{
    if (key.unicode() == 27)
        close();
}

bool TmainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || target->window() != this)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressOutsideRecord(target);
        return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    // What is typed into the pupil's record stays there: Esc leaves the field
    // before it closes the window, and no key works an experiment meanwhile.
    switch (recordKey(*key)) {
    case RecordKey::Taken:
        return true;
    case RecordKey::ForTheField:
        return false;
    case RecordKey::Elsewhere:
        break;
    }
    if (!key->text().isEmpty())
        FormKeyPress(key->text().front());
    if (key->key() == Qt::Key_Escape)
        return true;
    if (experimentKey(*key))
        return true;
    // A button outside a dialog ignores Enter by itself; here Enter clicks the
    // focused button as Space does, and either clicks the focused switch.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if ((enter || key->key() == Qt::Key_Space) && !key->isAutoRepeat()) {
        if (auto *button = qobject_cast<QPushButton *>(target); enter && button && button->hasFocus()) {
            button->click();
            return true;
        }
        if (auto *picture = qobject_cast<PictureElement *>(target); picture && picture->hasFocus()) {
            picture->click();
            return true;
        }
    }
    return false;
}
