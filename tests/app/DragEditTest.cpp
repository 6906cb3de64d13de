// The folder box that takes a dragged file or folder: what a drag from the file manager puts into
// it, and the drags it refuses, sent to a real box as the drag events a drop brings.
#include "app/DragEdit.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace
{
const QString kOldText = QStringLiteral("/srv/scans");

// Whether each of a drag's three events was accepted: entering, moving over, dropping.
struct Answers
{
    bool enter = false;
    bool move = false;
    bool drop = false;
};

Answers drag(QLineEdit& edit, const QMimeData& data)
{
    const QPoint inside(edit.width() / 2, edit.height() / 2);
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDragMoveEvent move(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &move);
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &drop);
    return {enter.isAccepted(), move.isAccepted(), drop.isAccepted()};
}

class DragEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        for (const char* name : {"first.txt", "second.txt"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        for (const char* name : {"Scans", "Scans für Bürø 1"})
            ASSERT_TRUE(QDir().mkdir(path(name)));
        edit.setText(kOldText);
    }

    QString path(const char* name) const { return files.filePath(QString::fromUtf8(name)); }

    // A file or folder of the temporary folder as the file manager names it, or a web address.
    QUrl item(const char* name) const
    {
        const QString text = QString::fromUtf8(name);
        return text.startsWith(QLatin1String("http")) ? QUrl(text) : QUrl::fromLocalFile(path(name));
    }

    QTemporaryDir files;
    CDragEdit edit;
};

TEST_F(DragEditTest, TakesTheFirstLocalItemAndRefusesTheRest)
{
    const struct
    {
        const char* description;
        std::vector<const char*> items;
        const char* plainText;
        bool readOnly;
        int maxLength;
        const char* taken; // the item whose path the box shows afterwards; null: refused
    } cases[] = {
        {"several files", {"first.txt", "second.txt", "Scans"}, nullptr, false, 259, "first.txt"},
        {"a folder", {"Scans"}, nullptr, false, 259, "Scans"},
        {"blanks and non-ASCII letters", {"Scans für Bürø 1"}, nullptr, false, 259, "Scans für Bürø 1"},
        {"a file manager's text beside the item", {"Scans"}, "/elsewhere/Other", false, 259, "Scans"},
        {"a read-only box", {"first.txt"}, nullptr, true, 259, nullptr},
        {"a web address", {"http://127.0.0.1/scans/"}, nullptr, false, 259, nullptr},
        {"a web address before a file",
         {"http://127.0.0.1/scans/", "first.txt"},
         nullptr,
         false,
         259,
         nullptr},
        {"plain text only", {}, "/home/user/Scans", false, 259, nullptr},
        // Room for the typed text, not for the dropped path.
        {"a path longer than the box holds", {"Scans"}, nullptr, false, 10, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        CDragEdit box;
        box.setMaxLength(c.maxLength);
        box.setText(kOldText);
        box.setReadOnly(c.readOnly);
        QMimeData data;
        QList<QUrl> urls;
        for (const char* name : c.items)
            urls.append(item(name));
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (c.plainText)
            data.setText(QString::fromUtf8(c.plainText));
        QSignalSpy edited(&box, &QLineEdit::textEdited);

        const Answers answers = drag(box, data);

        const bool taken = c.taken != nullptr;
        EXPECT_EQ(answers.enter, taken);
        EXPECT_EQ(answers.move, taken);
        EXPECT_EQ(answers.drop, taken);
        if (taken) {
            const QString expected = QDir::toNativeSeparators(path(c.taken));
            EXPECT_EQ(box.text(), expected);
            ASSERT_EQ(edited.count(), 1);
            EXPECT_EQ(edited.first().first().toString(), expected);
            EXPECT_TRUE(box.isModified());
        } else {
            EXPECT_EQ(box.text(), kOldText);
            EXPECT_EQ(edited.count(), 0);
        }
    }
}

TEST_F(DragEditTest, UndoAfterADropBringsTheTypedTextBack)
{
    QMimeData data;
    data.setUrls({item("Scans")});
    ASSERT_TRUE(drag(edit, data).drop);

    edit.undo();

    EXPECT_EQ(edit.text(), kOldText);
}
} // namespace
