#pragma once

#include "results/IgnoreList.h"
#include "results/SavedResults.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class ResultsModel;
struct ProgramState;

// The list kept to come back to, and the files a person said are no duplicates: saving and
// opening a result list, reading its changed rows again, recording a set as no duplicates and
// the dialog that forgets such records. What the window itself must do when a list arrives
// (show it, enable its commands) it asks through listOpened().
class ResultListCommands : public QObject
{
    Q_OBJECT

public:
    ResultListCommands(ResultsModel& model, ProgramState& state, QWidget* window);

    // What the last search was asked, saved with its list.
    void setCriteria(const QJsonObject& criteria) { m_criteria = criteria; }
    // The list the window keeps in the folder of the person's lists; a damaged one is named in
    // an error box and left as it is, and nothing is recorded in it then.
    void loadIgnoreList();
    const IgnoreList& ignoreList() const { return m_ignore; }

    void saveResults();
    void openResults();
    // Opens path without asking for it (tests and the command line).
    void openResultsFile(const QString& path);
    // The sets of the shared file catalogue across machines: this machine's rows act as a search's
    // (each proven), other machines' rows are listed protected, never acted on.
    void openCatalogue();
    void openCatalogueAt(const QString& connection);
    // Reads the changed rows again: a row whose file still holds its set's bytes may be marked
    // again; one that does not leaves the list.
    void recheck();
    // Records the set of row as no duplicates and takes it off the list.
    void notDuplicates(int row);
    void editIgnoreList();

    enum class Mode
    {
        Open,
        Save
    };
    // Asks for a file; tests replace it.
    std::function<QString(Mode mode, const QString& start)> chooseFile;
    // Asks for the catalogue's connection text (empty: cancelled); tests replace it.
    std::function<QString(const QString& start)> chooseCatalogue;
    // The connection offered first: the checksum cache's PostgreSQL server, where one is set.
    std::function<QString()> catalogueOffered;

signals:
    // A saved list is in the model, with setCount sets.
    void listOpened(int setCount);
    // Rows left the list or changed their state: the status line and buttons follow.
    void listChanged();
    // A command's work started or ended: the list holds still meanwhile.
    void busyChanged();

private:
    QString runFileDialog(Mode mode, const QString& start) const;
    QString ignoreListPath() const;
    bool busy() const;
    // Runs work beside the window thread, the list held still (as for a delete) until it ends.
    void runHeld(const std::function<void(const std::atomic<bool>* cancel)>& work);
    // Appends rows to the list in slices, the window answering between them.
    void appendInSlices(const QList<ResultRow>& rows);
    // Puts an opened list (a saved one, or the catalogue's) in the model, made with criteria:
    // its changed rows, kept copies, protection and likeness step. The number of its sets.
    int showList(DiskCheck& check, const QJsonObject& criteria);

    ResultsModel& m_model;
    ProgramState& m_state;
    QWidget* m_window;
    QJsonObject m_criteria;
    IgnoreList m_ignore;
    bool m_ignoreUsable = true; // false while the file on disk could not be read
    QString m_lastFile;
    QString m_lastCatalogue;
};
