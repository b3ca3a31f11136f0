#pragma once

#include "results/FileCommands.h"

#include <QDialog>
#include <QObject>
#include <functional>

class QLabel;
class QProgressBar;
class ResultsPage;
struct Options;

// The options the list's commands read, as they are now.
CommandSettings commandSettings(const Options& options);

// The delete progress window: the file being handled, the rows done, and Cancel. Closing it
// counts as Cancel.
class DeleteProgress : public QDialog
{
    Q_OBJECT

public:
    explicit DeleteProgress(QWidget* parent = nullptr);
    void begin(int maximum);
    void show(int position, const QString& name);
    bool cancelled() const { return m_cancelled; }
    void cancel() { m_cancelled = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QLabel* m_name;
    QProgressBar* m_bar;
    bool m_cancelled = false;
};

// The delete and move commands' view of the main window: its boxes, pickers and progress
// window, and the worker each file's proof and removal run on.
class FileCommandHost : public QObject, public CommandHost
{
    Q_OBJECT

public:
    FileCommandHost(QWidget* window, ResultsPage& page, std::function<void()> enableButtons);

    QString chooseMoveFolder(bool offerToCreate) override;
    void beginProgress(int maximum) override;
    void showProgress(int position, const QString& name) override;
    void endProgress() override;
    bool cancelRequested() override;
    void setBatch(bool on) override;
    void runWork(const std::function<void()>& work) override;
    void runBatch(const std::function<void()>& work, const std::function<bool()>& tick) override;
    void onWindow(const std::function<void()>& f) override;
    void clearSelection() override;
    void setRenumberPending() override;
    // Stops a running batch after its current file.
    void requestCancel();
    void updateStatus() override;
    void fileRemoved(const QString& path) override { emit removed(path); }
    void showLog() override { emit logRequested(); }

signals:
    // The program removed or moved path away.
    void removed(const QString& path);
    void logRequested();

private:
    QWidget* m_window;
    ResultsPage& m_page;
    std::function<void()> m_enableButtons;
    DeleteProgress* m_progress = nullptr;
    QString m_lastFolder;
};
