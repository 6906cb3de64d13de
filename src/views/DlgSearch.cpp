/*
 * Builds the modeless Search dialog: a text box, a match-mode list, Up/Down radio buttons and
 * Next, Clear, Help and Close buttons in a grid. Next turns the controls into a SearchRequest and
 * hands it to the owning list's FindNext(), offering to start again from the list's end whenever
 * nothing is found. Every way of closing goes through reject(), which tells the list and then
 * deletes the dialog.
 */
#include "views/DlgSearch.h"

#include "app/DialogButtons.h"
#include "app/HelpWindow.h"
#include "app/LinkedLabel.h"
#include "app/MessageBox.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "views/AbeListView.h"
#include "views/MatchWords.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <iterator>

namespace
{
// setMaxLength cuts typed or pasted text to this many characters.
constexpr int kMaxSearchTextLength = 254;

// The texts of the Search Options list, in MatchMode order.
constexpr StringId kModeTexts[] = {IDS_MATCH_ANY, IDS_MATCH_ALL, IDS_MATCH_NONE, IDS_MATCH_START,
                                   IDS_MATCH_END};

} // namespace

CDlgSearch::CDlgSearch(CAbeListView& list)
    : QDialog(&list), m_list(list), m_text(new QLineEdit), m_next(newButton(IDS_NEXT_BUTTON, "nextButton")),
      m_mode(new QComboBox)
{
    setObjectName(QStringLiteral("searchDialog"));
    setWindowTitle(loadString(IDS_SEARCH));
    m_text->setObjectName(QStringLiteral("searchText"));
    m_text->setMaxLength(kMaxSearchTextLength);
    m_mode->setObjectName(QStringLiteral("searchOptions"));
    // Items are added in kModeTexts order, so each item's index equals its MatchMode value;
    // currentRequest() relies on this when it passes currentIndex() as the mode.
    for (const StringId text : kModeTexts)
        m_mode->addItem(loadString(text));

    auto* directionRow = new QHBoxLayout;
    QVBoxLayout* direction = addGroup(directionRow, IDS_SEARCH_FROM, "searchFromGroup");
    m_up = addRadio(direction, IDS_UP_BUTTON, "upRadio");
    m_down = addRadio(direction, IDS_DOWN_BUTTON, "downRadio");
    QPushButton* clearButton = newButton(IDS_CLEAR_BUTTON, "clearButton");
    QPushButton* help = newButton(IDS_HELP_BUTTON, "helpButton");
    QPushButton* close = newButton(IDS_CLOSE, "closeButton");

    auto* grid = new QGridLayout(this);
    grid->addWidget(newLinkedLabel(IDS_SEARCH_INDEX_LABEL, "searchTextLabel", m_text), 0, 0);
    grid->addWidget(m_text, 0, 1);
    grid->addWidget(m_next, 0, 2);
    grid->addWidget(newLinkedLabel(IDS_SEARCH_OPTIONS_LABEL, "searchOptionsLabel", m_mode), 1, 0);
    grid->addWidget(m_mode, 1, 1);
    grid->addWidget(clearButton, 1, 2);
    grid->addLayout(directionRow, 2, 0, 1, 2);
    grid->addWidget(help, 2, 2, Qt::AlignTop);
    grid->addWidget(close, 3, 2);
    // The order of the controls in the window, whatever the grid makes of it.
    QWidget* const order[] = {m_text, m_next, m_mode, m_up, m_down, clearButton, help, close};
    // Starting at 1 chains each control to the next: (0,1), (1,2) and so on up to (6,7).
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // As the default button, Next is pressed by Enter in the text box.
    m_next->setDefault(true);

    connect(m_text, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_next->setEnabled(!text.isEmpty()); });
    connect(m_next, &QPushButton::clicked, this, &CDlgSearch::findNext);
    connect(clearButton, &QPushButton::clicked, this, &CDlgSearch::clear);
    connect(help, &QPushButton::clicked, this, [] { HelpWindow::showHelp(kHelpSearch); });
    HelpWindow::bindHelpKey(this, kHelpSearch);
    connect(close, &QPushButton::clicked, this, &CDlgSearch::reject);
    clear();
}

SearchRequest CDlgSearch::currentRequest() const
{
    SearchRequest request;
    request.text = m_text->text();
    request.mode = m_mode->currentIndex();
    // Any state but Up checked counts as searching down.
    request.down = !m_up->isChecked();
    return request;
}

void CDlgSearch::clear()
{
    // clear() sets Down, "match any" and empty text. Next is disabled here as well, because
    // clearing text that is already empty emits no textChanged.
    m_down->setChecked(true);
    m_mode->setCurrentIndex(kMatchAny);
    m_text->clear();
    m_next->setEnabled(false);
    m_text->setFocus();
}

void CDlgSearch::findNext()
{
    SearchRequest request = currentRequest();
    // Each Yes searches the whole list again from its end, so the question comes back for as long
    // as nothing matches and the user keeps asking for more.
    while (!m_list.FindNext(request)) {
        if (ShowMessageBox(loadString(IDS_SEARCH_WRAP_QUESTION), MessageButtons::YesNo,
                           MessageIcon::Information)
            != MessageAnswer::Yes)
            return;
        // restart marks every later try as a fresh pass over the whole list.
        request.restart = true;
    }
}

void CDlgSearch::reject()
{
    // The list is told first, so it drops the dialog while the dialog is still valid.
    m_list.searchClosing();
    QDialog::reject();
    // deleteLater() waits for control to leave this call before the dialog is destroyed.
    deleteLater();
}
