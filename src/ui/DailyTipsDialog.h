#pragma once

#include <QDialog>

class QCheckBox;
class QTextBrowser;

// The daily tips: one tip at a time as HTML, with a show-at-start setting.
class DailyTipsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DailyTipsDialog(QWidget* parent = nullptr);

    static QStringList builtInTips();
    void setTips(const QStringList& tips);
    const QStringList& tips() const { return m_tips; }
    void showTip(int index);
    int currentTip() const { return m_index; }
    bool showNextTime() const;
    void setShowNextTime(bool on);

signals:
    void linkClicked(const QUrl& link);

private:
    QStringList m_tips;
    int m_index = 0;
    QTextBrowser* m_text;
    QCheckBox* m_showNextTime;
};
