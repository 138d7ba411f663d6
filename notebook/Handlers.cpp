// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's record at work: the report page, the report saved as a PDF or
// printed, the question before the window closes, the entries a crash left
// behind, and the keys and the focus of the fields.
#include "app/Unit1.h"
#include "content/WorkTexts.h"
#include "notebook/Notebook.h"
#include "notebook/ResultsTable.h"
#include "notebook/rules/Report.h"
#include "toolkit/Accessible.h"
#include "toolkit/Fonts.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextLabel.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextEdit>

#include <utility>

namespace {

// A screen reader may cut a question short, with the echo of the key that
// brought it or with what it says of the window at start; the answer that
// takes the focus tells the question again, with its title.
void tellQuestionWithItsFirstAnswer(QMessageBox &box)
{
    box.defaultButton()->setAccessibleDescription(box.windowTitle() + QStringLiteral(". ") + box.text());
}

// The fields of a page take the focus only while the page is shown, so that
// a hidden page keeps them out of the Tab order. They stay visible: the page
// switch hides a page by its width, and a screen reader that once read a
// field as hidden would keep it so.
class FocusWithPage : public QObject
{
public:
    FocusWithPage(QWidget *page, const QList<QWidget *> &widgets)
        : QObject(page)
    {
        for (QWidget *widget : widgets) {
            QList<QWidget *> parts = widget->findChildren<QWidget *>();
            parts.prepend(widget);
            for (QWidget *part : parts)
                if (part->focusPolicy() != Qt::NoFocus)
                    m_fields.append({part, part->focusPolicy()});
        }
        page->installEventFilter(this);
        follow(page);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            follow(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void follow(const QWidget *page)
    {
        const bool shown = page->width() > 0;
        for (const auto &[field, policy] : m_fields)
            if (field)
                field->setFocusPolicy(shown ? policy : Qt::NoFocus);
    }

    QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> m_fields;
};

bool isEntry(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// An entry field, or a part of one (the viewport and scroll bars of a field
// of several lines).
bool insideEntry(const QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (isEntry(widget))
            return true;
    return false;
}

Notes::ReportTexts reportTexts()
{
    Notes::ReportTexts texts;
    texts.title = QString::fromUtf8(WorkTitle);
    for (int q = 0; q < 3; ++q)
        texts.questions[q] = QString::fromUtf8(ControlQuestions[q]);
    texts.font = Fonts::font(16);
    return texts;
}

// "Отчёт Иванов Иван 14.03.2027.pdf": no character a file system refuses.
QString reportFileName(const Notes::Record &record)
{
    QString name = QStringLiteral("Отчёт");
    if (!record.pupil.trimmed().isEmpty())
        name += QLatin1Char(' ') + record.pupil.simplified();
    name += QLatin1Char(' ')
        + (record.date.isValid() ? record.date : QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy"));
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|]"));
    return name.replace(refused, QStringLiteral("_")) + QStringLiteral(".pdf");
}

// The PDF written whole into memory first, then to its file in one go: a
// report is never left half written.
bool writePdf(const Notes::Record &record, const QString &path, QString *problem)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Отчёт: %1").arg(QString::fromUtf8(WorkTitle)));
        writer.setCreator(QStringLiteral("lab11"));
        Notes::printReport(record, reportTexts(), writer);
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit())
        return true;
    *problem = file.errorString();
    return false;
}

// The status line under the buttons; a screen reader reads it as the
// message's description, and hears it said as it comes.
void setStatus(QLabel *status, const QString &text)
{
    status->setText(text);
    status->setAccessibleDescription(text);
    Accessible::announce(status, text);
}

} // namespace

void TmainForm::Btn_otchClick()
{
    ShowPage(GB5);
}

// The tables learn their arrows and the bench's the current's direction; the
// report's fields become stops of the Tab key after "отчёт", in the order
// they stand; and every field takes the focus only while its page is shown.
void TmainForm::prepareRecord()
{
    auto *bench = element<ResultsTable>("Tbl_rez");
    auto *first = element<ResultsTable>("Tbl_ser1");
    auto *second = element<ResultsTable>("Tbl_ser2");
    for (ResultsTable *table : {bench, first, second})
        table->setArrows(*Img_npo, *Img_npr);
    connect(SpeedButton1, &QPushButton::clicked, bench,
        [this, bench] { bench->showSeries(Notes::seriesOf(Exp1Direction)); });

    QList<QWidget *> stops {element("Edt_fio"), element("Edt_klass")};
    for (ResultsTable *table : {first, second})
        for (int m = 0; m < Notes::MeasurementCount; ++m)
            stops << table->cell(m, Notes::Quantity::Current) << table->cell(m, Notes::Quantity::Force);
    for (const char *name : {"Mem_vyvod", "Mem_nabl", "Mem_otv1", "Mem_otv2", "Mem_otv3", "Btn_pdf", "Btn_pech"})
        stops << element(name);
    QWidget *previous = Btn_otch;
    for (QWidget *stop : stops) {
        setTabOrder(previous, stop);
        previous = stop;
    }

    QList<QWidget *> reportWidgets;
    for (QObject *child : GB5->children())
        if (auto *widget = qobject_cast<QWidget *>(child); widget && !qobject_cast<TextLabel *>(widget))
            reportWidgets << widget;
    new FocusWithPage(GB5, reportWidgets);
    new FocusWithPage(GB2, {bench});
}

// ---- keys and focus -----------------------------------------------------------

TmainForm::RecordKey TmainForm::recordKey(const QKeyEvent &event)
{
    // A key goes to the field that has the focus, and what it leaves unused
    // is passed on to the page and the window: it works nothing there either.
    if (insideEntry(QApplication::focusWidget())) {
        if (event.key() != Qt::Key_Escape)
            return RecordKey::ForTheField;
        leaveRecord();
        return RecordKey::Taken;
    }
    // On the bench, Т takes the keyboard into the table (the key of N in the
    // Latin layout).
    const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString letter = event.text().toLower();
    if (GB2 && GB2->width() > 0 && plain && (letter == QStringLiteral("т") || letter == QStringLiteral("n"))) {
        if (!event.isAutoRepeat())
            element<ResultsTable>("Tbl_rez")->enter();
        return RecordKey::Taken;
    }
    return RecordKey::Elsewhere;
}

// Back to the page's own button: the keys work the bench or the buttons again.
void TmainForm::leaveRecord()
{
    QPushButton *button = Btn_tit;
    if (GB2 && GB2->width() > 0)
        button = Btn_exp1;
    else if (GB5 && GB5->width() > 0)
        button = Btn_otch;
    button->setFocus(Qt::OtherFocusReason);
}

// A press on the bench or the page, away from any field, leaves the field
// being typed in; a press on something that takes the focus itself takes it.
void TmainForm::pressOutsideRecord(QWidget *target)
{
    if (!insideEntry(QApplication::focusWidget()) || insideEntry(target))
        return;
    if (!(target->focusPolicy() & Qt::ClickFocus))
        leaveRecord();
}

// ---- handing the report in -------------------------------------------------------

void TmainForm::Btn_pdfClick()
{
    saveReport();
}

bool TmainForm::saveReport()
{
    buildRemainingPages();
    const QString folder = !m_reportFolder.isEmpty()
        ? m_reportFolder
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить отчёт"),
        folder + QLatin1Char('/') + reportFileName(m_notebook->record()), QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    auto *status = element<QLabel>("Lbl_sost");
    QString problem;
    if (!writePdf(m_notebook->record(), path, &problem)) {
        setStatus(status, QStringLiteral("Отчёт не сохранён: %1").arg(problem));
        QMessageBox::warning(this, QStringLiteral("Отчёт не сохранён"),
            QStringLiteral("Не удалось записать отчёт в %1: %2").arg(QDir::toNativeSeparators(path), problem));
        return false;
    }
    m_reportFolder = QFileInfo(path).absolutePath();
    m_notebook->markSaved();
    setStatus(status, QStringLiteral("Отчёт сохранён: %1").arg(QDir::toNativeSeparators(path)));
    return true;
}

void TmainForm::Btn_pechClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(reportFileName(m_notebook->record()).chopped(4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать отчёта"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    Notes::printReport(m_notebook->record(), reportTexts(), printer);
    setStatus(element<QLabel>("Lbl_sost"),
        printer.printerState() == QPrinter::Error ? QStringLiteral("Отчёт не напечатан: принтер сообщил об ошибке.")
                                                  : QStringLiteral("Отчёт отправлен на печать."));
}

// ---- closing ---------------------------------------------------------------------------

void TmainForm::FormCloseQuery(bool &canClose)
{
    if (m_closingBySignal || !m_notebook->hasUnsavedEntries())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Отчёт не сохранён"),
        QStringLiteral("В отчёте есть записи, которые ещё не сохранены. Сохранить отчёт перед выходом?"),
        QMessageBox::NoButton, this);
    // Alt with a button's underlined letter answers from the keyboard.
    QPushButton *save = box.addButton(QStringLiteral("&Сохранить отчёт"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("&Закрыть без сохранения"), QMessageBox::DestructiveRole);
    QPushButton *back = box.addButton(QStringLiteral("&Вернуться"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(back);
    tellQuestionWithItsFirstAnswer(box);
    box.exec();
    if (box.clickedButton() == save)
        canClose = saveReport();
    else if (box.clickedButton() == discard)
        m_notebook->discard();
    else
        canClose = false;
    // A signal that came meanwhile closes all the same.
    canClose = canClose || m_closingBySignal;
}

// Whoever sends the signal (the session ending, a teacher's kill) is not at
// the window to answer: the question is not asked, and nothing is lost, for
// the entries stay kept and are offered at the next start. A dialog that is
// open gives way first.
void TmainForm::closeKeepingEntries()
{
    m_closingBySignal = true;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    const auto closeNow = [this] { close(); };
    QMetaObject::invokeMethod(this, closeNow, Qt::QueuedConnection);
}

// ---- entries a run before left behind ----------------------------------------------

void TmainForm::offerKeptEntries()
{
    const Notebook::LeftOver left = m_notebook->takeLeftOver();
    if (!left.refusal.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Несохранённые записи"),
            QStringLiteral("Записи прошлого запуска не прочитаны: %1. Файл отложен: %2")
                .arg(left.refusal, QDir::toNativeSeparators(left.setAside)));
        return;
    }
    if (!left.record)
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Несохранённые записи"),
        QStringLiteral("После прошлого запуска остались записи, не сохранённые в отчёт (%1). Вернуть их?")
            .arg(QLocale(QLocale::Russian).toString(left.kept, QStringLiteral("d MMMM yyyy, HH:mm"))),
        QMessageBox::NoButton, this);
    QPushButton *restore = box.addButton(QStringLiteral("&Вернуть записи"), QMessageBox::AcceptRole);
    QPushButton *drop = box.addButton(QStringLiteral("&Удалить их"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(restore);
    tellQuestionWithItsFirstAnswer(box);
    box.exec();
    if (box.clickedButton() == drop)
        m_notebook->discard();
    else
        m_notebook->restore(*left.record);
}
