/*
 * Google Test cases drive the e-mail subject and body dialog, the export and import dialogs and
 * the CDlgCtrlEdit box through their real widgets. Each test shows a dialog active, types and
 * clicks with QTest, then checks the dialog result, what it wrote back, the boxes
 * ScriptedMessageBox recorded, focus and tab order. Fixtures own the record or choice a dialog
 * writes into, so a second dialog opened in the same test starts from what the first stored.
 * Export and import share one table of cases so each check loops over both. Browse is answered by
 * an injected ScriptedFileChooser, and Help is checked by finding the visible HelpWindow.
 */
#include "editors/DlgCtrlEdit.h"
#include "editors/DlgEmailSubComm.h"
#include "editors/DlgExportFrom.h"
#include "editors/DlgImportTo.h"

#include "app/HelpWindow.h"
#include "model/AdrSubComm.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedMessageBox.h"
#include "support/WidgetDriver.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Gives an empty name when nothing has focus, so a focus check fails with a readable comparison
// instead of dereferencing null.
QString focusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The help window that Help opened, closed again once its page is known.
QUrl shownHelpPage()
{
    // The first visible HelpWindow among the top-level widgets is taken; closing it keeps the next
    // loop case in the Help test from finding the previous page.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(window); help && help->isVisible()) {
            const QUrl page = help->browser()->source();
            help->close();
            return page;
        }
    }
    // An empty URL never equals an expected page, so a Help button that opened nothing fails the
    // comparison.
    return QUrl();
}

// The record starts with a two-line body so the line-break handling is exercised on every open.
class EmailSubCommTest : public ::testing::Test
{
protected:
    EmailSubCommTest()
    {
        record.subject = QStringLiteral("Scanned documents");
        record.body = QStringLiteral("Hello,\nplease find them attached.");
        // The copy is taken once at construction, so recordUnchanged compares against the values
        // before any dialog ran.
        before = record;
    }

    // Each call builds a new dialog over the same record, so reopening shows what the previous
    // dialog stored.
    std::unique_ptr<CDlgEmailSubComm> open()
    {
        auto dialog = std::make_unique<CDlgEmailSubComm>(record);
        showActive(*dialog);
        return dialog;
    }

    static QLineEdit* subject(QDialog& dialog) { return child<QLineEdit>(dialog, "subjectEdit"); }
    static CDlgCtrlEdit* body(QDialog& dialog) { return child<CDlgCtrlEdit>(dialog, "bodyEdit"); }

    // Only subject and body are compared, the two fields these dialogs edit.
    bool recordUnchanged() const { return record.subject == before.subject && record.body == before.body; }

    // Boxes accumulate for the whole fixture, so loops compare the count before and after each
    // click.
    ScriptedMessageBox messages;
    CAdrSubComm record;
    CAdrSubComm before;
};

TEST_F(EmailSubCommTest, ABodyTypedOnTwoLinesIsStoredWithOneLineFeedAndShownOnTwoLinesAgain)
{
    auto dialog = open();
    EXPECT_EQ(subject(*dialog)->text(), before.subject);
    // The stored single LF becomes two blocks in the box, and the box's text() reports that break
    // as CR LF while the record holds LF.
    EXPECT_EQ(body(*dialog)->blockCount(), 2);
    EXPECT_EQ(body(*dialog)->text(), QStringLiteral("Hello,\r\nplease find them attached."));

    body(*dialog)->clear();
    body(*dialog)->setFocus();
    QTest::keyClicks(body(*dialog), QStringLiteral("one"));
    QTest::keyClick(body(*dialog), Qt::Key_Return);
    QTest::keyClicks(body(*dialog), QStringLiteral("two"));
    // Return inside the body inserts a line instead of triggering the default OK button.
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the body starts a line";
    QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
    // The break typed with Return is stored as one LF, giving "one\ntwo".
    EXPECT_EQ(record.body, QStringLiteral("one\ntwo"));

    // Reopening over the stored record shows it on two lines again, so the conversion works both
    // ways.
    auto again = open();
    EXPECT_EQ(body(*again)->blockCount(), 2);
    EXPECT_EQ(body(*again)->toPlainText(), QStringLiteral("one\ntwo"));
}

