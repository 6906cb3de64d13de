#pragma once

#include "rules/FieldRules.h"

#include <QList>
#include <QPair>
#include <QString>

class QLineEdit;

// The messages of the rules, as modal message boxes.
void ShowRangeError(int maximum);
void ShowInvalidCharsError(const QString& label, const QString& rule);
// Shows "Fill in" with the labels of the empty texts, in order; false when one was empty.
bool CheckRequiredFields(const QList<QPair<QString, QString>>& labelsAndTexts);

// The rule texts of the invalid-characters message.
QString printableRuleText();
QString mailAddressRuleText();
QString serverNameRuleText();
QString phoneNumberRuleText();

// Selects a field's whole text, scrolls it into view and gives it the focus: what the editors do
// after a message about that field.
void focusField(QLineEdit* field);
