/*
 * Declares the splash screen, the about box and the later windows. SplashScreen and AboutBox build
 * their content in their constructors. Each LaterWindow subclass only passes LaterWindow its own
 * class name as object name and a fixed caption, and adds nothing else.
 */
#pragma once

#include <QDialog>
#include <QSplashScreen>

// A forward declaration is enough, since the about box holds only pointers to its labels.
class QLabel;

// The splash window shown while the windows are created.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    // The picture it shows is drawn by the constructor; nothing else is set.
    SplashScreen();
};

// The about box: program line, version line, description and the maker's link.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);
    // Created with the box as parent, so the box owns and deletes them; the caller only sets their
    // texts.
    QLabel* L_program;
    QLabel* L_version;
    QLabel* Description;
    QLabel* ProducerURL;
};

// Windows whose commands later work fills; each exists from start to end with its caption.
class LaterWindow : public QDialog
{
    Q_OBJECT
public:
    // name becomes the object name and caption the window title; the window is left empty.
    LaterWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);
};

// Like every subclass below, it passes its class name as the object name and adds no member of its
// own.
class TFindEmptyDialog : public LaterWindow
{
    Q_OBJECT
public:
    explicit TFindEmptyDialog(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TFindEmptyDialog"), QStringLiteral("搜索空白文件/文件夹"), parent)
    {}
};

class TSearchWizard : public LaterWindow
{
    Q_OBJECT
public:
    explicit TSearchWizard(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TSearchWizard"), QStringLiteral("搜索向导"), parent)
    {}
};

class TFileViewer : public LaterWindow
{
    Q_OBJECT
public:
    explicit TFileViewer(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TFileViewer"), QStringLiteral("文件查看器"), parent)
    {}
};

class TPrintOptions : public LaterWindow
{
    Q_OBJECT
public:
    explicit TPrintOptions(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TPrintOptions"), QStringLiteral("打印选项"), parent)
    {}
};

class TVersionCheckDialog : public LaterWindow
{
    Q_OBJECT
public:
    explicit TVersionCheckDialog(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TVersionCheckDialog"), QStringLiteral("检查更新"), parent)
    {}
};

class TDeleteProgress : public LaterWindow
{
    Q_OBJECT
public:
    explicit TDeleteProgress(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TDeleteProgress"), QStringLiteral("删除进展"), parent)
    {}
};

class TExportWizard : public LaterWindow
{
    Q_OBJECT
public:
    explicit TExportWizard(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TExportWizard"), QStringLiteral("导出/打印列表"), parent)
    {}
};

class TChecksumDialog : public LaterWindow
{
    Q_OBJECT
public:
    explicit TChecksumDialog(QWidget* parent = nullptr)
        : LaterWindow(QStringLiteral("TChecksumDialog"), QStringLiteral("计算或验证文件的校验"), parent)
    {}
};
