// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the pupil wrote is lost: the question before the window closes, for
// every way of closing it, each answer doing what it says; a termination
// signal that closes without it; the entries kept over a crash and offered
// back at the next start; and a damaged file of kept entries set aside.
#include "app/ScaledWindow.h"
#include "notebook/ResultsTable.h"
#include "tests/window/Dialogs.h"
#include "tests/window/FormFixture.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Notes::Quantity;

const char *const Question = "В отчёте есть записи, которые ещё не сохранены. Сохранить отчёт перед выходом?";

enum class Way { Escape, ExitButton, CloseBox };
enum class Answer { Save, SaveButCancel, CloseWithoutSaving, GoBack };

class Closing : public FormFixture
{
protected:
    // A reading typed on the bench, and the table left again.
    void writeAReading()
    {
        click(form->Btn_exp1);
        click(form->element<ResultsTable>("Tbl_rez")->cell(2, Quantity::Force));
        type(QStringLiteral("1,7"));
        key(Qt::Key_Escape);
        ASSERT_TRUE(form->notebook().hasUnsavedEntries());
    }

    void closeBy(Way way)
    {
        switch (way) {
        case Way::Escape:
            key(Qt::Key_Escape);
            break;
        case Way::ExitButton:
            click(form->Btn_close);
            break;
        case Way::CloseBox: {
            // What the window system sends for the close box, Alt+F4 or the
            // window manager's close.
            QCloseEvent close;
            QCoreApplication::sendEvent(window(), &close);
            break;
        }
        }
    }

    QTemporaryDir folder;
};

struct CloseCase
{
    const char *name;
    Way way;
    Answer answer;
};

void PrintTo(const CloseCase &row, std::ostream *out)
{
    *out << row.name;
}

class CloseQuestion : public Closing, public testing::WithParamInterface<CloseCase>
{
};

