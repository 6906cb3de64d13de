#pragma once

#include <QWidget>

class QTextBrowser;

// Help contexts of the dialogs; each has a page <context>.html among the help pages.
enum HelpContext : int {
    kHelpContents = 0,
    kHelpFaxEntry = 1000,
    kHelpFaxGroup = 1001,
    kHelpEmailEntry = 1002,
    kHelpEmailGroup = 1003,
    kHelpServerEntry = 1004,
    kHelpEmailMessageSettings = 1005,
    kHelpPcFaxEntry = 1006,
    kHelpPcFaxGroup = 1007,
    kHelpGroupMembership = 1008,
    kHelpGroupConfirm = 1009,
    kHelpEnvironmentalSettings = 1010,
    kHelpCustomizeView = 1011,
    kHelpSearch = 1012,
    kHelpExportFrom = 1013,
    kHelpScanFolder = 1014,
    kHelpImportPreview = 1015,
    kHelpScanFolderConfirmation = 1016,
    kHelpImportTo = 1017,
    kHelpConnectionType = 1030,
    kHelpIpAddressSettings = 1031,
    kHelpDistribution = 1033,
    kHelpSearchCriteria = 1034,
    kHelpNewScannerAccount = 1040,
    kHelpScannerAccount = 1041,
    kHelpShowChanges = 1050,
};

// The program's help: one window showing the HTML help pages built into the program, opened at
// the page of a help context (the contents for kHelpContents).
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows the help window, creating it when none is open, at the page of context.
    static HelpWindow* showHelp(int context);

    // The page of a context, as a resource URL.
    static QUrl pageUrl(int context);

    QTextBrowser* browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* m_browser;
};
