/*
 * Drives the import preview dialog through a real import. Each test writes CSV bytes to a
 * temporary file, points the scripted exchange UI at it and runs CAdrInputOutput::Import. When the
 * import reaches its review, the hook opens DlgImportPreview on the session and lets the test
 * inspect and change it. The test's boolean answer becomes the review's acceptance: in these tests
 * true leads to ResultCode::Ok and false to ResultCode::Cancelled. The entries left in the
 * CAdrData then show what was stored. The cases cover stored values against file values, column
 * mapping by the user, columns told by content, umlaut spelling and encoding choice.
 */
#include "editors/DlgImportPreview.h"
#include "editors/ImportPreviewModel.h"

#include "app/HelpWindow.h"
#include "exchange/AdrInputOutput.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "support/ScriptedExchangeUi.h"
#include "support/WidgetDriver.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// The preview dialog over a real import: the exchange layer reads the file through the interface
// library, and the review opens the dialog on the library's preview.
class ImportPreviewDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every file path below depends on the temporary directory, so the fixture stops here if
        // it could not be made.
        ASSERT_TRUE(dir.isValid());
        // The exchange object is built after the fixture's UI exists and is given its address;
        // both live as long as the fixture.
        exchange = std::make_unique<CAdrInputOutput>(1033, &ui);
    }

    // Imports the bytes into the book; review drives the dialog, whose answer is the review's.
    ResultCode import(const QByteArray& bytes, const std::function<bool(DlgImportPreview&)>& review,
                      ExchangeBook book = ExchangeBook::Fax)
    {
        const QString path = dir.filePath(QStringLiteral("contacts.csv"));
        QFile file(path);
        // EXPECT rather than ASSERT: a failed or short write is reported, but the import still
        // runs on whatever reached the file.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        ui.m_importFile = path;
        ui.m_importBook = book;
        // The hook copies review and captures this. It builds the dialog on its own stack, so the
        // dialog is destroyed when the hook returns, and only m_acceptReview carries the answer
        // back to the import.
        ui.m_onReview = [this, review](ImportPreviewSession& session) {
            DlgImportPreview dialog(session);
            showActive(dialog);
            ui.m_acceptReview = review(dialog);
        };
        // importedKind is handed to Import as a non-const variable and is not read afterwards.
        ExchangeBook importedKind = ExchangeBook::PcFax;
        return exchange->Import(&data, true, false, 500, 200, 100, QStringLiteral("00"), importedKind);
    }

    static QAbstractItemModel* rows(DlgImportPreview& dialog)
    {
        // Cell checks read the model behind the view named importRowsView, so they see what the
        // dialog shows rather than the raw file.
        return child<QTableView>(dialog, "importRowsView")->model();
    }
    static QString cell(DlgImportPreview& dialog, int row, int column)
    {
        return rows(dialog)->index(row, column).data().toString();
    }
    static void choose(DlgImportPreview& dialog, const char* combo, int index)
    {
        auto* box = child<QComboBox>(dialog, combo);
        // setCurrentIndex alone does not emit activated, which Qt sends only for choices made
        // through the combo's own UI; the explicit emit makes the dialog react.
        box->setCurrentIndex(index);
        emit box->activated(index); // as a choice of the user's
    }

    // dir must outlive the import, since the import reads the file by path; data receives the
    // stored entries and is checked after import returns.
    QTemporaryDir dir;
    ScriptedExchangeUi ui;
    std::unique_ptr<CAdrInputOutput> exchange;
    CAdrData data;
};

