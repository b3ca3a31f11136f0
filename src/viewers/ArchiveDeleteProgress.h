#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The progress window of a deletion from the archive on show: the archive, how much of the
// new archive is written, and Cancel. Closing the window or Esc counts as Cancel. It shows
// only once the rewrite has taken a moment, so a small archive's rewrite flashes no window.
class ArchiveDeleteProgress : public QDialog
{
    Q_OBJECT

public:
    explicit ArchiveDeleteProgress(QWidget* parent = nullptr);
    void begin(const QString& archive);
    void showProgress(qint64 done, qint64 total);
    void end();

signals:
    void cancelRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void cancel();

    QLabel* m_name;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QTimer* m_showLater;
};
