// The import readers below the C API: how much work they do as files grow, and that they stop
// when the import has what it can take.
#include "abxchg/CsvReader.h"
#include "abxchg/ImportLayout.h"
#include "abxchg/ImportVerdict.h"
#include "abxchg/LdifReader.h"
#include "abxchg/VCardReader.h"
#include "abxchg/abxchgif.h"

#include <gtest/gtest.h>

namespace
{
struct FoldCase
{
    const char* what;
    QByteArray head;
    QByteArray piece; // repeated, each on its own physical line
    QByteArray tail;
};

// Lines unfolded from many pieces, the ways a file can fold them. Each is scanned for where its
// value begins; scanning the whole line again for every piece made a 700 KB file take seconds
// and a 7 MB one minutes.
const FoldCase kFoldCases[] = {
    {"a property without a colon, every piece ending in '='", "X-NOTE;A=", "\r\n aaaaaaaaaa=", "\r\n"},
    {"quoted-printable soft line breaks", "NOTE;ENCODING=QUOTED-PRINTABLE:", "aaaaaaaaaa=\r\n", "b\r\n"},
    {"colons inside a quoted parameter", "X-NOTE;P=\"", "\r\n a:b:c:d:e=", "\"=\r\n"},
};

qint64 separatorWork(const FoldCase& fold, int pieces, int& cards)
{
    QByteArray file("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ann\r\nTEL;FAX:1\r\n");
    file += fold.head;
    for (int i = 0; i < pieces; ++i)
        file += fold.piece;
    file += fold.tail + "END:VCARD\r\n";
    cards = 0;
    const qint64 before = vCardSeparatorBytesExamined();
    EXPECT_EQ(ABIF_OK, readVCardRows(file, "UTF-8", [&cards](const ImportRow&) { return ++cards > 0; }));
    return vCardSeparatorBytesExamined() - before;
}

TEST(VCardReaderTest, FoldedLinesAreScannedInLinearWork)
{
    constexpr int kPieces = 2000;
    for (const FoldCase& fold : kFoldCases) {
        SCOPED_TRACE(fold.what);
        int cards = 0;
        const qint64 small = separatorWork(fold, kPieces, cards);
        EXPECT_EQ(1, cards);
        const qint64 large = separatorWork(fold, 4 * kPieces, cards);
        EXPECT_EQ(1, cards);
        // Four times the pieces: about four times the work when linear, sixteen when every piece
        // rescans the line.
        EXPECT_LT(large, 5 * small) << small << " bytes examined for " << kPieces << " pieces, " << large
                                    << " for four times as many";
    }
}

// A reader hands on rows only while the sink takes them: the rest of the file is not parsed.
TEST(ImportReaderTest, ReadingStopsWhenTheSinkIsFull)
{
    constexpr int kRows = 10000;
    QByteArray csv("Name,Fax\r\n");
    QByteArray vCard;
    QByteArray ldif("version: 1\n\n");
    for (int row = 0; row < kRows; ++row) {
        csv += "n,1\r\n";
        vCard += "BEGIN:VCARD\r\nFN:n\r\nTEL;FAX:1\r\nEND:VCARD\r\n";
        ldif += "dn: cn=n\ncn: n\nfax: 1\n\n";
    }
    for (const QByteArray* file : {&csv, &vCard, &ldif}) {
        const ImportLayout layout = detectImportLayout(*file, ImportChoices(), 1033);
        SCOPED_TRACE(layout.format);
        int rows = 0;
        EXPECT_EQ(ABIF_OK, readImportRows(*file, layout, [&rows](const ImportRow&) { return ++rows < 3; }));
        EXPECT_EQ(3, rows);
    }

    int records = 0;
    parseCsv(QString::fromLatin1(csv), CsvSplit{QLatin1Char(',')},
             [&records](const CsvRecord&) { return ++records < 2; });
    EXPECT_EQ(2, records);
}
// A damaged CSV (millions of separators on a line, a value of many megabytes) is refused at the
// record that goes beyond any export's columns or values, and read no further: it never costs
// millions of empty fields. Records within the bounds read as ever.
TEST(CsvReaderTest, RecordsBeyondTheBoundsEndTheFile)
{
    const QByteArray header("Name,Fax\r\nAnna,1\r\n");
    const QByteArray after("\r\nBert,2\r\n");
    const QByteArray longValue(kCsvMaxFieldChars + 1, 'a');
    const struct
    {
        const char* what;
        QByteArray record;
        bool refused;
    } cases[] = {
        {"the most columns", QByteArray(kCsvMaxColumns - 1, ','), false},
        {"one column more", QByteArray(kCsvMaxColumns, ','), true},
        {"millions of separators", QByteArray(3'000'000, ','), true},
        {"the longest value", QByteArray(kCsvMaxFieldChars, 'a'), false},
        {"a longer value", longValue, true},
        {"a longer quoted value", '"' + longValue + '"', true},
        {"a longer value after a quote", "\"a\"" + longValue, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = header + c.record + after;
        const ImportLayout layout = detectImportLayout(file, ImportChoices(), 1033);
        QStringList rows;
        EXPECT_EQ(
            ABIF_OK, readImportRows(file, layout, [&rows](const ImportRow& row) {
                const ImportVerdict verdict = judgeImportRow(row, {ABIF_IMPORT_PCFAX, QStringLiteral("00")});
                rows.append(QString::number(row.line) + u'|' + QString::number(verdict.skipReason()));
                return true;
            }));
        const QString oversized = QString::number(ABIF_SKIP_OVERSIZED);
        const QStringList expected =
            c.refused ? QStringList{QStringLiteral("2|0"), QStringLiteral("3|") + oversized}
                      : QStringList{QStringLiteral("2|0"), QStringLiteral("3|3"), QStringLiteral("4|0")};
        EXPECT_EQ(expected.join(u' ').toStdString(), rows.join(u' ').toStdString());
    }
}
} // namespace
