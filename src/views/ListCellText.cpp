#include "views/ListCellText.h"

#include "model/AdrData.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace
{
// The list shows a cell's text for the eye and sorts by the record's own: the two differ only in
// a PC Fax note's line breaks and in an FTP server's share name.
enum class TextUse { Cell, Sort };

// Type and Register / Group texts start with blanks that keep them clear of the cell's icon.
QString indented(StringId textId)
{
    return loadString(IDS_TYPE_CELL_INDENT) + loadString(textId);
}

// A row's kind is named as the tree names the node that shows it.
StringId kindNameId(BookKind kind)
{
    switch (kind) {
    case BookKind::Fax:
    case BookKind::FaxGroup:
        return IDS_NODE_FAX;
    case BookKind::Mail:
    case BookKind::MailGroup:
        return IDS_NODE_EMAIL;
    case BookKind::Server:
        return IDS_NODE_SERVER;
    default:
        return IDS_NODE_PCFAX_BOOK;
    }
}

// ID and Name; PC Fax records show no id.
template <class Record> QString idOrNameText(const Record& record, quint16 column, bool showsId)
{
    if (column == COL_ID)
        return showsId ? record.GetIdText() : QString();
    if (column == COL_NAME)
        return record.GetName();
    return QString();
}

QString groupText(const CAdrGroup& group, quint16 column, bool showsId)
{
    switch (column) {
    case COL_REGISTER_GROUP:
        return indented(IDS_GROUP_CELL);
    case COL_REGISTER_GROUP_INFO:
        return group.GetMemberCountText();
    default:
        return idOrNameText(group, column, showsId);
    }
}

// A printer fax or e-mail entry: its address shows in Register / Group Information and in the
// address's own column.
QString printerAddressText(const CAdrMember& entry, const QString& address, quint16 addressColumn,
                           quint16 column)
{
    if (column == COL_REGISTER_GROUP_INFO || column == addressColumn)
        return address;
    return idOrNameText(entry, column, true);
}

// The text of a column other than Type, one overload per kind of record.
QString recordText(const CAdrMemberAioFax& entry, quint16 column, TextUse)
{
    return printerAddressText(entry, entry.getPhoneNumber(), COL_PHONE_NUMBER, column);
}

QString recordText(const CAdrMemberAioEmail& entry, quint16 column, TextUse)
{
    return printerAddressText(entry, entry.getMailAddress(), COL_EMAIL_ADDRESS, column);
}

QString recordText(const CAdrMemberAioServer& server, quint16 column, TextUse use)
{
    switch (column) {
    case COL_REGISTER_GROUP_INFO:
    case COL_SERVER_NAME:
        return server.getServerAddress();
    case COL_SERVER_TYPE:
        return server.GetServerTypeText();
    case COL_SHARE_NAME:
        // An FTP server has no share; whatever share name it keeps is not shown.
        if (use == TextUse::Sort || server.getServerType() == CAdrMemberAioServer::kServerTypeSmb)
            return server.getShareName();
        return QString();
    case COL_PATH:
        return server.getPath();
    case COL_LOGIN_NAME:
        return server.getLoginName();
    case COL_PORT_NUMBER:
        return server.GetPortText();
    default:
        return idOrNameText(server, column, true);
    }
}

QString recordText(const CAdrMemberPcFax& entry, quint16 column, TextUse use)
{
    switch (column) {
    case COL_REGISTER_GROUP_INFO:
    case COL_PHONE_NUMBER:
        return entry.getPhoneNumber();
    case COL_UPDATED_ON:
        return entry.GetUpdatedOnText();
    case COL_COMPANY:
        return entry.getCompany();
    case COL_NOTE:
        // A row is one line high: a note of several lines shows its lines side by side.
        if (use == TextUse::Cell)
            return entry.getNote().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return entry.getNote();
    default:
        return idOrNameText(entry, column, false);
    }
}

QString recordText(const CAdrGroupAioFax& group, quint16 column, TextUse)
{
    return groupText(group, column, true);
}

QString recordText(const CAdrGroupAioEmail& group, quint16 column, TextUse)
{
    return groupText(group, column, true);
}

QString recordText(const CAdrGroupPcFax& group, quint16 column, TextUse)
{
    if (column == COL_UPDATED_ON)
        return group.GetUpdatedOnText();
    return groupText(group, column, false);
}

template <class Record>
QString textOf(const CAdrMap<Record>& records, ListItemKey key, quint16 column, TextUse use)
{
    const Record* record = records.Lookup(listItemId(key));
    if (!record)
        return QString();
    if (column == COL_TYPE)
        return indented(kindNameId(listItemKind(key)));
    return recordText(*record, column, use);
}

QString rowText(const CAdrData& books, ListItemKey key, quint16 column, TextUse use)
{
    switch (listItemKind(key)) {
    case BookKind::Fax:
        return textOf(books.faxEntryMap(), key, column, use);
    case BookKind::Mail:
        return textOf(books.mailEntryMap(), key, column, use);
    case BookKind::Server:
        return textOf(books.serverEntryMap(), key, column, use);
    case BookKind::PcFax:
        return textOf(books.pcFaxEntryMap(), key, column, use);
    case BookKind::FaxGroup:
        return textOf(books.faxGroupMap(), key, column, use);
    case BookKind::MailGroup:
        return textOf(books.mailGroupMap(), key, column, use);
    case BookKind::PcFaxGroup:
        return textOf(books.pcFaxGroupMap(), key, column, use);
    default:
        return QString();
    }
}
} // namespace

QString listCellText(const CAdrData& books, ListItemKey key, quint16 column)
{
    return rowText(books, key, column, TextUse::Cell);
}

QString listSortText(const CAdrData& books, ListItemKey key, quint16 column)
{
    return rowText(books, key, column, TextUse::Sort);
}
