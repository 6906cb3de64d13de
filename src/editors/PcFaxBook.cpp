/*
 * Collects what both PC Fax dialogs share: their icons, the common part of a membership request,
 * the stored groups and entries as (id, name) lists, the printable-name check and the membership
 * button.
 */
#include "editors/PcFaxBook.h"

#include "app/DialogButtons.h"
#include "editors/FieldRules.h"
#include "model/AdrData.h"
#include "resources/StringIds.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace
{
template <class T> QList<IdMember> namesOf(const CAdrMap<T>& items)
{
    QList<IdMember> named;
    // Walking the ids upward gives id order; ids with no stored item are skipped.
    for (quint16 id = 1; id <= T::kMaxId; ++id) {
        if (const T* item = items.Lookup(id))
            named.append({id, item->GetName()});
    }
    return named;
}
} // namespace

namespace PcFaxBook
{
QIcon entryIcon()
{
    return QIcon(QStringLiteral(":/images/list/pcfax-entry.svg"));
}

QIcon groupIcon()
{
    return QIcon(QStringLiteral(":/images/list/pcfax-group.svg"));
}

MembershipRequest membershipRequest(const QWidget& dialog)
{
    // The picker's caption icon and row icon both reuse the dialog's window icon.
    MembershipRequest request;
    request.caption = dialog.windowTitle();
    request.captionIcon = dialog.windowIcon();
    request.rowIcon = dialog.windowIcon();
    // The mode, selectable, current and entryId fields stay at their defaults for the caller to
    // fill.
    request.noIdColumn = true;
    request.kind = MembershipRequest::kPcFax;
    request.capacity = CAdrGroupPcFax::kCapacity;
    return request;
}

QList<IdMember> storedGroups(const CAdrData& books)
{
    return namesOf(books.pcFaxGroupMap());
}

QList<IdMember> storedEntries(const CAdrData& books)
{
    return namesOf(books.pcFaxEntryMap());
}

bool nameFieldPasses(QLineEdit* field, const QString& label)
{
    if (IsValidChars(field->text(), QString(), Printable))
        return true;
    ShowInvalidCharsError(label, printableRuleText());
    focusField(field);
    return false;
}

QPushButton* addMembershipButton(QBoxLayout* layout)
{
    QPushButton* button = newButton(IDS_GROUP_MEMBERSHIP_BUTTON, "groupMembershipButton");
    button->setAutoDefault(false);
    layout->addWidget(button, 0, Qt::AlignRight);
    return button;
}
} // namespace PcFaxBook
