#pragma once

#include <QDialog>

class QTextBrowser;

// The built-in help: topics are HTML pages in the program's resources: the Chinese ones at
// ":/help/<topic>.htm", those of another language in a folder of their own (":/help/en/").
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
    // The folder under ":/help/" whose topics are shown: empty (the start) for the Chinese
    // topics, "en" for the English ones. A topic the folder lacks is shown in Chinese. Set at
    // start-up, after the interface's language is settled.
    static void setTopicLanguage(const QString& folder);
    static QString topicLanguage();

private:
    QTextBrowser* m_browser;
    QString m_topic;
};

// Opens the topic keyword + ".htm" (nothing added when the keyword already ends in .htm...);
// a missing topic gives "此项目的帮助文本没有找到！".
void showHelpTopic(const QString& keyword);
// The help's contents page.
void showHelpContents();
// The resource path of a keyword's topic: in the folder of the topics' language when it has
// the topic, otherwise the Chinese topic's.
QString helpTopicPath(const QString& keyword);