TEST_F(ImportPreviewDialogTest, ShowsStoredValuesBesideTheFileAndHighlightsChanges)
{
    // Three rows: the first number has a plus sign and spaces, the second is plain digits, and the
    // third row has no number.
    const QByteArray file("Name,Fax Number\r\nAnna,+49 30 1234567\r\nBert,0302\r\nCleo,\r\n");
    ASSERT_EQ(
        ResultCode::Cancelled, import(file, [this](DlgImportPreview& dialog) {
            EXPECT_EQ(3, rows(dialog)->rowCount());
            EXPECT_EQ(QStringLiteral("+49 30 1234567"),
                      cell(dialog, 0, ImportPreviewModel::FileAddressColumn));
            // The expected values show the conversion: +49 30 1234567 in the file becomes
            // 0049301234567 stored, with the plus written as 00 and the spaces dropped.
            EXPECT_EQ(QStringLiteral("0049301234567"), cell(dialog, 0, ImportPreviewModel::AddressColumn));
            const QModelIndex converted = rows(dialog)->index(0, ImportPreviewModel::AddressColumn);
            EXPECT_TRUE(converted.data(Qt::BackgroundRole).isValid()) << "a changed number is highlighted";
            EXPECT_TRUE(converted.data(Qt::ToolTipRole).toString().contains(loadString(IDS_CHANGE_NUMBER)));
            // The second row's number is stored exactly as in the file, so its cell carries no
            // highlight.
            EXPECT_FALSE(
                rows(dialog)->index(1, ImportPreviewModel::AddressColumn).data(Qt::BackgroundRole).isValid());
            EXPECT_EQ(loadString(IDS_SKIP_NO_NUMBER), cell(dialog, 2, ImportPreviewModel::StatusColumn));
            EXPECT_TRUE(cell(dialog, 2, ImportPreviewModel::NameColumn).isEmpty())
                << "a skipped row stores nothing";
            EXPECT_FALSE(child<QLabel>(dialog, "importMapHint")->isVisible());
            // The counts label is formatted with 2 and 3, matching the two rows that are imported
            // out of the three rows read.
            EXPECT_EQ(formatResource(loadString(IDS_IMPORT_PREVIEW_COUNTS),
                                     {QStringLiteral("2"), QStringLiteral("3")}),
                      child<QLabel>(dialog, "importCountsLabel")->text());
            // Returning false rejects the review, so import returns Cancelled and nothing reaches
            // the fax map.
            return false;
        }));
    EXPECT_TRUE(data.faxEntryMap().isEmpty()) << "Cancel stores nothing";
}

TEST_F(ImportPreviewDialogTest, UnknownColumnsAreMappedByTheUser)
{
    // The titles are unknown to the importer and the separator is a semicolon, so the hint asking
    // for a mapping is expected to show.
    const QByteArray file("Col A;Col B\r\nAnna;0301\r\nBert;0302\r\n");
    ASSERT_EQ(ResultCode::Ok, import(file, [this](DlgImportPreview& dialog) {
                  EXPECT_TRUE(child<QLabel>(dialog, "importMapHint")->isVisible());
                  choose(dialog, "importDelimiterCombo", 1); // semicolon
                  auto* columns = child<QTableWidget>(dialog, "importColumnsTable");
                  EXPECT_EQ(2, columns->rowCount());
                  // Once the delimiter is set, each column of the file becomes one row of the
                  // columns table, holding its title in column 0.
                  EXPECT_EQ(QStringLiteral("Col B"), columns->item(1, 0)->text());
                  // The field combos are given the ImportField value as their index, so the enum's
                  // order has to match the order of the combo's items.
                  choose(dialog, "importFieldCombo0", static_cast<int>(ImportField::Name));
                  choose(dialog, "importFieldCombo1", static_cast<int>(ImportField::FaxNumber));
                  EXPECT_EQ(QStringLiteral("Bert"), cell(dialog, 1, ImportPreviewModel::NameColumn));
                  EXPECT_EQ(loadString(IDS_IMPORT_STATUS_IMPORTED),
                            cell(dialog, 1, ImportPreviewModel::StatusColumn));
                  return true;
              }));
    // Stored ids start at 1 in file order: the first row gets 1 and the second gets 2.
    ASSERT_NE(nullptr, data.faxEntryMap().Lookup(1));
    EXPECT_EQ(QStringLiteral("Anna"), data.faxEntryMap().Lookup(1)->GetName());
    EXPECT_EQ(QStringLiteral("0302"), data.faxEntryMap().Lookup(2)->getPhoneNumber());
}

