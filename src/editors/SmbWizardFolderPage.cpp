/*
 * Collects where scans are saved and how that folder is shared, and stores the choice in the
 * shared SmbWizardState. Each edit of a box, or click of a check box, runs a rule that fills,
 * locks or frees the others: a network path fixes server and share name, a folder shared already
 * fixes its share name, and an unshared folder gets a generated name with Auto Share.
 * m_applyingRule is held while a rule writes boxes, so their handlers do not rerun the rules.
 * isComplete enables Next, validatePage checks the choice and stores it, and nextId picks the
 * account page.
 */
#include "editors/SmbWizardFolderPage.h"

#include "app/DragEdit.h"
#include "app/FileDialogs.h"
#include "app/MessageBox.h"
#include "editors/FieldRules.h"
#include "editors/ScanFolderPaths.h"
#include "editors/SmbWizardState.h"
#include "model/FieldLengths.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "scanfolder/ScanFolderRule.h"
#include "scanfolder/SharingOperations.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace
{
// What the folder boxes hold: the longest path the device's share record takes.
constexpr int kMaxFolderLength = 259;
// The share name box and every share-name length check below use the entry's name field length.
constexpr int kMaxShareNameLength = FieldLengths::kName;

// None shares the hidden-folder text; checkFolderMayBeShared asks for a text only when the refusal
// is not None.
StringId refusalText(FolderRefusal refusal)
{
    switch (refusal) {
    case FolderRefusal::Home:
        return IDS_SCAN_FOLDER_IS_HOME;
    case FolderRefusal::AboveHome:
        return IDS_SCAN_FOLDER_ABOVE_HOME;
    case FolderRefusal::Hidden:
    case FolderRefusal::None:
        break;
    }
    return IDS_SCAN_FOLDER_HIDDEN;
}
} // namespace

SmbWizardFolderPage::SmbWizardFolderPage(SmbWizardState& state, QWidget* parent)
    : QWizardPage(parent), m_state(state)
{
    setObjectName(QStringLiteral("folderPage"));
    setTitle(loadString(IDS_WIZARD_FOLDER_TITLE));
    setSubTitle(loadString(IDS_WIZARD_FOLDER_SUBTITLE));

    auto* grid = new QGridLayout(this);
    m_saveIn = addFolderRow(grid, IDS_SAVE_IN_FOLDER_LABEL, "saveInFolderEdit", IDS_BROWSE_SAVE_IN,
                            "browseSaveInButton", m_browseSaveIn);
    m_useNetworkFolder = new QCheckBox(loadString(IDS_USE_NETWORK_SHARED_FOLDER));
    m_useNetworkFolder->setObjectName(QStringLiteral("useNetworkFolderBox"));
    // Ticked at start, so Shared Folder follows Save In and stays disabled until a rule frees it.
    m_useNetworkFolder->setChecked(true);
    grid->addWidget(m_useNetworkFolder, grid->rowCount(), 1, 1, 2);
    m_sharedFolder = addFolderRow(grid, IDS_SHARED_FOLDER_LABEL, "sharedFolderEdit", IDS_BROWSE_SHARED_FOLDER,
                                  "browseSharedFolderButton", m_browseSharedFolder);
    m_sharedFolder->setEnabled(false);
    m_browseSharedFolder->setEnabled(false);

    m_autoShare = new QCheckBox;
    m_autoShare->setObjectName(QStringLiteral("autoShareBox"));
    // Starts ticked; a rule unticks it once the folder turns out to be shared already or on the
    // network.
    m_autoShare->setChecked(true);
    addLabelledRow(grid, IDS_AUTO_SHARE_LABEL, m_autoShare);
    m_shareName = new QLineEdit;
    m_shareName->setObjectName(QStringLiteral("shareNameEdit"));
    m_shareName->setMaxLength(kMaxShareNameLength);
    addLabelledRow(grid, IDS_WIZARD_SHARE_NAME_LABEL, m_shareName);
    // A stretching empty row below the last keeps the rows at the top of the page.
    grid->setRowStretch(grid->rowCount(), 1);

    connect(m_saveIn, &QLineEdit::textChanged, this, &SmbWizardFolderPage::onSaveInChanged);
    connect(m_sharedFolder, &QLineEdit::textChanged, this, &SmbWizardFolderPage::onSharedFolderChanged);
    connect(m_shareName, &QLineEdit::textChanged, this, &SmbWizardFolderPage::onShareNameChanged);
    // Only the user's clicks run these rules; the rules tick and clear the boxes themselves.
    connect(m_useNetworkFolder, &QCheckBox::clicked, this, &SmbWizardFolderPage::onUseNetworkFolderClicked);
    connect(m_autoShare, &QCheckBox::clicked, this, &SmbWizardFolderPage::onAutoShareClicked);
    connect(m_browseSaveIn, &QPushButton::clicked, this, [this] { browseFor(m_saveIn); });
    connect(m_browseSharedFolder, &QPushButton::clicked, this, [this] { browseFor(m_sharedFolder); });
}

