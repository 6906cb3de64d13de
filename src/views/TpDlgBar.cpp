/*
 * Puts a labelled search box into a tool bar of its own; the window reads the filter text through
 * SearchText and reaches the box itself through searchEdit.
 */
#include "views/TpDlgBar.h"

#include "resources/StringIds.h"
#include "resources/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CTpDlgBar::CTpDlgBar(QWidget* parent) : QToolBar(loadString(IDS_SEARCH), parent), m_edit(new QLineEdit)
{
    setObjectName(QStringLiteral("searchBar"));
    // The bar shares the row of the standard tool bar and takes the rest of it.
    setMovable(false);
    auto* content = new QWidget(this);
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(6, 0, 6, 0);
    auto* label = new QLabel(loadString(IDS_SEARCH), content);
    m_edit->setObjectName(QStringLiteral("searchEdit"));
    m_edit->setClearButtonEnabled(true);
    m_edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setBuddy(m_edit);
    layout->addWidget(label);
    // m_edit was made without a parent; adding it to this layout makes content its parent, and
    // content belongs to the bar.
    layout->addWidget(m_edit, 1);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(content);
}

QString CTpDlgBar::SearchText() const
{
    return m_edit->text();
}
