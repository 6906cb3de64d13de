/*
 * Turns a distribution send result into its Status column text. The -1 of a row never sent reads
 * as 0xFFFFFFFF after the unsigned cast and gives an empty string. Known library codes get their
 * own message, and any other code reads as failed.
 */
#include "editors/DeviceItemData.h"

#include "abxchg/abxchgif.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

QString distributionStatusText(qint32 status)
{
    switch (static_cast<quint32>(status)) {
    case 0xFFFFFFFFu:
        return QString();
    case ABIF_OK:
        return loadString(IDS_STATUS_SUCCESSFUL);
    case ABIF_E_PASSWORD:
        return loadString(IDS_STATUS_PASSWORD_ERROR);
    case ABIF_E_CANCELLED:
        return loadString(IDS_STATUS_NOT_SENT);
    case ABIF_E_FAX_DELAYED:
        return loadString(IDS_STATUS_DELAYED_FAX);
    case ABIF_E_CONNECTION:
        return loadString(IDS_STATUS_CONNECTION_ERROR);
    default:
        return loadString(IDS_STATUS_FAILED);
    }
}
