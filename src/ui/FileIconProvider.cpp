#include "ui/FileIconProvider.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString FileIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return u"文件夹"_s;
    if (info.isFile()) {
        // A leading dot marks a hidden name, not an extension.
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0 && dot + 1 < name.size())
            return name.mid(dot + 1).toUpper() + u" 文件"_s;
        return u"文件"_s;
    }
    if (info.isSymLink())
        return u"快捷方式"_s; // a link to nothing
    return u"未知"_s;
}

FileIconProvider* FileIconProvider::shared()
{
    // Never deleted: a file-system model asks its provider from a worker thread of its own, up to
    // the model's very end, so the provider outlives every model and dialog.
    static auto* provider = new FileIconProvider;
    return provider;
}