TEST_P(CloseQuestion, isAskedAndEachAnswerDoesWhatItSays)
{
    const CloseCase &row = GetParam();
    writeAReading();
    const QString pdf = folder.filePath(QStringLiteral("отчёт.pdf"));
    QString asked;
    switch (row.answer) {
    case Answer::Save:
        answerNextQuestion(QStringLiteral("Сохранить отчёт"), &asked);
        chooseFileInNextDialog(pdf);
        break;
    case Answer::SaveButCancel:
        answerNextQuestion(QStringLiteral("Сохранить отчёт"), &asked);
        whenShown<QFileDialog>([](QFileDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        break;
    case Answer::CloseWithoutSaving:
        answerNextQuestion(QStringLiteral("Закрыть без сохранения"), &asked);
        break;
    case Answer::GoBack:
        answerNextQuestion(QStringLiteral("Вернуться"), &asked);
        break;
    }
    closeBy(row.way);

    EXPECT_EQ(asked, QString::fromUtf8(Question));
    const bool closes = row.answer == Answer::Save || row.answer == Answer::CloseWithoutSaving;
    EXPECT_EQ(form->isVisible(), !closes);
    EXPECT_EQ(QFile::exists(pdf), row.answer == Answer::Save);
    EXPECT_EQ(QFile::exists(Notebook::keptFile()), !closes) << "kept while the entries are neither saved nor given up";
    EXPECT_EQ(form->notebook().record().series[0][2].force, QStringLiteral("1,7"));
    if (!closes) {
        // Back at the window, whose keys work as before.
        backAtTheWindow();
        key(Qt::Key_Right);
        EXPECT_EQ(form->Img_polz->Left(), 520);
    }
}

INSTANTIATE_TEST_SUITE_P(WaysAndAnswers, CloseQuestion,
    testing::Values(CloseCase {"escapeSave", Way::Escape, Answer::Save},
        CloseCase {"escapeSaveButCancel", Way::Escape, Answer::SaveButCancel},
        CloseCase {"escapeCloseWithoutSaving", Way::Escape, Answer::CloseWithoutSaving},
        CloseCase {"escapeGoBack", Way::Escape, Answer::GoBack},
        CloseCase {"exitButtonSave", Way::ExitButton, Answer::Save},
        CloseCase {"exitButtonCloseWithoutSaving", Way::ExitButton, Answer::CloseWithoutSaving},
        CloseCase {"exitButtonGoBack", Way::ExitButton, Answer::GoBack},
        CloseCase {"closeBoxSave", Way::CloseBox, Answer::Save},
        CloseCase {"closeBoxCloseWithoutSaving", Way::CloseBox, Answer::CloseWithoutSaving},
        CloseCase {"closeBoxGoBack", Way::CloseBox, Answer::GoBack}),
    [](const testing::TestParamInfo<CloseCase> &info) { return std::string(info.param.name); });

TEST_F(Closing, escapeInTheQuestionGoesBack)
{
    writeAReading();
    whenShown<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    key(Qt::Key_Escape);
    EXPECT_TRUE(form->isVisible());
}

// A screen reader hears the question's answers as they read, their
// underlined letters as their keys.
// Each answer is told without the marks of its key; the one that takes the
// focus tells the question once more, with its title, as a screen reader's
// echo of the key that closed the window may cut the question itself short.
TEST_F(Closing, questionAndItsAnswersAreToldAsAScreenReaderSaysThem)
{
    writeAReading();
    QStringList told;
    whenShown<QMessageBox>([&told](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons()) {
            QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(button);
            told << answer->text(QAccessible::Name) + " | " + answer->text(QAccessible::Accelerator) + " | "
                    + answer->text(QAccessible::Description) + (button == box->defaultButton() ? " | focus" : "");
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    key(Qt::Key_Escape);
    told.sort();
    EXPECT_EQ(told,
        QStringList({"Вернуться | Alt+В | ", "Закрыть без сохранения | Alt+З | ",
            "Сохранить отчёт | Alt+С | Отчёт не сохранён. В отчёте есть записи, которые ещё не сохранены. "
            "Сохранить отчёт перед выходом? | focus"}));
}

// Nothing unsaved: every way closes at once, as the window always did.
TEST_F(Closing, nothingUnsavedClosesWithoutAQuestion)
{
    const NoDialogExpected none;
    // Written, then wiped out again.
    writeAReading();
    click(form->element<ResultsTable>("Tbl_rez")->cell(2, Quantity::Force));
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->notebook().hasUnsavedEntries());
    EXPECT_FALSE(QFile::exists(Notebook::keptFile()));
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Closing, savedReportClosesWithoutAQuestionUntilSomethingNewIsWritten)
{
    writeAReading();
    chooseFileInNextDialog(folder.filePath(QStringLiteral("отчёт.pdf")));
    click(form->Btn_otch);
    click(form->element("Btn_pdf"));
    ASSERT_FALSE(form->notebook().hasUnsavedEntries());
    backAtTheWindow();
    click(form->element("Edt_fio"));
    type(QStringLiteral("Сидоров"));
    key(Qt::Key_Escape);
    QString asked;
    answerNextQuestion(QStringLiteral("Вернуться"), &asked);
    key(Qt::Key_Escape);
    EXPECT_EQ(asked, QString::fromUtf8(Question)) << "the name is not in the saved report";
    backAtTheWindow();
    chooseFileInNextDialog(folder.filePath(QStringLiteral("отчёт 2.pdf")));
    click(form->element("Btn_pdf"));
    backAtTheWindow();
    const NoDialogExpected none;
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// A termination signal closes without asking: nobody may be at the window;
// the entries stay kept for the next start.
TEST_F(Closing, signalClosesWithoutAQuestionAndKeepsTheEntries)
{
    writeAReading();
    {
        const NoDialogExpected none;
        form->closeKeepingEntries();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }));
    }
    EXPECT_TRUE(QFile::exists(Notebook::keptFile()));
}

TEST_F(Closing, signalWhileTheQuestionIsAskedClosesAllTheSame)
{
    writeAReading();
    whenShown<QMessageBox>([this](QMessageBox *) {
        failIfShown<QMessageBox>("asked again after the signal");
        form->closeKeepingEntries();
    });
    key(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }));
    EXPECT_TRUE(QFile::exists(Notebook::keptFile()));
}

