#pragma once

#include "tools/ChecksumTool.h"

#include <QDialog>
#include <atomic>
#include <memory>

class BackgroundWork;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// "计算或验证文件的校验": one file's MD5, SHA-1, CRC-32 or SHA-256, compared with a known
// value typed, pasted or found in a checksum list beside the file. It keeps its values
// between openings while the program runs.
class ChecksumDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChecksumDialog(QWidget* parent = nullptr);
    ~ChecksumDialog() override;

    void setFile(const QString& path);
    QString file() const;
    void setKnownValue(const QString& value);
    QString knownValue() const;
    QString computed() const;
    ChecksumTool::Kind kind() const;
    void setKind(ChecksumTool::Kind kind);

    // The buttons' work, for the keyboard and for tests.
    void calculate();
    void paste(const QString& text);
    void lookForKnownValue();
    // Blocks until a running computation has ended (tests).
    void waitForResult();

signals:
    // F1: the help topic "Checksum".
    void helpRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The file, known and computed values: their names, fonts and what editing them does.
    void setUpValueFields();
    // The three fields with their labels and the buttons beside them.
    QGridLayout* buildFieldGrid();
    QGroupBox* buildKindBox();
    QHBoxLayout* buildButtonRow();
    void finish(const Result<QString>& result, qint64 elapsedMs, ChecksumTool::Kind kind);

    QLineEdit* m_file;
    QLineEdit* m_known;
    QLineEdit* m_computed;
    QLabel* m_knownLabel;
    QButtonGroup* m_kinds;
    QPushButton* m_calculate;
    BackgroundWork* m_work = nullptr; // the read running, if one is
    bool m_running = false;
};