// A list typed by hand: no titles, tabs in some lines and commas in others. The dialog says the
// columns were told by their content, and offers both spellings of the German names.
TEST_F(ImportPreviewDialogTest, ColumnsToldByContentAndUmlautsAreShownAndChosen)
{
    // The first line is tab-separated and the second comma-separated, and there is no title row;
    // the names carry multi-byte UTF-8 letters.
    const QByteArray file("J\xC3\xBCrgen M\xC3\xBCller\t030 1234567\r\nAnna Berg, 040 7654321\r\n");
    ASSERT_EQ(ResultCode::Ok, import(file, [this](DlgImportPreview& dialog) {
                  auto* hint = child<QLabel>(dialog, "importMapHint");
                  EXPECT_TRUE(hint->isVisible());
                  EXPECT_EQ(loadString(IDS_IMPORT_PREVIEW_BY_CONTENT), hint->text());
                  // Under the default umlaut choice, the first name is stored in the spelled-out
                  // form shown here.
                  EXPECT_EQ(QStringLiteral("Juergen Mueller"),
                            cell(dialog, 0, ImportPreviewModel::NameColumn));
                  auto* umlauts = child<QComboBox>(dialog, "importUmlautsCombo");
                  EXPECT_TRUE(umlauts->isVisible());
                  EXPECT_EQ(loadString(IDS_UMLAUTS_GERMAN), umlauts->currentText());
                  // Index 1 of the umlaut combo is the other spelling: the first name loses its
                  // umlauts outright, while a name without umlauts comes out unchanged.
                  choose(dialog, "importUmlautsCombo", 1);
                  EXPECT_EQ(QStringLiteral("Jurgen Muller"), cell(dialog, 0, ImportPreviewModel::NameColumn));
                  EXPECT_EQ(QStringLiteral("Anna Berg"), cell(dialog, 1, ImportPreviewModel::NameColumn));
                  return true;
              }));
    // The stored entries follow the last umlaut choice, not the default, and the number 040
    // 7654321 is stored with its space dropped.
    ASSERT_NE(nullptr, data.faxEntryMap().Lookup(1));
    EXPECT_EQ(QStringLiteral("Jurgen Muller"), data.faxEntryMap().Lookup(1)->GetName());
    EXPECT_EQ(QStringLiteral("0407654321"), data.faxEntryMap().Lookup(2)->getPhoneNumber());
}

// With several address columns, the status says which one a stored address came from.
TEST_F(ImportPreviewDialogTest, TheColumnOfAStoredAddressIsShown)
{
    // Two address columns per row. The expected status says the first row's stored address came
    // from Work Email even though Home Email comes first, and the second row, whose work address
    // is empty, used Home Email.
    const QByteArray file("Name,Home Email,Work Email\r\nAnna,anna@home.example,anna@work.example\r\n"
                          "Bert,bert@home.example,\r\n");
    ASSERT_EQ(ResultCode::Cancelled,
              import(
                  file,
                  [this](DlgImportPreview& dialog) {
                      const QString imported = loadString(IDS_IMPORT_STATUS_IMPORTED);
                      const QString from = loadString(IDS_IMPORT_EMAIL_FROM_COLUMN);
                      EXPECT_EQ(QStringLiteral("anna@work.example"),
                                cell(dialog, 0, ImportPreviewModel::AddressColumn));
                      // IDS_IMPORT_EMAIL_FROM_COLUMN is formatted with the imported status text
                      // first and the column title second.
                      EXPECT_EQ(formatResource(from, {imported, QStringLiteral("Work Email")}),
                                cell(dialog, 0, ImportPreviewModel::StatusColumn));
                      EXPECT_EQ(formatResource(from, {imported, QStringLiteral("Home Email")}),
                                cell(dialog, 1, ImportPreviewModel::StatusColumn));
                      // isHidden checks only the combo's own hidden flag, so the e-mail book must
                      // not have hidden the umlaut choice.
                      EXPECT_FALSE(child<QComboBox>(dialog, "importUmlautsCombo")->isHidden());
                      return false;
                  },
                  ExchangeBook::EMail));
}

TEST_F(ImportPreviewDialogTest, AnEncodingChosenInTheListReadsTheNamesAgain)
{
    // The name holds one non-ASCII byte. The preview opens with windows-1252, and the expected
    // cell is how that encoding reads the byte.
    const QByteArray file("Name,Fax Number\r\nJ\xFCrgen,0301\r\n");
    ASSERT_EQ(
        ResultCode::Cancelled, import(file, [this](DlgImportPreview& dialog) {
            auto* encodings = child<QComboBox>(dialog, "importEncodingCombo");
            EXPECT_EQ(QStringLiteral("windows-1252"), encodings->currentText());
            EXPECT_EQ(QStringLiteral("J\u00FCrgen"), cell(dialog, 0, ImportPreviewModel::FileNameColumn));
            // Choosing windows-1251 reads the file bytes again, so the same byte turns into
            // another letter in the file-name column. findText gives -1 if the list lacks the
            // name, which would clear the choice.
            choose(dialog, "importEncodingCombo", encodings->findText(QStringLiteral("windows-1251")));
            EXPECT_EQ(QStringLiteral("J\u044Crgen"), cell(dialog, 0, ImportPreviewModel::FileNameColumn));
            EXPECT_EQ(QStringLiteral("windows-1251"), encodings->currentText());
            return false;
        }));
}
} // namespace
