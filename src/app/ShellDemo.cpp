// What the program shows until its main window exists: with --environmental-settings the
// Environmental Settings dialog on the stored settings; otherwise a run of the model, which loads
// a pair of address books into the edit history, edits, undoes and saves, and prints each state.
#include "app/ShellDemo.h"

#include "app/AddressEditorApp.h"
#include "app/ConfigurationCommand.h"
#include "app/DlgConfiguration.h"
#include "app/UserInfo.h"
#include "model/AdrHistory.h"

#include <QTextStream>

namespace
{
// Reports the current state's count of each book, the name of fax entry 1, the history's state
// count and whether undo is possible. Lookup(1) is dereferenced directly, so fax entry 1 must
// exist in the current state.
void printState(QTextStream& out, const QString& step, const CAdrHistory& history)
{
    const CAdrData* state = history.GetCurrent();
    out << step << ": " << state->FaxEntries().GetCount() << " fax entries, "
        << state->MailEntries().GetCount() << " e-mail entries, " << state->ServerEntries().GetCount()
        << " servers, " << state->PcFaxEntries().GetCount() << " PC Fax entries; fax 001 is \""
        << state->FaxEntries().Lookup(1)->GetName() << "\"; " << history.StateCount() << " state(s), undo "
        << (history.CanUndo() ? "possible" : "impossible") << "\n";
}

// Builds fax, e-mail and PC Fax entries with ids 1 to 3 and shared names, plus one server entry.
// On the second pass, for example, fax 2 is "Warehouse" with number 0123-452.
void fillDemoBooks(CAdrData& data)
{
    const QString names[] = {QStringLiteral("Head Office"), QStringLiteral("Warehouse"),
                             QStringLiteral("Accounts")};
    // The fax takes ++id, so the first pass uses 1, not 0; the e-mail and PC Fax entries of the
    // same pass reuse that value.
    quint16 id = 0;
    for (const QString& name : names) {
        CAdrMemberAioFax fax;
        fax.SetId(++id);
        fax.SetName(name);
        fax.SetPhoneNumber(QStringLiteral("0123-45%1").arg(id));
        data.Put(&fax);
        CAdrMemberAioEmail mail;
        mail.SetId(id);
        mail.SetName(name);
        mail.SetMailAddress(QStringLiteral("office%1@example.com").arg(id));
        data.Put(&mail);
        CAdrMemberPcFax pcFax;
        pcFax.SetId(id);
        pcFax.SetName(name);
        pcFax.SetPhoneNumber(QStringLiteral("0987-65%1").arg(id));
        data.Put(&pcFax);
    }
    CAdrMemberAioServer server;
    server.SetId(1);
    server.SetName(QStringLiteral("Scans"));
    server.SetServerAddress(QStringLiteral("fileserver"));
    server.SetShareName(QStringLiteral("SCAN"));
    server.SetPortNumber(445);
    data.PutServer(&server, nullptr);
}

int runModelDemo()
{
    QTextStream out(stdout);
    CAdrHistory history;
    CAdrData books;
    fillDemoBooks(books);
    // Each change to the history here is made between Begin and Commit. The load replaces all
    // sections with the demo books.
    history.Begin();
    history.ReplaceSections(&books, kSectionAll, 0);
    history.Commit();
    printState(out, QStringLiteral("loaded"), history);

    history.Begin();
    // Works on a copy of fax entry 1 from the current state, so the stored entry changes only
    // through PutFax inside the transaction.
    CAdrMemberAioFax fax(*history.GetCurrent()->FaxEntries().Lookup(1));
    fax.SetName(QStringLiteral("Head Office (new number)"));
    history.PutFax(&fax);
    history.Commit();
    printState(out, QStringLiteral("edited"), history);
    // Undo and then Redo return to the edited state before the save; only the undone state is
    // printed between them.
    history.Undo();
    printState(out, QStringLiteral("undone"), history);
    history.Redo();
    // A save is imitated by copying the current state into a separate CAdrData and syncing all
    // sections back from it in a new transaction.
    CAdrData saved;
    history.CopyCurrentTo(&saved);
    history.Begin();
    history.SyncSections(&saved, kSectionAll);
    history.Commit();
    printState(out, QStringLiteral("saved"), history);
    return 0;
}

// The dialog is the application's main window while it runs. The choice is overwritten with the
// dialog's choice only when the user accepts. The stored result is printed, and the exit code is 0
// either way.
int runEnvironmentalSettings(CAddressEditorApp& app)
{
    CUserInfo settings;
    const bool stored = RunConfigurationCommand(settings, [&app](ConfigurationChoice& choice) {
        CDlgConfiguration dialog(choice);
        app.SetMainWindow(&dialog);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (accepted)
            choice = dialog.Choice();
        return accepted;
    });
    QTextStream(stdout) << (stored ? "stored" : "not stored") << Qt::endl;
    return 0;
}
} // namespace

int RunShellDemo(CAddressEditorApp& app)
{
    // The flag may appear anywhere among the arguments; without it the model demo runs.
    if (app.arguments().contains(QStringLiteral("--environmental-settings")))
        return runEnvironmentalSettings(app);
    return runModelDemo();
}
