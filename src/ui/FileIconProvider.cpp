#include "ui/FileIconProvider.h"

#include "common/Text.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString FileIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return Text::tr("文件夹");
    if (info.isFile()) {
        // A leading dot marks a hidden name, not an extension.
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0 && dot + 1 < name.size())
            return Text::tr("%1 文件").arg(name.mid(dot + 1).toUpper());
        return Text::tr("文件");
    }
    if (info.isSymLink())
        return Text::tr("快捷方式", "type of a broken link"); // a link to nothing
    return Text::tr("未知");
}

FileIconProvider* FileIconProvider::shared()
{
    // Never deleted: a file-system model asks its provider from a worker thread of its own, up to
    // the model's very end, so the provider outlives every model and dialog.
    static auto* provider = new FileIconProvider;
    return provider;
}
