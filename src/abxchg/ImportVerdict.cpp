#include "abxchg/ImportVerdict.h"

#include "abxchg/DialableNumber.h"

namespace
{
bool isMailAddressText(const QString& address)
{
    if (address.isEmpty())
        return false;
    for (const QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
            return false;
    }
    return true;
}

// The communication mode of our own PC Fax export; empty is the default mode 0.
bool commModeOf(const QString& text, int& mode)
{
    if (text.isEmpty()) {
        mode = 0;
        return true;
    }
    bool ok = false;
    mode = text.toInt(&ok);
    return ok && mode >= 0 && mode <= 255;
}
} // namespace

ImportVerdict judgeImportRow(const ImportRow& row, uint32_t target, const QString& internationalPrefix)
{
    ImportVerdict verdict;
    verdict.name = row.name;
    if (row.damaged) {
        verdict.skipReason = ABIF_SKIP_DAMAGED;
        return verdict;
    }
    if (row.name.isEmpty()) {
        verdict.skipReason = ABIF_SKIP_NO_NAME;
        return verdict;
    }
    if (target == ABIF_IMPORT_EMAIL) {
        verdict.email = row.email;
        if (row.email.isEmpty())
            verdict.skipReason = ABIF_SKIP_NO_EMAIL;
        else if (!isMailAddressText(row.email))
            verdict.skipReason = ABIF_SKIP_INVALID_EMAIL;
        return verdict;
    }
    verdict.number = firstDialableNumber(row.faxNumbers + row.phoneNumbers, internationalPrefix,
                                         ABIF_FAX_NUMBER_CHARS - 1);
    if (verdict.number.isEmpty()) {
        verdict.skipReason = ABIF_SKIP_NO_NUMBER;
        return verdict;
    }
    if (target == ABIF_IMPORT_PCFAX) {
        verdict.company = row.company;
        verdict.note = row.note;
        if (!commModeOf(row.commMode, verdict.commMode))
            verdict.skipReason = ABIF_SKIP_INVALID_MODE;
    }
    return verdict;
}
