/*
 * Turns a JSON book into a DataSet of fixed-size binary records, one byte array per record kind.
 * kindLayouts maps each JSON array key to its kind and to the offsets and sizes of its text
 * fields. readRecord fills one zeroed record from one JSON object, adding group members or server
 * fields where the layout asks for them. Subject and body are read as single texts, and the whole
 * set is then checked against device ranges and field rules. The caller's book is replaced only
 * when every step succeeds.
 */
#include "BookJson.h"

#include "BookRules.h"

#include "abxchg/DeviceRules.h"
#include "abxchg/RecordFields.h"
#include "abxchg/abxchgif.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace
{
struct TextField
{
    const char* key;
    int offset;
    // Because the terminator is counted, the longest text is chars - 1 characters, the limit the
    // error message reports.
    int chars; // terminator included
};

// One array of the file and the records it becomes.
struct KindLayout
{
    const char* key;
    RecordKind kind;
    std::vector<TextField> texts;
    // Null for kinds that are not groups.
    const abif::GroupLayout* group; // groups only
};

const std::vector<KindLayout>& kindLayouts()
{
    // The vector's order is the order kinds are read in, so it decides which error is reported
    // first.
    static const std::vector<KindLayout> layouts = {
        {"fax",
         RecordKind::Fax,
         {{"name", ABIF_FAX_NAME, ABIF_FAX_NAME_CHARS}, {"number", ABIF_FAX_NUMBER, ABIF_FAX_NUMBER_CHARS}},
         nullptr},
        {"faxGroups",
         RecordKind::FaxGroup,
         {{"name", ABIF_FAXGROUP_NAME, ABIF_FAXGROUP_NAME_CHARS}},
         &abif::kFaxGroupLayout},
        {"email",
         RecordKind::EMail,
         {{"name", ABIF_EMAIL_NAME, ABIF_EMAIL_NAME_CHARS},
          {"address", ABIF_EMAIL_ADDRESS, ABIF_EMAIL_ADDRESS_CHARS}},
         nullptr},
        {"emailGroups",
         RecordKind::EMailGroup,
         {{"name", ABIF_EMAILGROUP_NAME, ABIF_EMAILGROUP_NAME_CHARS}},
         &abif::kEMailGroupLayout},
        {"servers",
         RecordKind::ServerAddress,
         {{"name", ABIF_SERVER_NAME, ABIF_SERVER_NAME_CHARS},
          {"address", ABIF_SERVER_ADDRESS, ABIF_SERVER_ADDRESS_CHARS},
          {"loginName", ABIF_SERVER_LOGIN_NAME, ABIF_SERVER_LOGIN_NAME_CHARS},
          {"loginPassword", ABIF_SERVER_LOGIN_PASSWORD, ABIF_SERVER_LOGIN_PASSWORD_CHARS},
          {"path", ABIF_SERVER_PATH, ABIF_SERVER_PATH_CHARS},
          {"shareName", ABIF_SERVER_SHARE_NAME, ABIF_SERVER_SHARE_NAME_CHARS}},
         nullptr},
    };
    return layouts;
}

bool readMembers(const QJsonObject& item, const abif::GroupLayout& group, uint8_t* record, QString* error)
{
    QList<quint16> members;
    // A missing or non-array "members" gives no members; a non-numeric entry becomes 0.
    for (const QJsonValue member : item.value(QStringLiteral("members")).toArray())
        members.append(static_cast<quint16>(member.toInt()));
    // writeMembers fails when the list exceeds the group's capacity.
    if (!abif::writeMembers(record, group, members)) {
        *error = QStringLiteral("more than %1 members").arg(group.capacity);
        return false;
    }
    return true;
}

// The server's type byte and port.
bool readServerFields(const QJsonObject& item, uint8_t* record, QString* error)
{
    const QString type = item.value(QStringLiteral("type")).toString();
    if (type != QLatin1String("smb") && type != QLatin1String("ftp")) {
        *error = QStringLiteral("type must be \"smb\" or \"ftp\"");
        return false;
    }
    // "smb" is stored as 1 and "ftp" as 0.
    record[ABIF_SERVER_TYPE] = type == QLatin1String("smb") ? 1 : 0;
    // A missing or non-numeric port defaults to -1 and is refused, as is 65536.
    const int port = item.value(QStringLiteral("port")).toInt(-1);
    if (port < 0 || port > 0xFFFF) {
        *error = QStringLiteral("port must be 0 to 65535");
        return false;
    }
    abif::writeU16(record, ABIF_SERVER_PORT, static_cast<quint16>(port));
    return true;
}

bool readRecord(const QJsonObject& item, const KindLayout& layout, QByteArray& bytes, QString* error)
{
    // The record starts zeroed, so unused bytes and text terminators are zero.
    bytes = QByteArray(recordSize(layout.kind), '\0');
    auto* record = reinterpret_cast<uint8_t*>(bytes.data());
    // The id is stored as a 16-bit value at offset 0; a missing id becomes 0.
    abif::writeU16(record, 0, static_cast<quint16>(item.value(QStringLiteral("id")).toInt()));
    for (const TextField& field : layout.texts) {
        const QString text = item.value(QLatin1String(field.key)).toString();
        if (!abif::writeText(record, field.offset, field.chars, text)) {
            *error = QStringLiteral("%1 longer than %2 characters")
                         .arg(QLatin1String(field.key))
                         .arg(field.chars - 1);
            return false;
        }
    }
    // Groups and servers have fields beyond their texts; other kinds are done at this point.
    if (layout.group)
        return readMembers(item, *layout.group, record, error);
    if (layout.kind == RecordKind::ServerAddress)
        return readServerFields(item, record, error);
    return true;
}

bool readSingleText(const QJsonObject& root, const char* key, RecordKind kind, DataSet& book, QString* error)
{
    QByteArray bytes(recordSize(kind), '\0');
    const QString text = root.value(QLatin1String(key)).toString();
    // Half the record size is used as the character count, terminator included. A record size of
    // 200 allows 100 characters, so at most 99 of text.
    if (!abif::writeText(reinterpret_cast<uint8_t*>(bytes.data()), 0, recordSize(kind) / 2, text)) {
        *error = QStringLiteral("%1 longer than %2 characters")
                     .arg(QLatin1String(key))
                     .arg(recordSize(kind) / 2 - 1);
        return false;
    }
    book.setBytes(kind, bytes);
    return true;
}
} // namespace