// Shown scaled down, the window is closed through the window that shows it.
TEST_F(Closing, scaledWindowsCloseBoxAsksToo)
{
    writeAReading();
    ScaledWindow scaled(form.get(), 0.5);
    scaled.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scaled));
    QString asked;
    answerNextQuestion(QStringLiteral("Вернуться"), &asked);
    QCloseEvent close;
    QCoreApplication::sendEvent(scaled.windowHandle(), &close);
    EXPECT_EQ(asked, QString::fromUtf8(Question));
    EXPECT_TRUE(scaled.isVisible());
    answerNextQuestion(QStringLiteral("Закрыть без сохранения"));
    QCloseEvent again;
    QCoreApplication::sendEvent(scaled.windowHandle(), &again);
    EXPECT_FALSE(scaled.isVisible());
}

// ---- kept over a crash --------------------------------------------------------------

class KeptEntries : public Closing
{
protected:
    // Entries on the bench and in the report, some of them wrong.
    Notes::Record writeEntries()
    {
        click(form->Btn_exp1);
        click(form->element<ResultsTable>("Tbl_rez")->cell(0, Quantity::Current));
        type(QStringLiteral("0,4"));
        key(Qt::Key_Tab);
        type(QStringLiteral("1,2Н"));
        key(Qt::Key_Escape);
        click(form->Btn_otch);
        click(form->element("Edt_fio"));
        type(QStringLiteral("Ёлкина Жанна"));
        click(form->element("Mem_vyvod"));
        type(QStringLiteral("Сила растёт.\nЛиния прямая — «почти»."));
        return form->notebook().record();
    }

    // The window gone as a crash takes it: never closed, nothing asked.
    void crash() { form.reset(); }
};

TEST_F(KeptEntries, areOfferedBackAtTheNextStartExactlyAsTyped)
{
    const Notes::Record typed = writeEntries();
    crash();
    QString offered, toldWithFocus;
    answerNextQuestion(QStringLiteral("Вернуть записи"), &offered, &toldWithFocus);
    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->notebook().record().hasEntries(); }));
    EXPECT_TRUE(offered.startsWith(QStringLiteral("После прошлого запуска остались записи, не сохранённые в отчёт (")));
    EXPECT_EQ(toldWithFocus, QStringLiteral("Несохранённые записи. ") + offered);
    EXPECT_EQ(form->notebook().record(), typed);
    EXPECT_TRUE(form->notebook().hasUnsavedEntries());
    click(form->Btn_otch);
    EXPECT_EQ(form->element<QLineEdit>("Edt_fio")->text(), typed.pupil);
    EXPECT_EQ(form->element<ResultsTable>("Tbl_ser1")->cell(0, Quantity::Force)->text(), QStringLiteral("1,2Н"));
    EXPECT_TRUE(QFile::exists(Notebook::keptFile()));
}

TEST_F(KeptEntries, givenUpAtTheNextStartAreGone)
{
    writeEntries();
    crash();
    answerNextQuestion(QStringLiteral("Удалить их"));
    start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QFile::exists(Notebook::keptFile()); }));
    EXPECT_FALSE(form->notebook().record().hasEntries());
    const NoDialogExpected none;
    key(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeptEntries, damagedFileIsSetAsideWithAOneLineMessage)
{
    writeEntries();
    crash();
    QFile file(Notebook::keptFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() / 2] = bytes[bytes.size() / 2] ^ 0x20;
    file.seek(0);
    file.write(bytes);
    file.close();

    QString said;
    answerNextQuestion(QStringLiteral("OK"), &said);
    start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }));
    const QStringList setAside = QDir(Notebook::keptFolder()).entryList({QStringLiteral("unsaved-entries.refused-*")});
    ASSERT_EQ(setAside.size(), 1);
    const QString aside = Notebook::keptFolder() + QLatin1Char('/') + setAside.first();
    EXPECT_EQ(said,
        QStringLiteral("Записи прошлого запуска не прочитаны: файл повреждён. Файл отложен: %1")
            .arg(QDir::toNativeSeparators(aside)));
    EXPECT_FALSE(said.contains(QLatin1Char('\n')));
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), bytes) << "set aside as it was, never rewritten";
    EXPECT_FALSE(QFile::exists(Notebook::keptFile()));
    EXPECT_FALSE(form->notebook().record().hasEntries()) << "nothing read from it";
}

} // namespace
