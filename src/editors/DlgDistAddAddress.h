#pragma once

#include <QDialog>
#include <QStringList>

class CIpAddrEdit;

// "Manually add using IP Address": one address, refused while it is no address or one the list
// already holds.
class CDlgDistAddAddress : public QDialog
{
    Q_OBJECT

public:
    // listed: the addresses of the list's rows, as they show.
    explicit CDlgDistAddAddress(const QStringList& listed, QWidget* parent = nullptr);

    // After OK the typed address; empty when nothing was typed.
    QString address() const;

    void accept() override;

private:
    QStringList m_listed;
    CIpAddrEdit* m_edit;
};
