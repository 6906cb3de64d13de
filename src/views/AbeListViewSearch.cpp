/*
 * Finds rows for the Search dialog. Each row's searchable cell texts go to MatchWords, starting
 * beside the selection and moving down or up, and the search stops at the first match without
 * wrapping. The dialog is made on demand and held in a QPointer. It is forgotten once it reports
 * closing, so the next OpenSearch makes a new one.
 */
#include "views/AbeListView.h"

#include "views/DlgSearch.h"
#include "views/EntryListModel.h"
#include "views/ListCellText.h"
#include "views/ListDocument.h"
#include "views/MatchWords.h"
#include "views/SearchRequest.h"

#include <algorithm>

QStringList CAbeListView::searchedTexts(const CAdrData& books, ListItemKey key) const
{
    QStringList texts;
    for (const quint16 column : m_model->columns()) {
        // Columns up to COL_REGISTER_GROUP are left out of searches.
        if (column > COL_REGISTER_GROUP)
            texts.append(listCellText(books, key, column));
    }
    return texts;
}

void CAbeListView::OpenSearch()
{
    if (!m_search)
        m_search = new CDlgSearch(*this);
    m_search->show();
    m_search->raise();
    m_search->activateWindow();
}

CDlgSearch* CAbeListView::searchDialog() const
{
    return m_search;
}

void CAbeListView::searchClosing()
{
    m_search = nullptr;
}

bool CAbeListView::FindNext(const SearchRequest& request)
{
    const CAdrData* books = m_document->currentBooks();
    const int count = m_model->rowCount();
    if (request.text.isEmpty() || !books || count == 0)
        return false;
    // Only U+0020 separates words: a tab or a no-break space is part of the word it sits in.
    const QStringList words = request.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int step = request.down ? 1 : -1;
    // With restart or no selection, the search begins at the first row going down, or at the last
    // going up.
    int row = request.down ? 0 : count - 1;
    if (!request.restart) {
        const QModelIndexList selected = selectionModel()->selectedRows();
        if (!selected.isEmpty()) {
            const auto first = std::min_element(
                selected.cbegin(), selected.cend(),
                [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
            // Both directions count from the topmost selected row. With rows 3 and 7 selected, a
            // search down starts at row 4 and a search up at row 2.
            row = first->row() + step;
        }
    }
    // There is no wrap-around. Running off either end returns false with the selection untouched.
    for (; row >= 0 && row < count; row += step) {
        if (MatchWords(searchedTexts(*books, m_model->keyAt(row)), words, request.mode,
                       request.caseSensitive)) {
            selectOneRow(row);
            return true;
        }
    }
    return false;
}
