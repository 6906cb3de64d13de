#include "app/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace
{
// The file dialog's result with the default extension added to a name typed without one.
QString withDefaultExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + extension;
}
} // namespace

QString toDialogFilter(const QString& resourceFilter)
{
    const QStringList parts = resourceFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    // Pairs of a description, which already names its patterns, and the patterns themselves.
    for (qsizetype i = 0; i < parts.size(); i += 2)
        filters.append(parts.at(i));
    return filters.join(QStringLiteral(";;"));
}

bool execSaveFileDialog(QWidget* parent, const FileDialogRequest& request, QString& path)
{
    QFileDialog::Options options;
    if (!request.confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    const QString chosen = QFileDialog::getSaveFileName(parent, QString(), path,
                                                        toDialogFilter(request.filter), nullptr, options);
    if (chosen.isEmpty())
        return false;
    path = withDefaultExtension(chosen, request.defaultExtension);
    return true;
}

bool execOpenFileDialog(QWidget* parent, const FileDialogRequest& request, QString& path)
{
    // The open dialog only offers existing files.
    const QString chosen =
        QFileDialog::getOpenFileName(parent, QString(), path, toDialogFilter(request.filter));
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

bool execFolderDialog(QWidget* parent, QString& folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent, QString(), folder);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}
