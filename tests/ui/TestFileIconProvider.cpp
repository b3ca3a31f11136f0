/*
 * Checks the type names that the program's file icon provider gives to files, folders and links.
 * It also checks that the folder picker and the connection dialog's file dialog show those names
 * instead of the catalog's. Each typeNames row builds the same fresh tree and asks the shared
 * provider about one entry directly. The view tests wait for a QFileSystemModel to load before
 * they read a type.
 */
#include "support/TempTree.h"
#include "ui/ConnectionDialog.h"
#include "ui/FileIconProvider.h"
#include "ui/FolderPicker.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestFileIconProvider : public QObject
{
    Q_OBJECT

    // The type text a file-system model shows for a path.
    static QString typeShown(QFileSystemModel& model, const QString& path)
    {
        // model.index is invalid until the path has been loaded, so an empty result means not
        // known yet; callers poll until it is not empty.
        const QModelIndex index = model.index(path);
        return index.isValid() ? model.type(index) : QString();
    }

private slots:
    void typeNames_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("type");
        QTest::newRow("a folder is a folder") << u"photos"_s << u"文件夹"_s;
        QTest::newRow("a file is named by its extension in capitals") << u"photos/a.jpeg"_s << u"JPEG 文件"_s;
        QTest::newRow("only the last extension counts") << u"backup.tar.gz"_s << u"GZ 文件"_s;
        QTest::newRow("a file without an extension is a file") << u"README"_s << u"文件"_s;
        QTest::newRow("a leading dot marks a hidden file, not an extension") << u".profile"_s << u"文件"_s;
        QTest::newRow("a name ending in a dot has no extension") << u"draft."_s << u"文件"_s;
        QTest::newRow("a link to a folder is a folder") << u"to-photos"_s << u"文件夹"_s;
        QTest::newRow("a link to nothing is a shortcut") << u"dangling"_s << u"快捷方式"_s;
    }
    void typeNames()
    {
        QFETCH(QString, entry);
        QFETCH(QString, type);
        TempTree tree;
        tree.folder(u"photos"_s);
        tree.file(u"photos/a.jpeg"_s);
        tree.file(u"backup.tar.gz"_s);
        tree.file(u"README"_s);
        tree.file(u".profile"_s);
        tree.file(u"draft."_s);
        // One link points at the folder, the other at a path never created.
        tree.link(u"to-photos"_s, tree.path(u"photos"_s));
        tree.link(u"dangling"_s, tree.path(u"gone"_s));
        // The provider is asked directly, with no model in between.
        QCOMPARE(FileIconProvider::shared()->type(QFileInfo(tree.path(entry))), type);
    }

    // Qt's own Chinese catalog lacks its type names: without the program's provider these views
    // say "Folder".
    void theFolderPickerNamesFoldersInChinese()
    {
        TempTree tree;
        tree.folder(u"photos"_s);
        FolderPicker picker;
        // The picker's own file-system model, found by type.
        auto* model = picker.findChild<QFileSystemModel*>();
        QVERIFY(model);
        // QTRY retries while the model loads the folder in the background.
        QTRY_COMPARE(typeShown(*model, tree.path(u"photos"_s)), u"文件夹"_s);
    }

    void theDatabaseFileDialogNamesFoldersInChinese()
    {
        TempTree tree;
        tree.folder(u"photos"_s);
        ConnectionDialog connection;
        // Names a database file inside the tree, where the test expects the file dialog to list
        // the photos folder.
        connection.setConnection(u"sqlite:"_s + tree.path(u"cache.db"_s));
        QString shown;
        // Runs once the button's modal file dialog is up. It reads the type while the dialog runs,
        // then closes it so that click returns.
        QTimer::singleShot(0, &connection, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr) {
                const QString photos = tree.path(u"photos"_s);
                // qWaitFor spins the event loop until the type appears, or until its default
                // timeout; on timeout shown stays empty and the compare fails.
                if (QTest::qWaitFor([&] { return !typeShown(*model, photos).isEmpty(); }))
                    shown = typeShown(*model, photos);
            }
            // Whatever is modal is closed, even if it is no file dialog, so the test never hangs.
            if (modal)
                modal->close();
        });
        connection.findChild<QPushButton*>(u"B_dbfile"_s)->click();
        QCOMPARE(shown, u"文件夹"_s);
    }
};

QTEST_MAIN(TestFileIconProvider)
#include "TestFileIconProvider.moc"
