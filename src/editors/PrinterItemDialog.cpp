/*
 * Builds the shared printer-book item dialog and gives derived dialogs its field factories and
 * OK-time checks. The constructor lays out the id with Specify, the name and an optional key as
 * grid rows, then the optional member list with its button, then the dialog buttons. Derived
 * dialogs may add grid rows below and call placeButtonsAfter to keep the Tab order. The caption is
 * recomputed from the id and the name on every edit.
 */
#include "editors/PrinterItemDialog.h"

#include "app/DialogButtons.h"
#include "app/LinkedLabel.h"
#include "app/MessageBox.h"
#include "editors/DlgAioPcEditMember.h"
#include "editors/FieldRules.h"
#include "editors/MemberList.h"
#include "model/AdrMember.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace
{
// Ids run to 200 at most.
constexpr int kIdDigits = 3;
} // namespace

CPrinterItemDialog::CPrinterItemDialog(const PrinterEditorKind& kind, const CAdrData& books,
                                       const Layout& layout, quint16 initialId, const QString& name,
                                       QWidget* parent)
    : QDialog(parent), m_kind(kind), m_initialId(initialId), m_books(books),
      m_icon(QString::fromLatin1(kind.iconPath)), m_caption(layout.caption),
      m_initialIdText(formatIdText(initialId))
{
    setWindowIcon(m_icon);
    auto* top = new QVBoxLayout(this);
    m_fields = new QGridLayout;
    top->addLayout(m_fields);

    // Added in the order Tab visits them.
    m_id = newDigitsEdit(kIdDigits, "idEdit");
    m_specifyId = new QCheckBox(loadString(layout.specifyLabel));
    m_specifyId->setObjectName(QStringLiteral("specifyId"));
    addFieldRow(layout.idLabel, m_id, m_specifyId);
    m_name = newLineEdit(layout.nameMaxLength, "nameEdit");
    addFieldRow(layout.nameLabel, m_name);
    // Without a key row m_key stays null, and keyText then yields an empty string.
    if (layout.hasKey) {
        m_key = newLineEdit(kind.keyMaxLength, kind.keyObjectName);
        addFieldRow(kind.keyLabel, m_key);
    }

    // Without membership m_list and m_membership stay null, so disableMembership is only for
    // dialogs built with hasMembership.
    if (layout.hasMembership) {
        m_list = new CMemberList(true, loadString(layout.listNameTitle), m_icon);
        m_list->setObjectName(QStringLiteral("memberList"));
        top->addWidget(newLinkedLabel(layout.listLabel, nullptr, m_list));
        top->addWidget(m_list);
        m_membership = newButton(IDS_GROUP_MEMBERSHIP_BUTTON, "membershipButton");
        m_membership->setAutoDefault(false);
        auto* membershipRow = new QHBoxLayout;
        membershipRow->addWidget(m_membership);
        membershipRow->addStretch();
        top->addLayout(membershipRow);
    }
    m_buttons = addDialogButtons(this, top, layout.helpContext);

    // The texts are set before the signals are connected, so the single updateCaption call below
    // produces the first caption.
    m_id->setText(m_initialIdText);
    m_id->setEnabled(false);
    m_name->setText(name);
    // The id is fixed until "Specify" is ticked, so typing starts in the name.
    m_name->setFocus(Qt::OtherFocusReason);
    updateCaption();

    connect(m_specifyId, &QCheckBox::toggled, this, [this](bool specify) {
        // Unticking restores the opening id, so the disabled field never keeps an edited id.
        if (!specify)
            m_id->setText(m_initialIdText);
        m_id->setEnabled(specify);
    });
    connect(m_id, &QLineEdit::textChanged, this, &CPrinterItemDialog::updateCaption);
    connect(m_name, &QLineEdit::textChanged, this, &CPrinterItemDialog::updateCaption);
}

QLineEdit* CPrinterItemDialog::newLineEdit(int maxLength, const char* objectName)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

