#pragma once

#include <QDialog>

class CAdrSubComm;
class CDlgCtrlEdit;
class QLineEdit;

// "EMail Message Settings": the printer's default e-mail subject line and message body. The
// record given is written on OK only.
class CDlgEmailSubComm : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgEmailSubComm(CAdrSubComm& subjectAndBody, QWidget* parent = nullptr);

    void accept() override;

private:
    CAdrSubComm& m_subjectAndBody;
    QLineEdit* m_subject;
    CDlgCtrlEdit* m_body;
};
