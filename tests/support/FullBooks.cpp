/*
 * Builds every book at its capacity. For each entry and group type it creates ids 1 through that
 * type's kMaxId, fills each text field to its FieldLengths maximum, and stores the result with
 * Put, or with PutServer for servers. Groups get their type's kCapacity members. Last of all, the
 * subject and body texts are set. The printer-side books use kPrintableFiller and the PC Fax book
 * uses kAnyFiller.
 */
#include "support/FullBooks.h"

#include "model/AdrData.h"
#include "model/FieldLengths.h"

namespace
{
// Fillers of the texts: the PC Fax book's fields take any character; the printer book's only what
// the device's field rules allow, as the device refuses anything else.
const QString kAnyFiller = QStringLiteral("\u00e9\u6f22\uc548x");
const QString kPrintableFiller = QStringLiteral("x~!A");

// A text of exactly length characters, starting with a tag so that texts differ.
QString textOfLength(const QString& tag, int length, const QString& filler = kAnyFiller)
{
    // Filler characters are chosen by the current length modulo the filler's size, so the filler
    // runs on cyclically after any tag; left() trims a tag longer than length. Example: tag
    // "fax1", length 6 and filler "x~!A" give 'x' at size 4 and '~' at size 5, so "fax1x~".
    QString text = tag;
    while (text.size() < length)
        text.append(filler.at(text.size() % filler.size()));
    return text.left(length);
}
} // namespace

void fillFullBooks(CAdrData& data)
{
    for (quint16 id = 1; id <= CAdrMemberAioFax::kMaxId; ++id) {
        CAdrMemberAioFax fax;
        fax.SetId(id);
        fax.SetName(textOfLength(QStringLiteral("fax%1").arg(id), FieldLengths::kName, kPrintableFiller));
        // The id is right-aligned in a field of kFaxNumber digits and padded on the left with '5';
        // for a width of 5, id 12 becomes "55512".
        fax.setPhoneNumber(QStringLiteral("%1").arg(id, FieldLengths::kFaxNumber, 10, QLatin1Char('5')));
        data.Put(&fax);
    }
    for (quint16 id = 1; id <= CAdrMemberAioEmail::kMaxId; ++id) {
        CAdrMemberAioEmail mail;
        mail.SetId(id);
        mail.SetName(textOfLength(QStringLiteral("mail%1").arg(id), FieldLengths::kName, kPrintableFiller));
        mail.setMailAddress(
            QStringLiteral("u%1@").arg(id).leftJustified(FieldLengths::kMailAddress, QLatin1Char('a')));
        data.Put(&mail);
    }
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
        CAdrMemberAioServer server;
        server.SetId(id);
        server.SetName(textOfLength(QStringLiteral("srv%1").arg(id), FieldLengths::kName, kPrintableFiller));
        server.setServerAddress(
            QStringLiteral("host%1").arg(id).leftJustified(FieldLengths::kServerAddress, QLatin1Char('h')));
        server.setLoginName(
            textOfLength(QStringLiteral("login%1").arg(id), FieldLengths::kLoginName, kPrintableFiller));
        server.setLoginPassword(
            QStringLiteral("pw%1").arg(id).leftJustified(FieldLengths::kLoginPassword, QLatin1Char('p')));
        server.setPath(
            textOfLength(QStringLiteral("path%1").arg(id), FieldLengths::kServerPath, kPrintableFiller));
        server.setShareName(
            QStringLiteral("share%1").arg(id).leftJustified(FieldLengths::kName, QLatin1Char('s')));
        server.setPortNumber(445);
        data.PutServer(&server, nullptr);
    }
    for (quint16 id = 1; id <= CAdrMemberPcFax::kMaxId; ++id) {
        CAdrMemberPcFax pcFax;
        pcFax.SetId(id);
        pcFax.SetName(textOfLength(QStringLiteral("pc%1").arg(id), FieldLengths::kName));
        pcFax.setPhoneNumber(QStringLiteral("%1").arg(id, FieldLengths::kFaxNumber, 10, QLatin1Char('7')));
        pcFax.setCompany(textOfLength(QStringLiteral("co%1").arg(id), FieldLengths::kCompany));
        pcFax.setNote(textOfLength(QStringLiteral("note%1\r\n").arg(id), FieldLengths::kNote));
        // The comm mode cycles through 0 to 255, so id 256 gets 0 again.
        pcFax.setCommMode(id % 256);
        // Each entry gets its own updated-on value, one above the previous id's.
        pcFax.setUpdatedOn(1700000000 + id);
        data.Put(&pcFax);
    }
    for (quint16 id = 1; id <= CAdrGroupAioFax::kMaxId; ++id) {
        CAdrGroupAioFax group;
        group.SetId(id);
        group.SetName(textOfLength(QStringLiteral("fg%1").arg(id), FieldLengths::kName, kPrintableFiller));
        // Every fax group holds the same members, 1 through kCapacity.
        for (quint16 member = 1; member <= CAdrGroupAioFax::kCapacity; ++member)
            group.AddMember(member);
        data.Put(&group);
    }
    for (quint16 id = 1; id <= CAdrGroupAioEmail::kMaxId; ++id) {
        CAdrGroupAioEmail group;
        group.SetId(id);
        group.SetName(textOfLength(QStringLiteral("mg%1").arg(id), FieldLengths::kName, kPrintableFiller));
        // Member ids are multiples of the group id, so the groups differ: group 2 gets 2, 4, 6 and
        // so on.
        for (quint16 member = 1; member <= CAdrGroupAioEmail::kCapacity; ++member)
            group.AddMember(static_cast<quint16>(member * id));
        data.Put(&group);
    }
    for (quint16 id = 1; id <= CAdrGroupPcFax::kMaxId; ++id) {
        CAdrGroupPcFax group;
        group.SetId(id);
        group.SetName(textOfLength(QStringLiteral("pg%1").arg(id), FieldLengths::kName));
        for (quint16 member = 0; member < CAdrGroupPcFax::kCapacity; ++member)
            group.AddMember(static_cast<quint16>((id + member * 7) % CAdrMemberPcFax::kMaxId + 1));
        group.setUpdatedOn(1700000000 + id);
        data.Put(&group);
    }
    CAdrSubComm subComm;
    // The body's tag holds a line break, so the body text spans more than one line.
    subComm.subject = textOfLength(QStringLiteral("subject"), FieldLengths::kSubject, kPrintableFiller);
    subComm.body = textOfLength(QStringLiteral("body\n"), FieldLengths::kBody, kPrintableFiller);
    data.SetSubComm(&subComm);
}
