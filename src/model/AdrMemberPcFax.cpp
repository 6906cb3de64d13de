#include "model/AdrMemberPcFax.h"

#include "model/KindCodes.h"
#include "model/ModelError.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

CAdrMemberPcFax::CAdrMemberPcFax(const CAdrMemberPcFax& source) : CAdrMember()
{
    copyOrKeepDefaults(*this, source);
}

BookKind CAdrMemberPcFax::kind() const
{
    return BookKind::PcFax;
}

void CAdrMemberPcFax::CopyFrom(const CAdrMemberPcFax* source)
{
    if (!source)
        throwModelError();
    if (source == this)
        return;
    copyBaseFrom(*source);
    phoneNumber = source->phoneNumber;
    company = source->company;
    note = source->note;
    commMode = source->commMode;
    updatedOn = source->updatedOn;
}

bool CAdrMemberPcFax::IsEqual(const CAdrMemberPcFax* other) const
{
    if (!other)
        return false;
    if (other == this)
        return true;
    return isBaseEqual(*other) && phoneNumber == other->phoneNumber && company == other->company
           && note == other->note && commMode == other->commMode;
}

QString CAdrMemberPcFax::GetUpdatedOnText() const
{
    return formatUpdatedOn(updatedOn);
}

QString formatUpdatedOn(qint64 secondsSinceEpoch)
{
    if (secondsSinceEpoch == 0)
        return QString();
    // The list shows this for every PC Fax row as it fills: the locale's formats and the time
    // zone are looked up once per run, not per record.
    static const QLocale locale = QLocale::system();
    static const QString timeFormat = [] {
        QString format = locale.timeFormat(QLocale::ShortFormat);
        // Some locales put seconds into the short format too; the column never shows them.
        format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
        return format;
    }();
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, zone);
    return locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(local.time(), timeFormat);
}
