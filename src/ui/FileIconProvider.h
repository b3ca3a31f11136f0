#pragma once

#include <QFileIconProvider>

// Qt's file icons with the type column in the program's language, Chinese or English: Qt 6 asks
// its translations for folder and file type names in a context that the installed Chinese catalog
// lacks, so file dialogs and file-system views would show "Folder", and files the system locale's
// MIME comments, which may be in yet another language.
class FileIconProvider : public QFileIconProvider
{
public:
    // "文件夹" for a folder, "TXT 文件" for a file with an extension, "文件" for one without; in
    // English "Folder", "TXT File" and "File". Asked from worker threads too: Text::tr reads only.
    QString type(const QFileInfo& info) const override;

    // The one provider of the run, for every file dialog and file-system model of the program.
    static FileIconProvider* shared();
};