TEST_F(EmailSubCommTest, CharactersOutsideTheRuleAreRefusedNamingTheField)
{
    // The rule text follows the field-named message after a newline in every refusal.
    const QString rule = loadString(IDS_RULE_PRINTABLE);
    const struct
    {
        const char16_t* subject;
        const char16_t* body;
        StringId label;
        const char* focus;
    } cases[] = {
        {u"Caf\u00e9", u"fine", IDS_SUBJECT_LINE, "subjectEdit"},
        {u"tab\there", u"fine", IDS_SUBJECT_LINE, "subjectEdit"},
        {u"fine", u"a\tb", IDS_MESSAGE_BODY, "bodyEdit"},
        {u"fine", u"line\nGr\u00fc\u00dfe", IDS_MESSAGE_BODY, "bodyEdit"},
        // The subject is checked first.
        {u"\u00e9", u"\t", IDS_SUBJECT_LINE, "subjectEdit"},
    };
    // Each case opens a fresh dialog over the unchanged record, since a refused OK writes nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.subject).toStdString());
        auto dialog = open();
        subject(*dialog)->setText(QString::fromUtf16(c.subject));
        body(*dialog)->setText(QString::fromUtf16(c.body));
        const int shownBefore = messages.shownBoxes().size();
        QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
        ASSERT_EQ(messages.shownBoxes().size(), shownBefore + 1);
        EXPECT_EQ(messages.shownBoxes().last().text,
                  formatResource(loadString(IDS_INVALID_CHARACTERS), {loadString(c.label)}) + u'\n' + rule);
        EXPECT_EQ(messages.shownBoxes().last().icon, MessageIcon::Warning);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(recordUnchanged());
        // After a refusal focus goes to the offending field and its whole text is selected.
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        // The body is compared by length because QTextCursor::selectedText returns line breaks as
        // paragraph separators, so the strings differ while their lengths match.
        if (c.label == IDS_SUBJECT_LINE)
            EXPECT_EQ(subject(*dialog)->selectedText(), subject(*dialog)->text());
        else
            EXPECT_EQ(body(*dialog)->textCursor().selectedText().size(), body(*dialog)->toPlainText().size());
    }
}

TEST_F(EmailSubCommTest, EmptyTextsAreAcceptedAndCancelLeavesTheRecord)
{
    auto cancelled = open();
    subject(*cancelled)->clear();
    body(*cancelled)->clear();
    // Escape rejects even after both boxes were cleared, and the record keeps its text.
    QTest::keyClick(subject(*cancelled), Qt::Key_Escape);
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
    EXPECT_TRUE(recordUnchanged());

    auto dialog = open();
    subject(*dialog)->clear();
    body(*dialog)->clear();
    subject(*dialog)->setFocus();
    // Return in the subject accepts through the default button; empty texts raise no box and are
    // stored empty.
    QTest::keyClick(subject(*dialog), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shownBoxes().isEmpty());
    EXPECT_TRUE(record.subject.isEmpty());
    EXPECT_TRUE(record.body.isEmpty());
}

TEST_F(EmailSubCommTest, TheBoxesRefuseWhatTheRecordHasNoRoomFor)
{
    auto dialog = open();
    // The subject box stops typing at 50 characters.
    EXPECT_EQ(subject(*dialog)->maxLength(), 50);

    // 200 characters at most; the record keeps a line break as one.
    CDlgCtrlEdit* box = body(*dialog);
    // Worked case: 198 letters, one line break and "b" make 200, so the "c" typed next would be
    // the 201st and the box drops it.
    box->setText(QString(198, QLatin1Char('a')));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("bc"));
    EXPECT_EQ(box->toPlainText(), QString(198, QLatin1Char('a')) + QStringLiteral("\nb"));
    QTest::mouseClick(child<QPushButton>(*dialog, "okButton"), Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The break is stored as a single LF, so the stored body is exactly 200 characters.
    EXPECT_EQ(record.body.size(), 200);
}

