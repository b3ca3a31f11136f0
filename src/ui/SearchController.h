#pragma once

#include "options/CheckList.h"
#include "options/SearchPreparation.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

class CacheStore;
class IgnoreList;
class ResultsModel;
class SearchRunner;
struct Options;
struct ProgramState;
struct ResultRow;
struct SearchCounts;
struct SearchStats;

// One search from the criteria to the summary, without widgets: checks the criteria with the
// prompter, runs the engine on the runner's worker, appends the rows to the results model, and
// at the end writes the report lines, status texts and boxes. The window follows its signals.
class SearchController : public QObject
{
    Q_OBJECT

public:
    SearchController(const Options& options, ProgramState& state, CacheStore& cache, ResultsModel& model,
                     QObject* parent = nullptr);
    ~SearchController() override;

    // Checks the criteria and the folder list and starts the search; false when a check refused
    // it or a search runs already.
    bool start(const CheckList& folders);
    void stop();
    // Stops and waits for the worker; the search has finished when this returns.
    void stopAndWait();
    bool isSearching() const;
    // What the last search was asked, as a saved list keeps it.
    const QJsonObject& lastCriteria() const { return m_lastCriteria; }
    // The files a person said are no duplicates: applied to every search's list as it ends.
    void setIgnoreList(const IgnoreList* list) { m_ignoreList = list; }

signals:
    // A check refused the criteria; field is the one to focus.
    void refused(CriteriaField field);
    // The checks passed and the list was emptied: the search is about to run.
    void started();
    void progress(qint64 folderCount, qint64 rowCount);
    void hashing(qint64 done, qint64 total);
    // The worker has ended and every row is in the model; the summary follows.
    void ended(int setCount);
    // The summary box said no set was found.
    void nothingFound();
    // /P prints the list; sets found in an attended run are watched for deletions by other
    // programs.
    void printRequested();
    void deletionWatchRequested();
    // /C: the program closes once the search is over.
    void closeRequested();

private:
    void logCriteria(const PreparedSearch& prepared);
    void showProgress(qint64 folderCount, qint64 rowCount, const QString& folderText);
    void finish(SearchCounts run, const SearchStats& stats, bool cancelled);

    const Options& m_options;
    ProgramState& m_state;
    CacheStore& m_cache;
    ResultsModel& m_model;
    SearchRunner* m_runner;
    const IgnoreList* m_ignoreList = nullptr;
    QJsonObject m_lastCriteria;
    QDateTime m_start;
    bool m_closing = false;      // the search ends because the window closes: no boxes
    bool m_narrowed = false;     // masks or a size or date range limited the search
    QStringList m_warnings;      // what the engine reported, shown when the search ends
    QElapsedTimer m_statusShown; // the status line is refreshed ten times a second at most
};