QLineEdit* CPrinterItemDialog::newDigitsEdit(int maxLength, const char* objectName)
{
    QLineEdit* edit = newLineEdit(maxLength, objectName);
    // The validator is owned by the edit; its pattern also accepts empty text, so an empty id
    // reaches the range check.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

QLabel* CPrinterItemDialog::addFieldRow(StringId label, QWidget* field, QWidget* beside)
{
    const int row = m_fields->rowCount();
    QLabel* caption = newLinkedLabel(label, nullptr, field);
    m_fields->addWidget(caption, row, 0);
    // Without a companion widget the field spans columns 1 and 2, matching the width of the id
    // field plus its Specify box.
    if (beside) {
        m_fields->addWidget(field, row, 1);
        m_fields->addWidget(beside, row, 2);
    } else {
        m_fields->addWidget(field, row, 1, 1, 2);
    }
    return caption;
}

quint16 CPrinterItemDialog::typedId() const
{
    return static_cast<quint16>(readDecimal(idText()));
}

QString CPrinterItemDialog::idText() const
{
    return m_id->text();
}

QString CPrinterItemDialog::nameText() const
{
    return m_name->text();
}

QString CPrinterItemDialog::keyText() const
{
    return m_key ? m_key->text() : QString();
}

bool CPrinterItemDialog::checkIdRange(quint16 maxId) const
{
    // Example with maxId 200: an id reading 0 or 201 fails, and 1 to 200 pass.
    const quint32 id = readDecimal(idText());
    if (id >= 1 && id <= maxId)
        return true;
    ShowRangeError(maxId);
    focusField(m_id);
    return false;
}

bool CPrinterItemDialog::checkChars(QLineEdit* field, StringId fieldName, bool valid,
                                    const QString& rule) const
{
    if (valid)
        return true;
    ShowInvalidCharsError(loadString(fieldName), rule);
    focusField(field);
    return false;
}

bool CPrinterItemDialog::checkPrintable(QLineEdit* field, StringId fieldName) const
{
    return checkChars(field, fieldName, IsValidChars(field->text(), QString(), Printable),
                      printableRuleText());
}

bool CPrinterItemDialog::checkPrintableName(StringId fieldName) const
{
    return checkPrintable(m_name, fieldName);
}

bool CPrinterItemDialog::confirmDuplicate(const QList<StoredEntry>& entries) const
{
    // The edited record carries id 0 because confirmUniqueEntry compares only its name and key,
    // and skips the stored record at m_initialId.
    return confirmUniqueEntry(entries, m_initialId, {0, nameText(), keyText()}, m_kind.duplicateQuestion);
}

bool CPrinterItemDialog::confirmOverwrite()
{
    // Only an OK answer confirms the overwrite.
    return ShowMessageBox(loadString(IDS_ID_EXISTS_OVERWRITE), MessageButtons::OkCancel, MessageIcon::Warning)
           == MessageAnswer::Ok;
}

std::optional<QList<IdMember>> CPrinterItemDialog::pickMembers(MembershipRequest request)
{
    // Whatever the caller put in these five fields is replaced; selectable, current, mode, entryId
    // and noIdColumn come from the caller. The caption is the dialog's current title, so it shows
    // the id and the name as typed.
    request.caption = windowTitle();
    request.captionIcon = m_icon;
    request.rowIcon = m_icon;
    request.kind = m_kind.pickerKind;
    request.capacity = m_kind.groupCapacity;
    QList<IdMember> chosen;
    CDlgAioPcEditMember picker(request, chosen, m_books, this);
    // A rejected picker yields nullopt rather than an empty list, so callers can tell a cancel
    // from choosing nothing.
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

void CPrinterItemDialog::disableMembership()
{
    m_list->setEnabled(false);
    m_membership->setEnabled(false);
}

void CPrinterItemDialog::placeButtonsAfter(QWidget* lastField)
{
    // The three pairwise calls chain lastField, OK, Cancel and Help in that order.
    QWidget::setTabOrder(lastField, m_buttons.ok);
    QWidget::setTabOrder(m_buttons.ok, m_buttons.cancel);
    QWidget::setTabOrder(m_buttons.cancel, m_buttons.help);
}

void CPrinterItemDialog::updateCaption()
{
    // The id reads as the rules read it, so "7" and "007" give one caption.
    const QString id = formatIdText(typedId());
    // The caption resource receives the formatted id as its first argument and the typed name as
    // its second.
    setWindowTitle(formatResource(loadString(m_caption), {id, nameText()}));
}
