/*
 * Returns the version the build defines as ABE_VERSION, as a QString.
 */
#include "app/Version.h"

QString programVersion()
{
    return QStringLiteral(ABE_VERSION);
}
