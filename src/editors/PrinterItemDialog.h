#pragma once

#include "app/DialogButtons.h"
#include "editors/MembershipRequest.h"
#include "editors/PrinterEditorKind.h"

#include <QDialog>
#include <QIcon>

#include <algorithm>

#include <optional>

class CAdrData;
class CMemberList;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What the entry and group dialogs of the printer book share: the id field with its Specify box,
// the name, for fax and e-mail the list of groups or members with its Group Membership button, the
// caption that follows the typing and the checks common to their OK.
class CPrinterItemDialog : public QDialog
{
    Q_OBJECT

protected:
    struct Layout
    {
        StringId caption;
        StringId idLabel;
        StringId specifyLabel;
        StringId nameLabel;
        int nameMaxLength;
        bool hasKey; // the entry's second key field below the name
        bool hasMembership;
        StringId listLabel;
        StringId listNameTitle;
        int helpContext;
    };

    CPrinterItemDialog(const PrinterEditorKind& kind, const CAdrData& books, const Layout& layout,
                       quint16 initialId, const QString& name, QWidget* parent);

    // A one-line field refusing more than maxLength characters, found by tests under objectName.
    static QLineEdit* newLineEdit(int maxLength, const char* objectName);
    // As newLineEdit, taking only the digits 0-9 as typed input.
    static QLineEdit* newDigitsEdit(int maxLength, const char* objectName);
    // A label whose mnemonic gives buddy the focus.
    // Adds a row below the fields so far, labelled by the returned label; beside, when given, goes
    // to the field's right.
    QLabel* addFieldRow(StringId label, QWidget* field, QWidget* beside = nullptr);

    // The id as typed, read as the rules read it; meaningful once checkIdRange passed.
    quint16 typedId() const;
    QString idText() const;
    QString nameText() const;
    QString keyText() const;

    // The id range check: the range message and the focus on the id field when it fails.
    bool checkIdRange(quint16 maxId) const;
    // The character check of a field: the message naming fieldName and the focus when it fails.
    bool checkChars(QLineEdit* field, StringId fieldName, bool valid, const QString& rule) const;
    bool checkPrintable(QLineEdit* field, StringId fieldName) const;
    bool checkPrintableName(StringId fieldName) const;
    // Asks about the first other entry with the same name and key; false when the user said No.
    bool confirmDuplicate(const QList<StoredEntry>& entries) const;
    // True unless the id was changed to one that another of the stored items has and the user
    // would not replace that item.
    template <class Stored> bool confirmIdChange(const QList<Stored>& stored) const
    {
        const quint16 id = typedId();
        const bool taken =
            std::any_of(stored.cbegin(), stored.cend(), [id](const Stored& item) { return item.id == id; });
        return id == m_initialId || !taken || confirmOverwrite();
    }

    // Runs the membership picker on request, with this dialog's caption, icons, kind and capacity
    // filled in; the chosen items, or nothing when the user cancelled.
    std::optional<QList<IdMember>> pickMembers(MembershipRequest request);
    // Disables the list and the Group Membership button: there is nothing to choose from.
    void disableMembership();
    // Fields a dialog adds below the name are created after the buttons; Tab still has to reach
    // the buttons last.
    void placeButtonsAfter(QWidget* lastField);

    const PrinterEditorKind& m_kind;
    // The id the item had when the dialog opened.
    const quint16 m_initialId;
    const CAdrData& m_books;
    QIcon m_icon;
    QLineEdit* m_id;
    QCheckBox* m_specifyId;
    QLineEdit* m_name;
    // The entry's second key: the fax number, the mail address, or the server name, which the
    // server dialog places below its type.
    QLineEdit* m_key = nullptr;
    // The rows of the labelled fields, for the fields a dialog adds below the name.
    QGridLayout* m_fields;
    CMemberList* m_list = nullptr;
    QPushButton* m_membership = nullptr;

private:
    static bool confirmOverwrite();
    void updateCaption();

    StringId m_caption;
    QString m_initialIdText;
    DialogButtons m_buttons;
};
