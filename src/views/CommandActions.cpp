/*
 * Builds the window's commands as actions: one QAction per command id, with text and tool tip from
 * the string table, shortcut keys and a toolbar image, all owned by this object. Triggering an
 * action, or calling run(), hands the command to the runner together with the source stored by the
 * last updateStates(). updateStates() asks the enabling rule about every action for that source.
 * alias() makes an extra menu item that follows an existing action. menuCommand() reads the
 * command id back from a chosen item.
 */
#include "views/CommandActions.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

CommandActions::CommandActions(Runner run, Enabling isEnabled, QObject* parent)
    : QObject(parent), m_run(std::move(run)), m_isEnabled(std::move(isEnabled))
{
    using Keys = QKeySequence;
    addCommand(kCmdCheckForUpdate, IDS_MENU_CHECK_UPDATED);
    addCommand(kCmdConnectToAnotherDevice, IDS_MENU_CONNECT_ANOTHER);
    addCommand(kCmdNewPcFaxFile, IDS_MENU_NEW_PCFAX_FILE, {Keys(Qt::CTRL | Qt::Key_N)});
    addCommand(kCmdOpenPcFaxFile, IDS_MENU_OPEN_PCFAX_FILE, {Keys(Qt::CTRL | Qt::Key_O)});
    addCommand(kCmdImport, IDS_MENU_IMPORT);
    addCommand(kCmdExport, IDS_MENU_EXPORT);
    addCommand(kCmdBackup, IDS_MENU_BACKUP);
    addCommand(kCmdRestore, IDS_MENU_RESTORE);
    addCommand(kCmdDistribute, IDS_MENU_DISTRIBUTE);
    addCommand(kCmdShowChanges, IDS_MENU_SHOW_CHANGES);
    addCommand(kCmdDeviceHistory, IDS_MENU_DEVICE_HISTORY);
    addCommand(kCmdSaveAll, IDS_MENU_SAVE_ALL, {Keys(Qt::CTRL | Qt::Key_S)}, "save-all", IDS_SAVE_ALL);
    addCommand(kCmdSavePrinter, IDS_MENU_SAVE_PRINTER);
    addCommand(kCmdSavePcFax, IDS_MENU_SAVE_PCFAX);
    addCommand(kCmdSavePcFaxAs, IDS_MENU_SAVE_PCFAX_AS);
    addCommand(kCmdEnvironmentalSettings, IDS_MENU_ENVIRONMENTAL_SETTINGS);
    addCommand(kCmdExit, IDS_MENU_EXIT);

    // Undo and the clipboard commands carry two key sequences; QAction treats the first one listed
    // as the primary shortcut.
    addCommand(kCmdUndo, IDS_MENU_UNDO, {Keys(Qt::CTRL | Qt::Key_Z), Keys(Qt::ALT | Qt::Key_Backspace)}, "undo",
               IDS_UNDO);
    addCommand(kCmdRedo, IDS_MENU_REDO, {Keys(Qt::CTRL | Qt::Key_Y)}, "redo", IDS_REDO);
    addCommand(kCmdCopy, IDS_MENU_COPY, {Keys(Qt::CTRL | Qt::Key_C), Keys(Qt::CTRL | Qt::Key_Insert)}, "copy",
               IDS_COPY);
    addCommand(kCmdPaste, IDS_MENU_PASTE, {Keys(Qt::CTRL | Qt::Key_V), Keys(Qt::SHIFT | Qt::Key_Insert)}, "paste",
               IDS_PASTE);
    addCommand(kCmdDelete, IDS_MENU_DELETE, {Keys(Qt::Key_Delete)}, "delete", IDS_DELETE);
    addCommand(kCmdSelectAll, IDS_MENU_SELECT_ALL, {Keys(Qt::CTRL | Qt::Key_A)});
    addCommand(kCmdSearch, IDS_MENU_SEARCH, {Keys(Qt::CTRL | Qt::Key_F)}, "search", IDS_SEARCH);

    addCommand(kCmdToggleStandardBar, IDS_MENU_TOOLBAR_STANDARD);
    addCommand(kCmdToggleSearchBar, IDS_MENU_TOOLBAR_SEARCH);
    addCommand(kCmdToggleStatusBar, IDS_MENU_STATUS_BAR);
    addCommand(kCmdSortType, IDS_MENU_SORT_TYPE);
    addCommand(kCmdSortRegisterGroup, IDS_MENU_SORT_REGISTER_GROUP);
    addCommand(kCmdSortId, IDS_MENU_SORT_ID);
    addCommand(kCmdSortName, IDS_MENU_SORT_NAME);
    addCommand(kCmdSortRegisterGroupInfo, IDS_MENU_SORT_REGISTER_GROUP_INFO);
    addCommand(kCmdSortUpdatedOn, IDS_MENU_SORT_UPDATED_ON);
    addCommand(kCmdSortPhoneNumber, IDS_MENU_SORT_PHONE_NUMBER);
    addCommand(kCmdSortEmailAddress, IDS_MENU_SORT_EMAIL_ADDRESS);
    addCommand(kCmdSortServerName, IDS_MENU_SORT_SERVER_NAME);
    addCommand(kCmdSortServerType, IDS_MENU_SORT_SERVER_TYPE);
    addCommand(kCmdSortShareName, IDS_MENU_SORT_SHARE_NAME);
    addCommand(kCmdSortPath, IDS_MENU_SORT_PATH);
    addCommand(kCmdSortLoginName, IDS_MENU_SORT_LOGIN_NAME);
    addCommand(kCmdSortPortNumber, IDS_MENU_SORT_PORT_NUMBER);
    addCommand(kCmdSortCompany, IDS_MENU_SORT_COMPANY);
    addCommand(kCmdSortNote, IDS_MENU_SORT_NOTE);
    // The bar toggles and the sort commands are checkable, so their menu items show a check mark.
    // The loop over kCmdSortFirst to kCmdSortLast requires every id in that range to have been
    // added above, because action() gives nullptr for any other id.
    for (const int command :
         {int(kCmdToggleStandardBar), int(kCmdToggleSearchBar), int(kCmdToggleStatusBar)})
        action(command)->setCheckable(true);
    for (int command = kCmdSortFirst; command <= kCmdSortLast; ++command)
        action(command)->setCheckable(true);
    addCommand(kCmdCustomizeView, IDS_MENU_CUSTOMIZE_VIEW);

    addCommand(kCmdNewPrinterMenu, IDS_NEW_PRINTER, {}, "new-printer", IDS_NEW_PRINTER);
    addCommand(kCmdNewPcFaxMenu, IDS_NEW_PCFAX, {}, "new-pcfax", IDS_NEW_PCFAX);
    addCommand(kCmdNewFaxEntry, IDS_MENU_NEW_ENTRY);
    addCommand(kCmdNewFaxGroup, IDS_MENU_NEW_GROUP);
    // The same "New Entry" text serves the fax, e-mail and PC Fax books, but each is its own
    // command, so the rule can enable it for its own book.
    addCommand(kCmdNewEmailEntry, IDS_MENU_NEW_ENTRY);
    addCommand(kCmdNewEmailGroup, IDS_MENU_NEW_GROUP);
    addCommand(kCmdNewServer, IDS_MENU_SERVER);
    addCommand(kCmdNewPcFaxEntry, IDS_MENU_NEW_ENTRY);
    addCommand(kCmdNewPcFaxGroup, IDS_MENU_NEW_GROUP);
    addCommand(kCmdEdit, IDS_MENU_EDIT_ITEM, {Keys(Qt::Key_Return), Keys(Qt::Key_Enter)}, "edit", IDS_EDIT);
    addCommand(kCmdEmailMessageSettings, IDS_MENU_EMAIL_MESSAGE_SETTINGS);

    addCommand(kCmdHelp, IDS_MENU_HELP, {Keys(Qt::Key_F1)});
    addCommand(kCmdAbout, IDS_MENU_ABOUT);
    // The pane keys have no menu item; the window holds their actions.
    addCommand(kCmdNextPane, StringId(0), {Keys(Qt::Key_F6)});
    addCommand(kCmdPreviousPane, StringId(0), {Keys(Qt::SHIFT | Qt::Key_F6)});
    // One pass with an empty source sets every action's enabling from the rule, instead of
    // QAction's default of enabled.
    updateStates();
}

