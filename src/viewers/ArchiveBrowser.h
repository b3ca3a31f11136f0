#pragma once

#include "viewers/ArchiveListing.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

struct Options;
class ArchiveDeleteProgress;
class BackgroundWork;
class QAction;
class QLabel;
class QMenu;
class QTableView;
class QToolBar;

// The columns of the archive browser, by their fixed index.
namespace ArchiveColumn {
enum : int
{
    Mark,
    File,
    Type,
    Date,
    Size,
    DiskSize,
    Ratio,
    Crc,
    Attributes,
    Path,
    Count
};
} // namespace ArchiveColumn

// The members of the archive on show, with their marks.
class ArchiveMembersModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ArchiveMembersModel(const Options& options, QObject* parent = nullptr);

    void setMembers(const QList<ArchiveEntry>& members);
    const ArchiveEntry& member(int row) const { return m_rows[size_t(row)].entry; }
    bool isMarked(int row) const { return m_rows[size_t(row)].mark; }
    void setMark(int row, bool on);
    void setAllMarks(bool on);
    int markedCount() const;
    int firstMarked(int from) const;
    int64_t markedPackedSize() const;
    void removeMember(int row);
    // While the archive is rewritten the marks stay as they are: the person cannot change them.
    void setMarksLocked(bool locked);
    // The column's text as shown.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

    static QString columnName(int column);

signals:
    void marksChanged();

private:
    struct Row
    {
        ArchiveEntry entry;
        bool mark = false;
    };
    const Options& m_options;
    std::vector<Row> m_rows;
    bool m_marksLocked = false;
};

// The page "存档文件浏览器": one archive's members (ZIP, a self-extracting program, CAB),
// marking, and deleting marked members from a ZIP archive.
class ArchiveBrowser : public QWidget
{
    Q_OBJECT

public:
    ArchiveBrowser(Options& options, QWidget* parent = nullptr);

    // Shows the archive at path; false (and a log line) when it cannot be read, the page
    // keeping what it showed. tell: a person asked for it, and hears why it failed.
    bool openArchive(const QString& path, bool tell = false);
    void closeArchive();
    // The archive on show, as it was given; empty when none.
    const QString& archive() const { return m_archive; }
    bool isCab() const { return m_cab; }
    ArchiveMembersModel* model() const { return m_model; }
    QTableView* view() const { return m_view; }

    // Members to act on: marks, else the selected rows marked first (asking when some marked
    // and other rows selected).
    int totalMarked();
    void markSelected();
    // Deletes the marked members from the ZIP archive on show, in one rewrite beside the window
    // thread; its end comes as busyChanged(false).
    void deleteMarked();
    // While a rewrite runs, the page's commands are off and only its Cancel works.
    bool isBusy() const;
    // The archive chooser.
    void chooseArchive();

    // Asked before a member that is also a row of the results list is deleted: the reason it
    // may not go (no proven copy), or nothing when it may.
    void setRefusal(std::function<std::optional<QString>(const QString& fullPath)> refusal)
    {
        m_refusal = std::move(refusal);
    }

    void restoreColumnLayout();
    void storeColumnLayout();

signals:
    // A member left its archive: the results list drops its row.
    void memberDeleted(const QString& fullPath);
    // A rewrite of the archive started or ended: commands elsewhere that change the list or the
    // disk wait for its end.
    void busyChanged(bool busy);
    // The page is to be shown (an archive was opened).
    void shown();
    void propertiesRequested(const QString& path);

private:
    struct Deletion;
    // The toolbar's buttons and what they do.
    void buildToolbar();
    // The archive's name above the list of its members.
    void buildMemberList();
    // The member list's popup menu and its shortcuts.
    void buildPopup();
    // Shows the archive's members; openArchive() without its log line and signal.
    bool readArchive(const QString& path, bool tell);
    void updateStatus();
    void updateActions();
    void finishDeletion(const QString& error);

    Options& m_options;
    QString m_archive;
    bool m_cab = false;
    QToolBar* m_toolbar;
    QLabel* m_name;
    QTableView* m_view;
    ArchiveMembersModel* m_model;
    QMenu* m_popup;
    QAction* m_choose = nullptr;
    QAction* m_close = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_markSelected = nullptr;
    QAction* m_markAll = nullptr;
    QAction* m_clearAll = nullptr;
    QAction* m_deleteItem = nullptr;
    std::function<std::optional<QString>(const QString&)> m_refusal;
    BackgroundWork* m_work;
    ArchiveDeleteProgress* m_progress = nullptr;
    std::shared_ptr<Deletion> m_deletion; // the rewrite running, shared with its worker
};
