#pragma once

#include <QDialog>

class QTextBrowser;

// The built-in help: topics are HTML pages in the program's resources (":/help/<topic>.htm").
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the topic; false when the program has no such topic.
    bool showTopic(const QString& topic);
    // The topic shown last.
    QString topic() const { return m_topic; }
    static HelpWindow& instance();

private:
    QTextBrowser* m_browser;
    QString m_topic;
};

// Opens the topic keyword + ".htm" (nothing added when the keyword already ends in .htm...);
// a missing topic gives "此项目的帮助文本没有找到！".
void showHelpTopic(const QString& keyword);
// The help's contents page.
void showHelpContents();
// The resource path of a keyword's topic.
QString helpTopicPath(const QString& keyword);