TEST_F(EmailSubCommTest, TheKeyboardReachesEveryControl)
{
    auto dialog = open();
    EXPECT_EQ(tabOrder(*dialog).join(u' '),
              QStringLiteral("subjectEdit bodyEdit okButton cancelButton helpButton"));
    child<QWidget>(*dialog, "okButton")->setFocus();
    // Alt+M moves focus to the body even from the OK button.
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(focusName(), QStringLiteral("bodyEdit"));
    // Tab leaves the body rather than inserting a tab character, which the body's rule would
    // refuse anyway.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("okButton")) << "Tab leaves the body";
    QTest::keyClick(dialog.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(focusName(), QStringLiteral("subjectEdit"));
}

TEST(DlgCtrlEdit, ADroppedFileGivesItsPath)
{
    // Built and shown alone, so the drop behaviour is checked without any dialog around the box.
    CDlgCtrlEdit box(200, CDlgCtrlEdit::StoredLineBreak::Lf);
    showActive(box);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/scans/report.pdf"))});
    const QPoint inside(5, 5);
    // Drag events go to the viewport, and the drag enter must be accepted or Qt would not deliver
    // the drop that follows.
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    // The box receives the local file path as plain text, not the file URL.
    EXPECT_EQ(box.toPlainText().toStdString(), "/tmp/scans/report.pdf");
}

// What the import and export dialogs share: the books they offer and the file they need.
struct ExchangeDialogCase
{
    const char* what;
    // Builds a dialog for the given printer availability; the test owns the returned dialog.
    std::function<std::unique_ptr<QDialog>(bool printerAvailable)> open;
    // Object name of the start button, which differs between export and import.
    const char* startButton;
    // The book and the file the dialog hands out once started.
    std::function<std::pair<ExchangeBook, QString>(QDialog&)> chosen;
};

// The export entries capture choice by reference: its dialog writes into it and chosen reads it
// back, so choice must outlive every use of the returned cases.
std::vector<ExchangeDialogCase> exchangeDialogs(ExportChoice& choice)
{
    return {
        {"export", [&choice](bool available) { return std::make_unique<CDlgExportFrom>(available, choice); },
         "startExportingButton",
         [&choice](QDialog&) { return std::make_pair(choice.source, choice.fileName); }},
        {"import", [](bool available) { return std::make_unique<CDlgImportTo>(available, QString()); },
         "startImportingButton",
         [](QDialog& dialog) {
             // The cast holds because this case's open only ever builds a CDlgImportTo.
             auto& importTo = static_cast<CDlgImportTo&>(dialog);
             return std::make_pair(importTo.book(), importTo.fileName());
         }},
    };
}

TEST(ExchangeDialogs, ThePrinterBooksAreOfferedOnlyWhenAvailable)
{
    ExportChoice choice;
    for (const ExchangeDialogCase& c : exchangeDialogs(choice)) {
        for (const bool available : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (available ? " available" : " unavailable"));
            const std::unique_ptr<QDialog> dialog = c.open(available);
            showActive(*dialog);
            // Without the printer the fax and e-mail books are disabled and the PC fax book is
            // preselected; with it the fax book is preselected.
            EXPECT_EQ(child<QRadioButton>(*dialog, "faxRadio")->isChecked(), available);
            EXPECT_EQ(child<QRadioButton>(*dialog, "pcFaxRadio")->isChecked(), !available);
            EXPECT_EQ(child<QRadioButton>(*dialog, "faxRadio")->isEnabled(), available);
            EXPECT_EQ(child<QRadioButton>(*dialog, "emailRadio")->isEnabled(), available);
            EXPECT_TRUE(child<QRadioButton>(*dialog, "pcFaxRadio")->isEnabled());
            EXPECT_TRUE(child<QLineEdit>(*dialog, "fileNameEdit")->text().isEmpty());
            // Start stays disabled while the file name is empty.
            EXPECT_FALSE(child<QPushButton>(*dialog, c.startButton)->isEnabled());
        }
    }
}

TEST(ExchangeDialogs, StartNeedsAFileName)
{
    ExportChoice choice;
    for (const ExchangeDialogCase& c : exchangeDialogs(choice)) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<QDialog> dialog = c.open(true);
        showActive(*dialog);
        auto* fileName = child<QLineEdit>(*dialog, "fileNameEdit");
        auto* start = child<QPushButton>(*dialog, c.startButton);
        fileName->setFocus();
        // One typed character enables start, and deleting it disables start again.
        QTest::keyClicks(fileName, QStringLiteral("a"));
        EXPECT_TRUE(start->isEnabled());
        QTest::keyClick(fileName, Qt::Key_Backspace);
        EXPECT_FALSE(start->isEnabled());
        // Return with an empty file name leaves the dialog open.
        QTest::keyClick(fileName, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << "Enter does nothing without a file name";
    }
}

