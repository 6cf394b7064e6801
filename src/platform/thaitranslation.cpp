#include "thaitranslation.h"

#include "failure.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QTranslator>

namespace {

// QFileSystemModel writes a file's size and date in the system's locale,
// which names the month in English on a desktop set to English or to C;
// this model writes them in Thai, and everything else as the files do.
class ThaiFileDetails : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files || role != Qt::DisplayRole ||
            (index.column() != SizeColumn && index.column() != DateColumn))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == DateColumn)
            return m_thai.toString(files->lastModified(file), QLocale::ShortFormat);
        // A folder has no size of its own, as QFileSystemModel shows it.
        return files->isDir(file) ? QString() : m_thai.formattedDataSize(files->size(file));
    }

private:
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
    const QLocale m_thai{QLocale::Thai, QLocale::Thailand};
};

// Gives each of Qt's own file dialogs the model above as it first shows;
// the program's dialogs are opened by QFileDialog's static functions, which
// leave no other moment to reach them.
class FileDialogWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QFileDialog *>(watched);
                dialog && !dialog->proxyModel())
                dialog->setProxyModel(new ThaiFileDetails(dialog));
        return false;
    }
};

} // namespace

void installThaiTranslation()
{
    // Owned by the application, so it lives as long as the windows do.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/toolkit_th.qm"))) {
        delete translator;
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่พบคำแปลภาษาไทยของชุดเครื่องมือ"));
    }
    QCoreApplication::installTranslator(translator);
    QCoreApplication::instance()->installEventFilter(
        new FileDialogWatcher(QCoreApplication::instance()));
}
