#pragma once

#include "resources/StringId.h"

#include <QWizardPage>

struct SmbWizardState;
class CDragEdit;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// The wizard's first page: the folder the scans go to (on this computer or a network path), the
// folder that is shared for it and the share's name.
class SmbWizardFolderPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit SmbWizardFolderPage(SmbWizardState& state, QWidget* parent = nullptr);

    bool isComplete() const override;
    bool validatePage() override;
    int nextId() const override;

private:
    CDragEdit* addFolderRow(QGridLayout* grid, StringId label, const char* editName, StringId browseLabel,
                            const char* browseName, QPushButton*& browse);
    // A row of a label and the field its mnemonic focuses; returns the row.
    static int addLabelledRow(QGridLayout* grid, StringId label, QWidget* field);
    void browseFor(CDragEdit* edit);

    void onSaveInChanged();
    void onSharedFolderChanged();
    void onUseNetworkFolderClicked(bool checked);
    void onAutoShareClicked(bool checked);
    void onShareNameChanged();

    void applyNetworkSaveIn(const QString& path);
    void applyLocalSaveIn(const QString& folder);
    void applySharedFolderRule();
    // The share of a folder has a name the device cannot take: says so and starts the page over.
    void refuseLongShareName();
    // A folder the program would share whose files no scanner may reach: says why and offers a
    // folder of its own for the scans instead. True when the folder may be shared.
    bool checkFolderMayBeShared(const QString& folder);
    void useDedicatedFolder(const QString& folder);
    void clearPage();
    void takeThisComputer();
    void setShareName(const QString& name, bool readOnly);
    void setSharedFolderEditable(bool editable);
    // Removes control characters from the box; the rules then see the cleaned text.
    void cleanControlChars(QLineEdit* edit);

    SmbWizardState& m_state;
    CDragEdit* m_saveIn;
    QPushButton* m_browseSaveIn;
    QCheckBox* m_useNetworkFolder;
    CDragEdit* m_sharedFolder;
    QPushButton* m_browseSharedFolder;
    QCheckBox* m_autoShare;
    QLineEdit* m_shareName;
    // The server name of the entry: this computer, or the server of a network path.
    QString m_computerName;
    bool m_saveInIsNetwork = false;
    // Set while a rule changes boxes itself: their change handlers must not run the rules again.
    bool m_applyingRule = false;
};