void CommandActions::addCommand(int command, StringId text, std::initializer_list<QKeySequence> keys,
                                const char* image, StringId toolTip)
{
    // Parented to this object, which deletes it; m_actions only points to it.
    auto* action = new QAction(this);
    if (text != StringId(0))
        action->setText(loadString(text));
    // For example, "save-all" becomes the resource path ":/images/toolbar/save-all.svg".
    if (image)
        action->setIcon(QIcon(QStringLiteral(":/images/toolbar/%1.svg").arg(QLatin1String(image))));
    if (toolTip != StringId(0))
        action->setToolTip(loadString(toolTip));
    action->setShortcuts(QList<QKeySequence>(keys));
    // The id in data() is what menuCommand() and the context menus read back from a chosen item.
    action->setData(command);
    // m_source is read when the action is triggered, not when it is made, so the command runs for
    // the source of the latest updateStates().
    connect(action, &QAction::triggered, this, [this, command] { m_run(command, m_source); });
    // emplace() keeps an existing entry, so if an id were added twice the first action would stay
    // in the map.
    m_actions.emplace(command, action);
}

QAction* CommandActions::action(int command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

void CommandActions::updateStates(const CommandSource& source)
{
    // Stored before the loop, so that later triggers, run() and isEnabled() all use the same
    // source the enabling was read for.
    m_source = source;
    for (const auto& [command, action] : m_actions)
        action->setEnabled(m_isEnabled(command, source));
}

void CommandActions::run(int command)
{
    // Goes to the runner with the stored source, the same way a triggered action does.
    m_run(command, m_source);
}

bool CommandActions::isEnabled(int command) const
{
    return m_isEnabled(command, m_source);
}

QAction* CommandActions::alias(int command, StringId text, QObject* parent) const
{
    // The command must be one that has an action.
    QAction* original = action(command);
    auto* alias = new QAction(loadString(text), parent);
    alias->setData(command);
    alias->setEnabled(original->isEnabled());
    // The alias follows every later enabling change of the original. Triggering it triggers the
    // original, so the command runs through the original's lambda with the current source. The
    // parent owns the alias.
    connect(original, &QAction::enabledChanged, alias, &QAction::setEnabled);
    connect(alias, &QAction::triggered, original, &QAction::trigger);
    return alias;
}

int menuCommand(const QAction& action)
{
    // Separators and submenu entries count as no command.
    if (action.isSeparator() || action.menu())
        return 0;
    return action.data().toInt();
}
