#include "app/Version.h"

QString ProgramVersion()
{
    return QStringLiteral(ABE_VERSION);
}
