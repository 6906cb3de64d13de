#include "editors/PrinterItemDialog.h"

#include "app/DialogButtons.h"
#include "app/MessageBox.h"
#include "editors/DlgAioPcEditMember.h"
#include "editors/FieldRules.h"
#include "editors/IdNameList.h"
#include "model/AdrMember.h"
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

QLineEdit* newEdit(int maxLength, const char* objectName)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(maxLength);
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

QLabel* newLabel(StringId text, QWidget* buddy)
{
    auto* label = new QLabel(loadString(text));
    label->setBuddy(buddy);
    return label;
}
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
    auto* fields = new QGridLayout;
    top->addLayout(fields);

    // Added in the order Tab visits them.
    m_id = newEdit(kIdDigits, "idEdit");
    m_id->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_id));
    fields->addWidget(newLabel(layout.idLabel, m_id), 0, 0);
    fields->addWidget(m_id, 0, 1);
    m_specifyId = new QCheckBox(loadString(layout.specifyLabel));
    m_specifyId->setObjectName(QStringLiteral("specifyId"));
    fields->addWidget(m_specifyId, 0, 2);

    m_name = newEdit(layout.nameMaxLength, "nameEdit");
    fields->addWidget(newLabel(layout.nameLabel, m_name), 1, 0);
    fields->addWidget(m_name, 1, 1, 1, 2);
    if (layout.hasKey) {
        m_key = newEdit(kind.keyMaxLength, kind.keyObjectName);
        fields->addWidget(newLabel(kind.keyLabel, m_key), 2, 0);
        fields->addWidget(m_key, 2, 1, 1, 2);
    }

    m_list = new CIdNameList(loadString(layout.listNameTitle), m_icon);
    m_list->setObjectName(QStringLiteral("memberList"));
    top->addWidget(newLabel(layout.listLabel, m_list));
    top->addWidget(m_list);
    m_membership = newButton(IDS_GROUP_MEMBERSHIP_BUTTON, "membershipButton");
    m_membership->setAutoDefault(false);
    auto* membershipRow = new QHBoxLayout;
    membershipRow->addWidget(m_membership);
    membershipRow->addStretch();
    top->addLayout(membershipRow);
    addDialogButtons(this, top, layout.helpContext);

    m_id->setText(m_initialIdText);
    m_id->setEnabled(false);
    m_name->setText(name);
    // The id is fixed until "Specify" is ticked, so typing starts in the name.
    m_name->setFocus(Qt::OtherFocusReason);
    updateCaption();

    connect(m_specifyId, &QCheckBox::toggled, this, [this](bool specify) {
        if (!specify)
            m_id->setText(m_initialIdText);
        m_id->setEnabled(specify);
    });
    connect(m_id, &QLineEdit::textChanged, this, &CPrinterItemDialog::updateCaption);
    connect(m_name, &QLineEdit::textChanged, this, &CPrinterItemDialog::updateCaption);
    connect(m_membership, &QPushButton::clicked, this, [this] { editMembership(); });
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

bool CPrinterItemDialog::checkPrintableName(StringId fieldName) const
{
    return checkChars(m_name, fieldName, IsValidChars(nameText(), QString(), Printable), printableRuleText());
}

bool CPrinterItemDialog::confirmOverwrite()
{
    return ShowMessageBox(loadString(IDS_ID_EXISTS_OVERWRITE), MessageButtons::OkCancel, MessageIcon::Warning)
           == MessageAnswer::Ok;
}

std::optional<QList<IdMember>> CPrinterItemDialog::pickMembers(MembershipRequest request)
{
    request.caption = windowTitle();
    request.captionIcon = m_icon;
    request.rowIcon = m_icon;
    request.kind = m_kind.pickerKind;
    request.capacity = m_kind.groupCapacity;
    QList<IdMember> chosen;
    CDlgAioPcEditMember picker(request, chosen, m_books, this);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen;
}

void CPrinterItemDialog::disableMembership()
{
    m_list->setEnabled(false);
    m_membership->setEnabled(false);
}

void CPrinterItemDialog::updateCaption()
{
    // The id reads as the rules read it, so "7" and "007" give one caption.
    const QString id = formatIdText(typedId());
    setWindowTitle(formatResource(loadString(m_caption), {id, nameText()}));
}
