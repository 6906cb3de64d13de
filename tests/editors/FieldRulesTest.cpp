// The field rules the entry editors apply when OK is pressed, and the messages they show.
#include "editors/FieldRules.h"

#include <gtest/gtest.h>

TEST(FieldRules, IdIsReadFromItsLeadingDigits)
{
    EXPECT_EQ(readDecimal(QString()), 0u);
    EXPECT_EQ(readDecimal(QStringLiteral("12abc")), 12u);
}
