// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every page's elements what a screen reader says about them, from the
// page's table of accessible rows; tells every change of an experiment as it
// happens; and, while a screen reader listens, lets the instruments of the
// shown experiment take the focus.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"

#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/ScreenReader.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextLabel.h"

#include <QPushButton>
#include <QSet>

namespace {

[[noreturn]] void tableFault(const Page *page, const QString &what)
{
    qFatal("lab11: the accessible rows of page %s: %s", qPrintable(page->objectName()), qPrintable(what));
}

// Pictures, texts, buttons and entry fields are what a pupil meets; stores,
// overlays and frames are never exposed.
bool needsRow(Kind kind)
{
    return kind == Kind::Picture || kind == Kind::Label || kind == Kind::SpeedButton || kind == Kind::Widget;
}

QString ownText(QWidget *element)
{
    if (auto *label = qobject_cast<TextLabel *>(element))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(element))
        return button->text();
    return {};
}

} // namespace

void TmainForm::followWithTheScreenReader(std::span<const PageRow *const> rows)
{
    // Each experiment's instruments follow its page button in the Tab order:
    // they are tab stops only while a screen reader listens and their page is
    // shown. Qt orders only widgets that take the focus.
    for (const PageRow *row : rows) {
        if (!row->keys)
            continue;
        const QList<QWidget *> instruments = instrumentsOf(row->readers);
        m_instruments.insert(this->*row->page, instruments);
        QPushButton *button = this->*row->button.member;
        QWidget *next = buttonAfter(button);
        QWidget *previous = button;
        for (QWidget *instrument : instruments) {
            instrument->setFocusPolicy(Qt::StrongFocus);
            setTabOrder(previous, instrument);
            previous = instrument;
        }
        setTabOrder(previous, next);
    }
    connect(
        &ScreenReader::instance(), &ScreenReader::listensChanged, this, &TmainForm::instrumentsFollowTheScreenReader);
    instrumentsFollowTheScreenReader();

    // Every event of an experiment that a pupil sees ends with it told; a
    // drag is told where it ends. These connections come after the handlers'.
    const auto tell = [this] {
        for (Page *page : m_instruments.keys())
            Accessible::refresh(page);
    };
    for (const PageRow *page : rows)
        for (const ElementRow &row : page->elements) {
            if (row.on.click && row.kind == Kind::SpeedButton)
                connect(element<QPushButton>(row.name), &QPushButton::clicked, this, tell);
            else if (auto *picture = element<PictureElement>(row.name)) {
                if (row.on.click)
                    connect(picture, &PictureElement::clicked, this, tell);
                if (row.on.mouseUp)
                    connect(picture, &PictureElement::mouseReleased, this, tell);
            }
        }
}

// In the order of the work at each bench: the switch, what the pupil moves,
// then the buttons, each kind in reading order.
QList<QWidget *> TmainForm::instrumentsOf(std::span<const AccessibleRow> rows) const
{
    QList<QWidget *> instruments;
    for (Accessible::Role role : {Accessible::Role::Switch, Accessible::Role::Slider, Accessible::Role::Button})
        for (const AccessibleRow &row : rows)
            if (row.role == role)
                instruments.append(element(row.element));
    return instruments;
}

void TmainForm::instrumentsFollowTheScreenReader()
{
    const bool listens = ScreenReader::instance().listens();
    for (auto each = m_instruments.cbegin(); each != m_instruments.cend(); ++each)
        for (QWidget *instrument : each.value())
            instrument->setFocusPolicy(listens && each.key()->width() > 0 ? Qt::StrongFocus : Qt::NoFocus);
}

// Where the work on a page begins: an experiment's switch, the report's
// first field; nothing on a page that is only read.
QWidget *TmainForm::whereWorkBegins(Page *page) const
{
    if (page == GB5)
        return element("Edt_fio");
    const QList<QWidget *> instruments = m_instruments.value(page);
    return instruments.isEmpty() ? nullptr : instruments.first();
}

// A page just opened says what it is: an experiment or the report by the
// focus going to where the work begins while a screen reader listens, which
// names the page with it; any other page by its caption. What changed on the
// way in, such as experiment 2 put back to its start, is the page's as it
// opens, not news.
void TmainForm::pageOpened()
{
    for (Page *page : m_instruments.keys())
        Accessible::refresh(page, Accessible::Changes::Quiet);
    instrumentsFollowTheScreenReader();
    for (Page *page : pages()) {
        if (page->width() == 0)
            continue;
        QWidget *work = whereWorkBegins(page);
        if (work && ScreenReader::instance().listens())
            work->setFocus(Qt::OtherFocusReason);
        else
            Accessible::announce(page, page->title());
    }
}

void TmainForm::describePage(const PageRow &pageRow)
{
    Page *page = this->*pageRow.page;
    QList<QWidget *> readingOrder;
    QSet<QString> described;
    for (const AccessibleRow &row : pageRow.readers) {
        const QString name = QString::fromLatin1(row.element);
        QWidget *widget = m_elements.value(name);
        if (!widget || widget->parentWidget() != page)
            tableFault(page, QStringLiteral("%1 is no element of this page").arg(name));
        if (described.contains(name))
            tableFault(page, QStringLiteral("%1 has two rows").arg(name));
        described.insert(name);
        if (row.role == Accessible::Role::Decorative)
            continue;
        if (row.role == Accessible::Role::Standard) {
            // Qt's own interface reads and edits it; the row names it and
            // gives it its place in the reading order.
            if (row.name)
                widget->setAccessibleName(QString::fromUtf8(row.name));
            if (row.hint)
                widget->setAccessibleDescription(QString::fromUtf8(row.hint));
            if (widget->accessibleName().isEmpty())
                tableFault(page, QStringLiteral("%1 has no name").arg(name));
            readingOrder.append(widget);
            continue;
        }
        Accessible::Description description;
        description.role = row.role;
        description.name = row.name ? QString::fromUtf8(row.name) : ownText(widget);
        description.hint = QString::fromUtf8(row.hint);
        if (row.state)
            description.state = [this, state = row.state] { return state(*this); };
        if (row.place)
            description.place = [this, place = row.place] { return place(*this); };
        if (row.checked)
            description.checked = [this, checked = row.checked] { return checked(*this); };
        if (row.role == Accessible::Role::Slider && pageRow.keys) {
            description.minimum = pageRow.keys->track.minimum;
            description.maximum = pageRow.keys->track.maximum;
            description.step = pageRow.keys->track.step;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            description.press = [button] { button->click(); };
        if (auto *picture = qobject_cast<PictureElement *>(widget)) {
            if (row.role == Accessible::Role::Switch)
                description.press = [picture] { picture->click(); };
            if (row.role == Accessible::Role::Slider)
                description.moveTo = [picture](int left) { picture->dragTo(left); };
        }
        if (description.name.isEmpty())
            tableFault(page, QStringLiteral("%1 has no name").arg(name));
        Accessible::describe(widget, std::move(description));
        readingOrder.append(widget);
    }
    for (const ElementRow &element : pageRow.elements)
        if (needsRow(element.kind) && !described.contains(QString::fromLatin1(element.name)))
            tableFault(page, QStringLiteral("%1 has no row; name it or mark it decorative").arg(element.name));
    Accessible::setReadingOrder(page, readingOrder);
}
