// SPDX-License-Identifier: GPL-3.0-or-later
// Gives every page's elements what a screen reader says about them, from the
// page's table of accessible rows, and keeps the spoken readings current.
#include "app/AccessibleTable.h"
#include "app/Scenes.h"
#include "app/Unit1.h"

#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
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

void TmainForm::describeTitleAndButtons()
{
    Accessible::install();
    describePage(GB0, TitlePage.elements, TitlePageAccess());
}

void TmainForm::describeRemainingPages()
{
    describePage(GB1, ProcedurePage.elements, ProcedurePageAccess());
    describePage(GB2, Experiment1Page.elements, Experiment1Access());
    describePage(GB3, Experiment2Page.elements, Experiment2Access());
    describePage(GB4, QuestionsPage.elements, QuestionsPageAccess());
    describePage(GB5, ReportPage.elements, ReportPageAccess());

    // Every event that can change a reading ends with the readings brought
    // up to date; these connections come after the handlers' own.
    const auto refresh = [this] {
        for (Page *page : {GB2, GB3})
            Accessible::refresh(page);
    };
    for (QPushButton *button : {Btn_tit, Btn_teor, Btn_exp1, Button1, Btn_vopr, Btn_otch})
        connect(button, &QPushButton::clicked, this, refresh);
    for (std::span<const ElementRow> rows : {Experiment1Page.elements, Experiment2Page.elements})
        for (const ElementRow &row : rows) {
            if (row.on.click && row.kind == Kind::SpeedButton)
                connect(element<QPushButton>(row.name), &QPushButton::clicked, this, refresh);
            else if (auto *picture = element<PictureElement>(row.name)) {
                if (row.on.click)
                    connect(picture, &PictureElement::clicked, this, refresh);
                if (row.on.mouseMove)
                    connect(picture, &PictureElement::mouseMoved, this, refresh);
                if (row.on.mouseUp)
                    connect(picture, &PictureElement::mouseReleased, this, refresh);
            }
        }
}

void TmainForm::describePage(Page *page, std::span<const ElementRow> elements, std::span<const AccessibleRow> rows)
{
    QList<QWidget *> readingOrder;
    QSet<QString> described;
    for (const AccessibleRow &row : rows) {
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
        if (row.checked)
            description.checked = [this, checked = row.checked] { return checked(*this); };
        description.minimum = row.minimum;
        description.maximum = row.maximum;
        description.step = row.step;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            description.press = [button] { button->click(); };
        if (auto *picture = qobject_cast<PictureElement *>(widget)) {
            if (row.role == Accessible::Role::Switch)
                description.press = [picture] { emit picture->clicked(); };
            if (row.role == Accessible::Role::Slider)
                description.moveTo = [this, picture](int left) { dragTo(picture, left); };
        }
        if (description.name.isEmpty())
            tableFault(page, QStringLiteral("%1 has no name").arg(name));
        Accessible::describe(widget, std::move(description));
        readingOrder.append(widget);
    }
    for (const ElementRow &element : elements)
        if (needsRow(element.kind) && !described.contains(QString::fromLatin1(element.name)))
            tableFault(page, QStringLiteral("%1 has no row; name it or mark it decorative").arg(element.name));
    Accessible::setReadingOrder(page, readingOrder);
}
