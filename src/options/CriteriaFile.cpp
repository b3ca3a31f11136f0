/*
 * Saves and loads criteria through an IniFile, with one state visitor per section, so a single
 * field list drives both directions. load visits even when the file cannot be read: IniFile::load
 * has cleared every section, so the readers find nothing and leave the options as they were.
 */
#include "options/CriteriaFile.h"

#include "options/IniFile.h"
#include "options/Options.h"
#include "options/PropertyCodec.h"

namespace CriteriaFile {

Result<void> save(const QString& path, Options& options, const CheckList& folders)
{
    IniFile file;
    StateWriter criteria(file, Sections::criteria);
    options.visitCriteriaFields(criteria);
    StateWriter settings(file, Sections::settings);
    options.visitCriteriaSettings(settings);
    CheckLists::write(file, Sections::folderList, folders);
    return file.save(path);
}

bool load(const QString& path, Options& options, CheckList& folders)
{
    IniFile file;
    const bool readable = file.load(path);
    StateReader criteria(file, Sections::criteria);
    options.visitCriteriaFields(criteria);
    StateReader settings(file, Sections::settings);
    options.visitCriteriaSettings(settings);
    folders = CheckLists::read(file, Sections::folderList, true);
    return readable;
}

} // namespace CriteriaFile