TEST(ExchangeDialogs, StartHandsOutTheChosenBookAndFile)
{
    const struct
    {
        const char* radio;
        ExchangeBook book;
    } books[] = {
        {"faxRadio", ExchangeBook::Fax},
        {"emailRadio", ExchangeBook::EMail},
        {"pcFaxRadio", ExchangeBook::PcFax},
    };
    ExportChoice choice;
    for (const ExchangeDialogCase& c : exchangeDialogs(choice)) {
        for (const auto& book : books) {
            SCOPED_TRACE(std::string(c.what) + ' ' + book.radio);
            // A fresh dialog per book, so no earlier selection carries over.
            const std::unique_ptr<QDialog> dialog = c.open(true);
            showActive(*dialog);
            click(child<QRadioButton>(*dialog, book.radio));
            child<QLineEdit>(*dialog, "fileNameEdit")->setText(QStringLiteral("/tmp/book.csv"));
            QTest::mouseClick(child<QPushButton>(*dialog, c.startButton), Qt::LeftButton);
            ASSERT_EQ(dialog->result(), QDialog::Accepted);
            // Each dialog must hand out both the clicked book and the entered file name after
            // Start.
            EXPECT_EQ(c.chosen(*dialog), std::make_pair(book.book, QStringLiteral("/tmp/book.csv")));
        }
    }
}

// A file dialog that offers the file chosen once it is told to answer, recording what it was asked.
struct ScriptedFileChooser
{
    // Records the request and the path it was given, then overwrites the path with the chosen file
    // even when answering no; only the returned answer says whether the dialog should use it.
    bool operator()(const FileDialogRequest& request, QString& path)
    {
        requests.append(request);
        startPaths.append(path);
        path = chosen;
        return answer;
    }

    // The answer starts false, so the first Browse behaves as a cancelled file dialog.
    explicit ScriptedFileChooser(const QString& file) : chosen(file) {}

    QString chosen;
    bool answer = false;
    QList<FileDialogRequest> requests;
    QStringList startPaths;
};

// Browse twice from the file name start.csv: cancelled it keeps the name, answered it takes the
// file chosen.
void expectBrowseTakesTheChosenFile(QDialog& dialog, ScriptedFileChooser& chooser)
{
    auto* fileName = child<QLineEdit>(dialog, "fileNameEdit");
    fileName->setText(QStringLiteral("start.csv"));
    // The cancelled round: the chooser wrote into its path argument, yet the box must keep
    // start.csv.
    QTest::mouseClick(child<QPushButton>(dialog, "browseButton"), Qt::LeftButton);
    EXPECT_EQ(fileName->text(), QStringLiteral("start.csv")) << "cancelled";
    // From here the chooser answers yes, so the second Browse must put its chosen file into the
    // box.
    chooser.answer = true;
    QTest::mouseClick(child<QPushButton>(dialog, "browseButton"), Qt::LeftButton);
    EXPECT_EQ(fileName->text(), chooser.chosen);
    ASSERT_EQ(chooser.requests.size(), 2);
    // The dialog passes the current file name as the chooser's starting path.
    EXPECT_EQ(chooser.startPaths.first(), QStringLiteral("start.csv"));
}

class ExportFromTest : public ::testing::Test
{
protected:
    std::unique_ptr<CDlgExportFrom> open(bool printerAvailable)
    {
        auto dialog = std::make_unique<CDlgExportFrom>(printerAvailable, choice);
        showActive(*dialog);
        return dialog;
    }

    // The choice starts from non-default values so any write by a cancelled dialog shows up.
    ExportChoice choice{ExchangeBook::EMail, QStringLiteral("untouched.csv")};
};

TEST_F(ExportFromTest, CancelLeavesTheChoiceAsItWas)
{
    auto cancelled = open(true);
    child<QLineEdit>(*cancelled, "fileNameEdit")->setText(QStringLiteral("/tmp/other.csv"));
    // Cancel after editing the file name must write neither the book nor the name.
    QTest::mouseClick(child<QPushButton>(*cancelled, "cancelButton"), Qt::LeftButton);
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
    EXPECT_EQ(choice.source, ExchangeBook::EMail);
    EXPECT_EQ(choice.fileName, QStringLiteral("untouched.csv"));
}