bool readBookJson(const QByteArray& json, DataSet& book, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // For invalid JSON, the parser's message is reported; for valid JSON that is not an object,
    // such as an array, "not a JSON object".
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    DataSet read;
    for (const KindLayout& layout : kindLayouts()) {
        // A missing key gives an empty array, so that kind is set to no records.
        const QJsonArray items = root.value(QLatin1String(layout.key)).toArray();
        QByteArray records;
        for (int i = 0; i < items.size(); ++i) {
            QByteArray record;
            if (!readRecord(items.at(i).toObject(), layout, record, error)) {
                *error = QStringLiteral("%1[%2]: %3").arg(QLatin1String(layout.key)).arg(i).arg(*error);
                return false;
            }
            records.append(record);
        }
        // A kind's records are stored back to back, each recordSize bytes long.
        read.setBytes(layout.kind, records);
    }
    if (!readSingleText(root, "subject", RecordKind::EMailSubject, read, error)
        || !readSingleText(root, "body", RecordKind::EMailBody, read, error))
        return false;
    // Ids and members can refer across records, so these checks run only once every kind has been
    // read.
    if (checkDeviceRecords(read) != ABIF_OK) {
        *error = QStringLiteral("an id or member outside its range, or an id given twice");
        return false;
    }
    if (!followsFieldRules(read)) {
        *error = QStringLiteral("a text the device's field rules refuse");
        return false;
    }
    // On any earlier failure the caller's book is left unchanged.
    book = read;
    return true;
}
