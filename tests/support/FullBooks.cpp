#include "support/FullBooks.h"

#include "model/AdrData.h"
#include "model/FieldLengths.h"

namespace
{
// A text of exactly length characters, starting with a tag so that texts differ.
QString textOfLength(const QString& tag, int length)
{
    QString text = tag;
    const QString filler = QStringLiteral("\u00e9\u6f22\uc548x");
    while (text.size() < length)
        text.append(filler.at(text.size() % filler.size()));
    return text.left(length);
}
} // namespace

void FillFullBooks(CAdrData& data)
{
    for (quint16 id = 1; id <= CAdrMemberAioFax::kMaxId; ++id) {
        CAdrMemberAioFax fax;
        fax.SetId(id);
        fax.SetName(textOfLength(QStringLiteral("fax%1").arg(id), FieldLengths::kName));
        fax.SetPhoneNumber(QStringLiteral("%1").arg(id, FieldLengths::kFaxNumber, 10, QLatin1Char('5')));
        data.Put(&fax);
    }
    for (quint16 id = 1; id <= CAdrMemberAioEmail::kMaxId; ++id) {
        CAdrMemberAioEmail mail;
        mail.SetId(id);
        mail.SetName(textOfLength(QStringLiteral("mail%1").arg(id), FieldLengths::kName));
        mail.SetMailAddress(
            QStringLiteral("u%1@").arg(id).leftJustified(FieldLengths::kMailAddress, QLatin1Char('a')));
        data.Put(&mail);
    }
    for (quint16 id = 1; id <= CAdrMemberAioServer::kMaxId; ++id) {
        CAdrMemberAioServer server;
        server.SetId(id);
        server.SetName(textOfLength(QStringLiteral("srv%1").arg(id), FieldLengths::kName));
        server.SetServerAddress(
            QStringLiteral("host%1").arg(id).leftJustified(FieldLengths::kServerAddress, QLatin1Char('h')));
        server.SetLoginName(textOfLength(QStringLiteral("login%1").arg(id), FieldLengths::kLoginName));
        server.SetLoginPassword(
            QStringLiteral("pw%1").arg(id).leftJustified(FieldLengths::kLoginPassword, QLatin1Char('p')));
        server.SetPath(textOfLength(QStringLiteral("path%1").arg(id), FieldLengths::kServerPath));
        server.SetShareName(
            QStringLiteral("share%1").arg(id).leftJustified(FieldLengths::kName, QLatin1Char('s')));
        server.SetPortNumber(445);
        data.PutServer(&server, nullptr);
    }
    for (quint16 id = 1; id <= CAdrMemberPcFax::kMaxId; ++id) {
        CAdrMemberPcFax pcFax;
        pcFax.SetId(id);
        pcFax.SetName(textOfLength(QStringLiteral("pc%1").arg(id), FieldLengths::kName));
        pcFax.SetPhoneNumber(QStringLiteral("%1").arg(id, FieldLengths::kFaxNumber, 10, QLatin1Char('7')));
        pcFax.SetCompany(textOfLength(QStringLiteral("co%1").arg(id), FieldLengths::kCompany));
        pcFax.SetNote(textOfLength(QStringLiteral("note%1\r\n").arg(id), FieldLengths::kNote));
        pcFax.SetCommMode(id % 256);
        pcFax.SetUpdatedOn(1700000000 + id);
        data.Put(&pcFax);
    }
    for (quint16 id = 1; id <= CAdrGroupAioFax::kMaxId; ++id) {
        CAdrGroupAioFax group;
        group.SetId(id);
        group.SetName(textOfLength(QStringLiteral("fg%1").arg(id), FieldLengths::kName));
        for (quint16 member = 1; member <= CAdrGroupAioFax::kCapacity; ++member)
            group.AddMember(member);
        data.Put(&group);
    }
    for (quint16 id = 1; id <= CAdrGroupAioEmail::kMaxId; ++id) {
        CAdrGroupAioEmail group;
        group.SetId(id);
        group.SetName(textOfLength(QStringLiteral("mg%1").arg(id), FieldLengths::kName));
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
        group.SetUpdatedOn(1700000000 + id);
        data.Put(&group);
    }
    CAdrSubComm subComm;
    subComm.subject = textOfLength(QStringLiteral("subject"), FieldLengths::kSubject);
    subComm.body = textOfLength(QStringLiteral("body\r\n"), FieldLengths::kBody);
    data.SetSubComm(&subComm);
}
