/*
 * Builds the e-mail message settings dialog: a heading with an icon, a one-line subject field and
 * a multi-line body, both filled from the given record, and the standard buttons. accept checks
 * the subject for printable characters. It then strips carriage returns from the body and checks
 * it for printable characters or line feeds. A field that fails shows the error, gets the focus
 * and keeps the dialog open. The record changes only after both fields pass.
 */
#include "editors/DlgEmailSubComm.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "editors/DlgCtrlEdit.h"
#include "editors/EditorLayout.h"
#include "editors/FieldRules.h"
#include "model/AdrSubComm.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

CDlgEmailSubComm::CDlgEmailSubComm(CAdrSubComm& subjectAndBody, QWidget* parent)
    : QDialog(parent), m_subjectAndBody(subjectAndBody)
{
    setObjectName(QStringLiteral("emailMessageSettingsDialog"));
    setWindowTitle(loadString(IDS_EMAIL_MESSAGE_SETTINGS_TITLE));
    const QIcon icon(QStringLiteral(":/images/tree/email.svg"));
    setWindowIcon(icon);
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* iconLabel = new QLabel(this);
    // The heading icon is drawn at the style's large-icon size, not at a fixed pixel size.
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
    iconLabel->setPixmap(icon.pixmap(iconSize, iconSize));
    head->addWidget(iconLabel);
    // A stretch factor of 1 gives the text the spare width, so the icon keeps its own size.
    head->addWidget(new QLabel(loadString(IDS_EMAIL_MESSAGE_SETTINGS_TEXT), this), 1);
    layout->addLayout(head);

    EditorLayout fields(layout);
    // The record's sizes hold a terminator besides the characters.
    m_subject = fields.addLineEdit(IDS_SUBJECT_LINE_LABEL, "subjectEdit", FieldLengths::kSubject);
    m_body = new CDlgCtrlEdit(FieldLengths::kBody, CDlgCtrlEdit::StoredLineBreak::Lf);
    m_body->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fields.addField(IDS_MESSAGE_BODY_LABEL, "bodyEdit", m_body);
    addDialogButtons(this, layout, kHelpEmailMessageSettings);

    m_subject->setText(subjectAndBody.subject);
    m_body->setText(subjectAndBody.body);
}

void CDlgEmailSubComm::accept()
{
    const QString subject = m_subject->text();
    if (!IsValidChars(subject, QString(), Printable)) {
        ShowInvalidCharsError(loadString(IDS_SUBJECT_LINE), printableRuleText());
        focusField(m_subject);
        return;
    }
    // The device keeps a line break as LF alone; a carriage return that came in on its own,
    // pasted from elsewhere, goes as well.
    const QString body = m_body->text().remove(QLatin1Char('\r'));
    if (!IsValidChars(body, QString(), PrintableOrLineFeed)) {
        ShowInvalidCharsError(loadString(IDS_MESSAGE_BODY), printableRuleText());
        // The body gets its focus by hand, not through focusField: it is focused, all its text is
        // selected and the cursor is scrolled into view.
        m_body->setFocus(Qt::OtherFocusReason);
        m_body->selectAll();
        m_body->ensureCursorVisible();
        return;
    }
    // Both fields are written only here, so a rejected body also leaves the stored subject
    // unchanged.
    m_subjectAndBody.subject = subject;
    m_subjectAndBody.body = body;
    QDialog::accept();
}
