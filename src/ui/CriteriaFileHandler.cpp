/*
 * Moves the criteria page's fields, the Options saved with them and the folder list to and from
 * criteria files through CriteriaFile. It keeps two names: the file loaded or saved last, and the
 * path last chosen in the save dialog. Every load and save first copies the page's fields into the
 * shared Options, so the file and the page work from the same values.
 */
#include "ui/CriteriaFileHandler.h"

#include "common/Prompter.h"
#include "common/Text.h"
#include "options/CriteriaFile.h"
#include "options/Options.h"
#include "ui/CriteriaPage.h"
#include "ui/QtBridge.h"

using namespace Qt::StringLiterals;

CriteriaFileHandler::CriteriaFileHandler(CriteriaPage& page, Options& options, QWidget* dialogParent)
    : m_page(page), m_options(options), m_dialogParent(dialogParent)
{
    // The lambda captures this, so the default chooseFile is only usable while the handler lives.
    chooseFile = [this](Mode mode, const QString& start) { return runFileDialog(mode, start); };
}

void CriteriaFileHandler::load(const QString& path)
{
    // The name is taken before reading, so even a failed load sets where the next open dialog
    // starts. Either way the page is reloaded from options, and the folder list is replaced with
    // whatever folders holds.
    m_fileName = path;
    m_page.storeFields(m_options);
    CheckList folders;
    if (!CriteriaFile::load(path, m_options, folders))
        showError(Text::tr("无法读取搜索条件文件: ") + path);
    m_page.loadFields(m_options);
    m_page.setFolders(folders);
}

bool CriteriaFileHandler::save(const QString& path)
{
    m_page.storeFields(m_options);
    const Result<void> saved = CriteriaFile::save(path, m_options, m_page.folders());
    if (!saved) {
        showError(Text::tr("写入文件时发生错误") + path + u": "_s + u"\r\n"_s + Text::tr("原因: ") + saved.error());
        return false;
    }
    m_fileName = path;
    return true;
}

void CriteriaFileHandler::open()
{
    const QString path = chooseFile(Mode::Open, m_fileName);
    if (!path.isEmpty())
        load(path);
}

void CriteriaFileHandler::saveAs()
{
    // The save dialog starts at the path last chosen there, else at the file loaded or saved last,
    // else at the default name. m_lastSaved is updated even when the save then fails.
    QString start = m_lastSaved.isEmpty() ? m_fileName : m_lastSaved;
    if (start.isEmpty())
        start = CriteriaFile::defaultFileName;
    const QString path = chooseFile(Mode::Save, start);
    if (path.isEmpty())
        return;
    m_lastSaved = path;
    if (save(path))
        showInfo(Text::tr("搜索条件保存到: ") + path);
}

void CriteriaFileHandler::clear()
{
    if (askWarning(Text::tr("你要清除搜索条件吗？")))
        m_page.clearCriteria();
}

QString CriteriaFileHandler::runFileDialog(Mode mode, const QString& start) const
{
    const bool open = mode == Mode::Open;
    return QtBridge::chooseDataFile(m_dialogParent, open, open ? Text::tr("载入搜索条件") : Text::tr("保存搜索条件"),
                                    open ? u"LoadCriteria"_s : u"SaveCriteria"_s,
                                    {Text::tr("设置文件 (*.ini)"), Text::tr("所有文件 (*.*)")}, u"ini"_s, start);
}
