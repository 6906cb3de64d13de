/*
 * Installs itself as the message-box service when built and puts the previous one back when
 * destroyed, so nested instances restore correctly only when destroyed in reverse order.
 */
#include "support/ScriptedMessageBox.h"

#include <QStringList>

ScriptedMessageBox::ScriptedMessageBox() : m_previous(setMessageBoxService(this))
{}

ScriptedMessageBox::~ScriptedMessageBox()
{
    setMessageBoxService(m_previous);
}

QStringList ScriptedMessageBox::shownTexts() const
{
    QStringList texts;
    for (const Shown& shown : m_shown)
        texts.append(shown.text);
    return texts;
}

MessageAnswer ScriptedMessageBox::show(const QString& text, MessageButtons buttons, MessageIcon icon)
{
    m_shown.append({text, buttons, icon});
    // Queued answers are used oldest first.
    return m_answers.isEmpty() ? escapeAnswer(buttons) : m_answers.takeFirst();
}
