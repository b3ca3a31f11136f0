#pragma once

#include "options/CheckList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Options;

// The search wizard's answers, and how they become the search criteria.
struct WizardAnswers
{
    QString folder;
    bool subfolders = true;
    bool zips = false;
    QString masks;
    bool similarPictures = false; // asked only when the masks name pictures
    int sizeClass = 0; // 0 any size ... 6 above 100 MB
    int ageClass = 0;  // 0 any date ... 6 older than ten years

    static const QStringList& sizeClasses();
    static const QStringList& ageClasses();

    // The folder to search becomes the one checked entry of folders (added first when the
    // list has no entry of that path; paths compare exactly); the other entries are unchecked,
    // protected ones stay protected. The fields of options take the other answers.
    void apply(CheckList& folders, Options& options, const QDateTime& now) const;
};
