/*
 * Wires the Help menu's web entries and the update check to the product and maker sites. Each
 * entry opens an address built as site + page, with webId() appended when asked. An empty site
 * means the build has none, and an error is shown instead. The VersionCheckDialog is created on
 * first use and supplies the interval, the last check time and the proxy. The automatic check runs
 * once after a delay and only when UpdateCheck::isDue agrees, while the manual one first shows
 * that dialog.
 */
#include "ui/SiteCommands.h"

#include "common/ProgramState.h"
#include "common/Prompter.h"
#include "common/Text.h"
#include "log/Log.h"
#include "options/Options.h"
#include "tools/VersionCheckDialog.h"
#include "ui/MainActions.h"
#include "ui/Shell.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

SiteCommands::SiteCommands(const Options& options, const ProgramState& state, PropertyStore& store, QWidget* parent)
    : QObject(parent), m_options(options), m_state(state), m_store(store), m_parent(parent)
{}

void SiteCommands::connectActions(const MainActions& a)
{
    // A build without site addresses says so instead of opening anything.
    const QString product = UpdateCheck::productSite();
    const QString maker = UpdateCheck::makerSite();
    // Each entry holds the action, its site, the page under that site and whether the installation
    // query is appended; the support entry opens the product site's root followed by that query.
    const QList<std::tuple<QAction*, QString, QString, bool>> links = {
        {a.support, product, QString(), true},
        {a.onlineHelp, product, u"help/"_s, false},
        {a.feedback, product, u"support/"_s, true},
        {a.manual, product, u"help/Gemelloscan_manual.pdf"_s, false},
        {a.faqPage, product, u"faq/"_s, true},
        {a.producer, maker, u"english/"_s, false},
        {a.recommended, product, u"utilities.php"_s, true}};
    // The bindings are copied into the lambda by init-capture, because this list ends with the
    // function while the connections live on.
    for (const auto& [action, site, page, withId] : links) {
        connect(action, &QAction::triggered, this,
                [this, site = site, page = page, withId = withId] { openSitePage(site, page, withId); });
    }
    connect(a.readme, &QAction::triggered, this, [this] {
        // The local readme in the data folder is preferred; the site's copy is opened only when
        // the local file is missing.
        const QString local = m_state.folders.data + u"Readme.htm"_s;
        if (QFileInfo::exists(local))
            openDocument(local);
        else
            openSitePage(UpdateCheck::productSite(), u"readme.htm"_s, false);
    });
    connect(a.checkUpdates, &QAction::triggered, this, &SiteCommands::manualUpdateCheck);
}

void SiteCommands::scheduleAutomaticCheck()
{
    // Once, a little after start.
    QTimer::singleShot(8000, this, &SiteCommands::automaticUpdateCheck);
}

QString SiteCommands::webId() const
{
    return UpdateCheck::webId(m_options.installationId, QApplication::applicationVersion());
}

void SiteCommands::openSitePage(const QString& site, const QString& page, bool withId)
{
    if (site.isEmpty()) {
        showError(Text::tr("这个版本没有设置网站地址。"));
        return;
    }
    openDocument(site + page + (withId ? webId() : QString()));
}

VersionCheckDialog& SiteCommands::versionCheck()
{
    // Created on first use and parented to m_parent, which owns and deletes it; every later call
    // returns the same dialog.
    if (!m_versionCheck)
        m_versionCheck = new VersionCheckDialog(m_store, m_parent);
    return *m_versionCheck;
}

void SiteCommands::offerDownload()
{
    if (askInfo(Text::tr("有新版本的 Gemelloscan。你现在要下载新版本吗？")))
        openSitePage(UpdateCheck::productSite(), u"download/"_s, true);
}

void SiteCommands::automaticUpdateCheck()
{
    const QString site = UpdateCheck::productSite();
    VersionCheckDialog& settings = versionCheck();
    const QDateTime now = QDateTime::currentDateTime();
    // Returns silently when there is no site or the check is not due; the quiet command-line flag
    // is passed into that decision.
    if (site.isEmpty() || !UpdateCheck::isDue(settings.interval(), settings.lastCheck(), now, m_state.cmdlineQuiet))
        return;
    if (m_state.cmdlineDebug)
        logDebug(u"Update check"_s,
                 u"Regular: cdat="_s + settings.lastCheck() + u" xdat="_s + QString::number(int(settings.interval())));
    // Stored before asking: a failed request waits for the next interval too.
    settings.setLastCheck(now.toString(Qt::ISODate));
    QString error;
    const std::optional<bool> newer =
        UpdateCheck::ask(site + u"versioncheck.php"_s + webId(), UpdateCheck::parseProxy(settings.proxy()), error);
    // An empty optional means the request failed; only the debug log records it, and the user is
    // not interrupted.
    if (!newer) {
        logDebug(u"Update check"_s, u"HTTP read error: "_s + error);
        return;
    }
    if (m_state.cmdlineDebug)
        logDebug(u"Update check"_s, u"Regular: new_version="_s + (*newer ? u"Y"_s : u"N"_s));
    if (*newer)
        offerDownload();
}

void SiteCommands::manualUpdateCheck()
{
    VersionCheckDialog& dialog = versionCheck();
    // Cancelling the dialog ends the manual check before any request is sent.
    if (!dialog.run())
        return;
    const QString site = UpdateCheck::productSite();
    if (site.isEmpty()) {
        showError(Text::tr("这个版本没有设置网站地址，无法检查更新。"));
        return;
    }
    showHourglass(true);
    QString error;
    const std::optional<bool> newer =
        UpdateCheck::ask(site + u"versioncheck.php"_s + webId(), UpdateCheck::parseProxy(dialog.proxy()), error);
    showHourglass(false);
    // On failure the version page is opened with the installation query, and the warning gives its
    // address so it can be visited by hand.
    if (!newer) {
        logDebug(u"Update check"_s, u"HTTP read error: "_s + error);
        openSitePage(site, u"version.php"_s, true);
        showWarning(Text::tr("版本检查失败。请查看现在应该已经打开的网页，或访问:") + u"\r\n\n"_s + site +
                    u"version.php"_s);
        return;
    }
    if (*newer)
        offerDownload();
    else
        showInfo(Text::tr("你正在运行最新版本的 Gemelloscan ！"));
}