// Puts label, path box and browse button on one new row; the box is returned, the button comes
// back through browse.
CDragEdit* SmbWizardFolderPage::addFolderRow(QGridLayout* grid, StringId label, const char* editName,
                                             StringId browseLabel, const char* browseName,
                                             QPushButton*& browse)
{
    auto* edit = new CDragEdit;
    edit->setObjectName(QLatin1String(editName));
    edit->setMaxLength(kMaxFolderLength);
    const int row = addLabelledRow(grid, label, edit);
    browse = new QPushButton(loadString(browseLabel));
    browse->setObjectName(QLatin1String(browseName));
    grid->addWidget(browse, row, 2);
    return edit;
}

int SmbWizardFolderPage::addLabelledRow(QGridLayout* grid, StringId label, QWidget* field)
{
    auto* fieldLabel = new QLabel(loadString(label));
    fieldLabel->setBuddy(field);
    const int row = grid->rowCount();
    grid->addWidget(fieldLabel, row, 0);
    grid->addWidget(field, row, 1);
    return row;
}

// The dialog starts at the box's text; only an accepted folder is written, and that write runs the
// box's change rule just as typing does.
void SmbWizardFolderPage::browseFor(CDragEdit* edit)
{
    QString folder = edit->text();
    if (execFolderDialog(this, folder))
        edit->setText(folder);
}

void SmbWizardFolderPage::cleanControlChars(QLineEdit* edit)
{
    QString text = edit->text();
    // Nothing removed: no write, so no second change signal.
    if (RemoveControlChars(text) == 0)
        return;
    // The cleaned text is written under the guard so that this write does not run the handler
    // again.
    const QScopedValueRollback<bool> applying(m_applyingRule, true);
    edit->setText(text);
}

void SmbWizardFolderPage::onSaveInChanged()
{
    // A write made by a rule is no user edit: the rule that made it has set the other boxes
    // itself.
    if (m_applyingRule)
        return;
    cleanControlChars(m_saveIn);
    {
        const QScopedValueRollback<bool> applying(m_applyingRule, true);
        const QString saveIn = m_saveIn->text();
        if (SharingOperations::IsUncPath(saveIn))
            applyNetworkSaveIn(saveIn);
        else
            applyLocalSaveIn(saveIn);
    }
    // Next is enabled or disabled afresh after every edit.
    emit completeChanged();
}

void SmbWizardFolderPage::applyNetworkSaveIn(const QString& path)
{
    const UncParts parts = SharingOperations::SplitUncPath(path);
    // A share part one character over kMaxShareNameLength is refused before any box changes.
    if (parts.share.size() > kMaxShareNameLength) {
        refuseLongShareName();
        return;
    }
    // The network path decides everything: server and share come from the path, nothing is shared
    // here, and both check boxes are locked off until Save In is local again.
    m_saveInIsNetwork = true;
    m_computerName = parts.server;
    setShareName(parts.share, true);
    m_sharedFolder->clear();
    m_useNetworkFolder->setChecked(false);
    m_useNetworkFolder->setEnabled(false);
    m_autoShare->setChecked(false);
    m_autoShare->setEnabled(false);
    m_sharedFolder->setEnabled(false);
    m_browseSharedFolder->setEnabled(false);
}