TEST_F(ExportFromTest, BrowseAsksForACsvFileAndTakesItsPath)
{
    auto dialog = open(false);
    ScriptedFileChooser chooser(QStringLiteral("/tmp/chosen.csv"));
    // std::ref makes the dialog call this chooser object, not a copy, so the test sees the
    // recorded requests.
    dialog->setSaveFileChooser(std::ref(chooser));
    expectBrowseTakesTheChosenFile(*dialog, chooser);
    const FileDialogRequest& request = chooser.requests.first();
    EXPECT_EQ(request.filter, loadString(IDS_CSV_FILTER));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("csv"));
    // A save request asks to confirm overwriting and does not require the file to exist.
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_FALSE(request.mustExist);
}

TEST_F(ExportFromTest, TheKeyboardAloneExports)
{
    auto dialog = open(true);
    // Tab enters the source group at its chosen button; the arrow keys move within it.
    EXPECT_EQ(tabOrder(*dialog).join(u' ').toStdString(),
              "faxRadio fileNameEdit browseButton startExportingButton cancelButton helpButton");
    // A mnemonic clicks its button as the mouse would, pressed and released a moment later.
    QTest::keyClick(dialog.get(), Qt::Key_M, Qt::AltModifier);
    auto* email = child<QRadioButton>(*dialog, "emailRadio");
    // qWaitFor gives up after its default timeout, failing the assertion if the radio never
    // becomes checked.
    ASSERT_TRUE(QTest::qWaitFor([email] { return email->isChecked(); }));
    QTest::keyClick(dialog.get(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(focusName(), QStringLiteral("fileNameEdit"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mail.csv"));
    // Return in a filled file name starts the export, storing the selected book and typed name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(choice.source, ExchangeBook::EMail);
    EXPECT_EQ(choice.fileName, QStringLiteral("mail.csv"));
}

class ImportToTest : public ::testing::Test
{
protected:
    // An empty path leaves the file name empty; a given path fills it.
    std::unique_ptr<CDlgImportTo> open(bool printerAvailable, const QString& path = QString())
    {
        auto dialog = std::make_unique<CDlgImportTo>(printerAvailable, path);
        showActive(*dialog);
        return dialog;
    }
};

TEST_F(ImportToTest, AProposedFileCanBeImportedAtOnce)
{
    auto dialog = open(true, QStringLiteral("/tmp/proposed.csv"));
    EXPECT_EQ(child<QLineEdit>(*dialog, "fileNameEdit")->text(), QStringLiteral("/tmp/proposed.csv"));
    // A proposed path makes start enabled at once, with no typing needed.
    EXPECT_TRUE(child<QPushButton>(*dialog, "startImportingButton")->isEnabled());
}

TEST_F(ImportToTest, BrowseAsksForAnExistingFileAndTakesItsPath)
{
    auto dialog = open(false);
    ScriptedFileChooser chooser(QStringLiteral("/tmp/chosen.vcf"));
    dialog->setOpenFileChooser(std::ref(chooser));
    expectBrowseTakesTheChosenFile(*dialog, chooser);
    EXPECT_EQ(chooser.requests.first().filter, loadString(IDS_IMPORT_FILTER));
    // Import asks for a file that must already exist, unlike export.
    EXPECT_TRUE(chooser.requests.first().mustExist);
}

TEST(MessageDialogs, HelpOpensThePageOfEachDialog)
{
    CAdrSubComm record;
    ExportChoice choice;
    // The dialogs live on the stack for the whole loop and are shown one after another.
    CDlgEmailSubComm messageSettings(record);
    CDlgExportFrom exportFrom(true, choice);
    CDlgImportTo importTo(true, QString());
    const struct
    {
        QDialog* dialog;
        const char* page;
    } cases[] = {
        {&messageSettings, "qrc:/help/1005.html"},
        {&exportFrom, "qrc:/help/1013.html"},
        {&importTo, "qrc:/help/1017.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        showActive(*c.dialog);
        QTest::mouseClick(child<QPushButton>(*c.dialog, "helpButton"), Qt::LeftButton);
        // Each dialog's Help button must open its own page.
        EXPECT_EQ(shownHelpPage(), QUrl(QLatin1String(c.page)));
        // Closing the dialog before the next case keeps only one dialog active at a time.
        c.dialog->close();
    }
}
} // namespace
