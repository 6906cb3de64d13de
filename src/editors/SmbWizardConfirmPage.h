#pragma once

#include <QWizardPage>

struct SmbWizardState;
class QTreeWidget;

// The wizard's last page: what the new entry will hold and what the next save will set up.
class SmbWizardConfirmPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit SmbWizardConfirmPage(SmbWizardState& state, QWidget* parent = nullptr);

    void initializePage() override;
    int nextId() const override;

private:
    QString shareNameRemark() const;
    QString loginNameRemark() const;
    QString scanServiceUserSetting() const;

    SmbWizardState& m_state;
    QTreeWidget* m_settings;
};