void SmbWizardFolderPage::applyLocalSaveIn(const QString& folder)
{
    // Coming back from a network path: the check boxes the network rule cleared are ticked again
    // and the share name it fixed is dropped.
    if (m_saveInIsNetwork) {
        m_saveInIsNetwork = false;
        m_useNetworkFolder->setChecked(true);
        m_autoShare->setChecked(true);
        m_sharedFolder->clear();
        m_shareName->clear();
    }
    // A folder shared already keeps its share name; it is shown as Shared Folder and both check
    // boxes are locked, since there is nothing left to share.
    const QString share = m_state.operations.FindShareOfFolder(folder);
    if (share.size() > kMaxShareNameLength) {
        refuseLongShareName();
        return;
    }
    takeThisComputer();
    if (!share.isEmpty()) {
        setShareName(share, true);
        m_sharedFolder->setText(folder);
        setSharedFolderEditable(false);
        m_useNetworkFolder->setChecked(true);
        m_useNetworkFolder->setEnabled(false);
        m_autoShare->setChecked(false);
        m_autoShare->setEnabled(false);
        return;
    }
    // Once the wizard plans its own account, the folder it shares is the Save In Folder itself.
    if (m_state.createAccount)
        m_useNetworkFolder->setChecked(true);
    // After validatePage has stored Auto Share on in createAccount and the user came Back, the box
    // stays locked ticked.
    m_useNetworkFolder->setEnabled(!m_state.createAccount);
    if (m_useNetworkFolder->isChecked())
        m_sharedFolder->setText(folder);
    // Ticked: Shared Folder mirrors Save In read-only; unticked: the user names the folder to
    // share.
    setSharedFolderEditable(!m_useNetworkFolder->isChecked());
    applySharedFolderRule();
}

void SmbWizardFolderPage::onSharedFolderChanged()
{
    if (m_applyingRule)
        return;
    cleanControlChars(m_sharedFolder);
    {
        const QScopedValueRollback<bool> applying(m_applyingRule, true);
        applySharedFolderRule();
    }
    emit completeChanged();
}

void SmbWizardFolderPage::applySharedFolderRule()
{
    const QString share = m_state.operations.FindShareOfFolder(m_sharedFolder->text());
    if (share.size() > kMaxShareNameLength) {
        // Unlike refuseLongShareName, this leaves the Use Network box as it is.
        ShowMessageBox(loadString(IDS_SHARE_NAME_TOO_LONG), MessageButtons::Ok, MessageIcon::Warning);
        clearPage();
        return;
    }
    if (share.isEmpty()) {
        m_autoShare->setChecked(true);
        m_autoShare->setEnabled(true);
        // An unshared folder gets a generated, editable name, but only when Save In holds text;
        // with Save In empty the share name stays empty.
        setShareName(m_saveIn->text().isEmpty() ? QString() : m_state.operations.GenerateShareName(), false);
        return;
    }
    m_autoShare->setChecked(false);
    m_autoShare->setEnabled(false);
    setShareName(share, true);
    // The entry's server is made this computer's name.
    takeThisComputer();
}

void SmbWizardFolderPage::onUseNetworkFolderClicked(bool checked)
{
    {
        // clicked comes only from the user, so setChecked calls in the rules never reach here; the
        // guard keeps the writes below from running the text rules.
        const QScopedValueRollback<bool> applying(m_applyingRule, true);
        if (checked) {
            m_sharedFolder->setText(m_saveIn->text());
        } else {
            m_sharedFolder->clear();
            // Naming a folder of one's own frees Auto Share again; the rule below unticks it if
            // that folder is shared already.
            m_autoShare->setChecked(true);
        }
        setSharedFolderEditable(!checked);
        applySharedFolderRule();
    }
    emit completeChanged();
}

