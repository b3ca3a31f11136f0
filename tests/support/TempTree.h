#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small temporary folder tree for a test; removed with the object.
class TempTree
{
public:
    TempTree();
    ~TempTree();
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    // Absolute path of a relative one inside the tree.
    QString path(const QString& relative) const;

    // Creates a file (and its folders) with the given content; returns its absolute path.
    QString file(const QString& relative, const QByteArray& content = {});
    QString fileOfSize(const QString& relative, qint64 size);
    QString folder(const QString& relative);
    void setModified(const QString& relative, const QDateTime& when);
    void setMode(const QString& relative, unsigned mode);
    QString link(const QString& relative, const QString& target);
    QByteArray read(const QString& relative) const;
    // A folder of the tree made a small file system of its own (tmpfs of size, "64k", "1m"),
    // read only when asked, unmounted with the tree; empty when none can be mounted here.
    QString smallDisk(const QString& relative, const QString& size, bool readOnly = false);

private:
    QTemporaryDir m_dir;
    QStringList m_mounts;
};
