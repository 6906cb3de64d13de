#pragma once

#include "app/MessageBox.h"

#include <QList>

// A message-box service for tests: installs itself for its lifetime, records every box and
// answers from a queue of scripted answers; with the queue empty a box is answered as if closed.
class ScriptedMessageBox : public IMessageBoxService
{
public:
    struct Shown
    {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
    };

    ScriptedMessageBox();
    ~ScriptedMessageBox() override;
    ScriptedMessageBox(const ScriptedMessageBox&) = delete;
    ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

    void queueAnswer(MessageAnswer answer) { m_answers.append(answer); }
    // Forgets the boxes shown so far and the answers not given.
    void clear()
    {
        m_answers.clear();
        m_shown.clear();
    }
    const QList<Shown>& shownBoxes() const { return m_shown; }
    // Texts of the boxes shown so far.
    QStringList shownTexts() const;

    MessageAnswer show(const QString& text, MessageButtons buttons, MessageIcon icon) override;

private:
    IMessageBoxService* m_previous;
    QList<MessageAnswer> m_answers;
    QList<Shown> m_shown;
};