void SmbWizardFolderPage::onAutoShareClicked(bool checked)
{
    {
        const QScopedValueRollback<bool> applying(m_applyingRule, true);
        // Ticking gives a fresh generated name the user may edit; unticking empties the box for a
        // name typed by hand.
        setShareName(checked ? m_state.operations.GenerateShareName() : QString(), false);
    }
    emit completeChanged();
}

void SmbWizardFolderPage::onShareNameChanged()
{
    // A name written by a rule is not cleaned again, yet Next is re-evaluated on every change.
    if (!m_applyingRule)
        cleanControlChars(m_shareName);
    emit completeChanged();
}

// Leaves every box empty, Use Network ticked and locked, and Shared Folder read-only, so the user
// starts over from Save In.
void SmbWizardFolderPage::refuseLongShareName()
{
    ShowMessageBox(loadString(IDS_SHARE_NAME_TOO_LONG), MessageButtons::Ok, MessageIcon::Warning);
    clearPage();
    m_saveInIsNetwork = false;
    m_useNetworkFolder->setChecked(true);
    m_useNetworkFolder->setEnabled(false);
    setSharedFolderEditable(false);
}

void SmbWizardFolderPage::clearPage()
{
    // Every caller holds m_applyingRule, so clearing Save In does not start the Save In rule.
    m_saveIn->clear();
    m_sharedFolder->clear();
    setShareName(QString(), false);
    m_autoShare->setChecked(true);
    m_autoShare->setEnabled(true);
}

void SmbWizardFolderPage::takeThisComputer()
{
    // A server name left from an earlier network path is replaced by this computer's name; one
    // that already names this computer stays as it is.
    if (!m_state.operations.IsThisComputer(m_computerName))
        m_computerName = m_state.operations.GetLocalComputerName();
}

void SmbWizardFolderPage::setShareName(const QString& name, bool readOnly)
{
    m_shareName->setText(name);
    m_shareName->setReadOnly(readOnly);
}

void SmbWizardFolderPage::setSharedFolderEditable(bool editable)
{
    // The box is always enabled; editable decides only read-only and the browse button.
    m_sharedFolder->setEnabled(true);
    m_sharedFolder->setReadOnly(!editable);
    m_browseSharedFolder->setEnabled(editable);
}

bool SmbWizardFolderPage::isComplete() const
{
    const QString saveIn = m_saveIn->text();
    // m_computerName stays empty until a Save In rule has run, so an untouched page cannot go on.
    if (m_computerName.isEmpty() || saveIn.isEmpty())
        return false;
    if (!SharingOperations::IsUncPath(saveIn)) {
        if (!isUsableFolder(saveIn))
            return false;
        const QString shared = m_sharedFolder->text();
        // When the user names the Shared Folder, Save In must be the same as or below it, and that
        // folder must be usable too.
        if (!m_useNetworkFolder->isChecked() && !(isSameOrBelow(saveIn, shared) && isUsableFolder(shared)))
            return false;
    }
    const QString shareName = m_shareName->text();
    // The share name rules hold for network paths as well, where the name came from the path.
    return shareName.size() <= kMaxShareNameLength && IsValidShareName(shareName);
}

