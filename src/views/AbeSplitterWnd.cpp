/*
 * Gives the splitter handles that emit handleDoubleClicked when double-clicked. QSplitter calls
 * createHandle for each handle it makes, so every bar between panes reports double clicks.
 */
#include "views/AbeSplitterWnd.h"

#include <QSplitterHandle>

namespace
{
class DoubleClickHandle : public QSplitterHandle
{
public:
    DoubleClickHandle(Qt::Orientation orientation, CAbeSplitterWnd* splitter)
        : QSplitterHandle(orientation, splitter), m_splitter(splitter)
    {}

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { emit m_splitter->handleDoubleClicked(); }

private:
    CAbeSplitterWnd* m_splitter;
};
} // namespace

QSplitterHandle* CAbeSplitterWnd::createHandle()
{
    return new DoubleClickHandle(orientation(), this);
}
