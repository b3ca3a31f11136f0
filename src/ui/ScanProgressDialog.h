#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The small progress window of a search: shown without modality, above the main window.
// Closing it in any way during a search stops the search.
class ScanProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ScanProgressDialog(QWidget* parent = nullptr);
    void showProgress(qint64 folderCount, qint64 rowCount);
    // While fingerprints are computed: bytes hashed of the bytes to hash.
    void showHashing(qint64 done, qint64 total);
    void begin();
    // The found line's text before its number (the duplicate search's by default).
    void setFoundLabel(const QString& label) { m_foundLabel = label; }
    void end();

signals:
    void stopRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_folders;
    QLabel* m_found;
    QProgressBar* m_bar;
    bool m_running = false;
    QString m_foundLabel;
};