bool SmbWizardFolderPage::validatePage()
{
    const QString saveIn = m_saveIn->text();
    const QString shared = m_sharedFolder->text();
    const QString shareName = m_shareName->text();
    const bool network = SharingOperations::IsUncPath(saveIn);
    // A Shared Folder that is the Save In Folder itself is shared whole, as with the box ticked.
    const bool wholeFolder = m_useNetworkFolder->isChecked() || isSameFolder(shared, saveIn);
    // A network path shares nothing here, so folder is empty; otherwise it is Save In when shared
    // whole, else the named Shared Folder.
    const QString folder = network ? QString() : wholeFolder ? saveIn : shared;

    if (!network) {
        // A share name already used on this computer for another folder is refused; the same
        // folder's own share may be reused.
        const QString folderOfShare = m_state.operations.FindFolderOfShare(m_computerName, shareName);
        if (!folderOfShare.isEmpty() && !isSameFolder(folderOfShare, folder)) {
            ShowMessageBox(loadString(IDS_SHARE_NAME_EXISTS), MessageButtons::Ok, MessageIcon::Warning);
            return false;
        }
    }
    if (!IsValidChars(shareName, QString(), Printable)) {
        ShowInvalidCharsError(loadString(IDS_COLUMN_SHARE_NAME), printableRuleText());
        return false;
    }
    // Only a folder the program shares itself: one shared already is the administrator's choice.
    if (m_autoShare->isChecked() && !network && !checkFolderMayBeShared(folder))
        return false;

    // The device is pointed at the Save In Folder: the share plus the way down to it. Below a
    // network share the rest of the typed path is that way down.
    QString path;
    // E.g. Save In C:\Scans\In shared at C:\Scans gives the way down to In; shared whole, path
    // stays empty.
    if (network)
        path = toSmbPath(SharingOperations::SplitUncPath(saveIn).rest);
    else if (!wholeFolder)
        path = smbPathBelow(saveIn, shared);
    // The server editor's fields would cut a longer text short and point the device elsewhere.
    if (m_computerName.size() > FieldLengths::kServerAddress || path.size() > FieldLengths::kServerPath) {
        ShowMessageBox(loadString(IDS_WIZARD_FOLDER_TOO_LONG), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    // The state changes only here, after every check has passed; createAccount follows Auto Share,
    // so a folder the program shares gets the wizard's scanner account.
    m_state.autoShare = m_autoShare->isChecked();
    m_state.createAccount = m_state.autoShare;
    m_state.folderToShare = folderToShare(folder);
    m_state.result.setServerAddress(m_computerName);
    m_state.result.setShareName(shareName);
    m_state.result.setPath(path);
    return true;
}

bool SmbWizardFolderPage::checkFolderMayBeShared(const QString& folder)
{
    const FolderRefusal refusal = scanFolderRefusal(folder);
    if (refusal == FolderRefusal::None)
        return true;
    const QString text =
        loadString(refusalText(refusal)) + QLatin1Char('\n') + loadString(IDS_SCAN_FOLDER_WHY);
    const QString dedicated = dedicatedScanFolder();
    // The dedicated folder is offered only when it differs from the refused one and would not be
    // refused itself; otherwise only the warning shows.
    if (isSameFolder(dedicated, folder) || scanFolderRefusal(dedicated) != FolderRefusal::None) {
        ShowMessageBox(text, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    if (ShowMessageBox(text + QStringLiteral("\n\n") + loadString(IDS_SCAN_FOLDER_OFFER).arg(dedicated),
                       MessageButtons::YesNo, MessageIcon::Warning)
        == MessageAnswer::Yes)
        useDedicatedFolder(dedicated);
    // False after Yes as well; useDedicatedFolder has refilled the page instead.
    return false;
}

// The page stays, so that the user sees the folder and its share before going on.
void SmbWizardFolderPage::useDedicatedFolder(const QString& folder)
{
    // mkpath also makes missing parent folders and succeeds when the folder exists already.
    if (!QDir().mkpath(folder)) {
        ShowMessageBox(loadString(IDS_SCAN_FOLDER_NOT_CREATED).arg(folder), MessageButtons::Ok,
                       MessageIcon::Warning);
        return;
    }
    // The new folder is shared whole, never a folder above it.
    m_useNetworkFolder->setChecked(true);
    // The box is ticked first so that the Save In rule this write starts copies the new folder
    // into Shared Folder; setChecked does not emit clicked.
    m_saveIn->setText(folder);
    m_saveIn->setFocus();
}

int SmbWizardFolderPage::nextId() const
{
    // Auto Share ticked leads to the proposed scanner account, otherwise to the page for an
    // account the user names.
    return m_autoShare->isChecked() ? kNewAccountPageId : kAccountPageId;
}
