#include "cli/CliOptions.h"

#include "engine/CacheDatabase.h"
#include "options/CriteriaFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// A search from the command line knows no window defaults: no size, date or mask bound.
Options cliDefaults()
{
    Options options;
    options.minSizeText.clear();
    options.fileMasks.clear();
    options.includeSubfolders = true;
    options.searchArchives = false;
    options.cacheChecksums = false;
    return options;
}

QString absoluteFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    return clean;
}

} // namespace

QString CliOptions::usage()
{
    return uR"(用法: gemelloscan-cli [选项] [--] 文件夹...

在给出的文件夹中查找重复文件，把重复文件组写到标准输出。

匹配 (默认: 大小和 CRC):
  --name --type --date --time   文件名、扩展名、修改日期、修改时间也必须相同
  --md5                         最后再比较 MD5
  --no-size --no-crc            不比较大小 / 不比较 CRC
范围:
  --masks TEXT                  文件类型，例如 "*.jpg;*.png"
  --min-size KB  --max-size KB  文件大小范围
  --min-date YYYY-MM-DD  --max-date YYYY-MM-DD
  --no-subfolders  --zips  --sfx
  --hidden  --system  --hidden-folders  --system-folders
  --exclude-folder PATH  --exclude-mask MASK   (可重复)
  --protect FOLDER              搜索此文件夹，但其中的文件受保护
校验缓存:
  --cache-file FILE             启动时载入 CRC 缓存文件，结束时保存
  --cache-db CONNECTION         CRC 缓存数据库: sqlite:/path/cache.db 或
                                postgresql://user@host:port/dbname (密码来自 ~/.pgpass 或 PGPASSWORD)
  --criteria FILE               载入搜索条件文件 (其中的文件夹与命令行上的一起搜索)
输出:
  --format FORMAT               fdupes|tsv|json|html|xml|csv|text，默认 fdupes
                                fdupes: 每组的完整路径，每行一个，组之间空一行
                                (文件名中不是 UTF-8 的字节照原样写出)
                                tsv/json: 每个文件一行，含 protected (受保护)、archive 和 member
                                (压缩包成员: 按压缩包目录中记录的 CRC 比较，未读取其数据)、
                                device/inode/links (device 和 inode 相同的行是同一文件的硬链接);
                                不是 UTF-8 的字节写成 \xNN (json 中该行有 "not_utf8": true)
                                html/xml/text: 与窗口中 "导出列表" 的网页、XML 和分隔的文本格式相同
                                (默认的字段，按组号排序，每行以 CR LF 结束);
                                csv: 逗号分隔，含有逗号、引号或换行的值加上引号 (RFC 4180)
  -o FILE                       写入文件而不是标准输出
  -0, --null                    fdupes 格式: 每个路径和每组之后是 NUL 而不是换行
  -q                            不显示进度
  --threads N                   计算校验的线程数 (默认: 处理器核心数，最多 256)
  --summary                     在标准错误上显示统计
  --help  --version
处理重复文件 (每组保留第一个文件；组中有受保护的文件时，保留所有受保护的文件，
其余文件都被处理: 受保护的文件夹里放的是原件):
  --delete all-but-first        永久删除其余的文件
  --trash                       把其余的文件移到回收站
  --move-to FOLDER              把其余的文件移到 FOLDER (不覆盖: 重名时加编号)
  --link hard|reflink           用硬链接或 reflink 副本替换其余的文件
  --keep RULES                  每组保留按规则排在最前面的文件 (以及所有受保护的文件)，
                                而不是第一个文件。RULES 是用逗号分隔的规则，依次比较，
                                例如 protected,oldest,shortest-path。规则 (每个都有相反的方向):
                                %KEEPWORDS%
  --dry-run                     只显示将要做的事和每个文件需要的证明
  --yes                         不提问；标准输入不是终端时必须给出
每个文件只在证明之后才处理: 它在搜索后未被修改，并且 (移动除外) 保留的副本
未被修改且内容逐字节相同。

空白文件和文件夹 (不搜索重复文件):
  --empty 文件夹...             列出空白文件 (大小为 0) 和空文件夹 (文件夹以 / 结尾)，每行一个;
                                --hidden、--hidden-folders、--system-folders、--exclude-folder 有效
校验 (不搜索):
  --checksum md5|sha1|sha256|crc32 文件...
                                像 md5sum/sha256sum 一样写出每个文件的校验 (可用 -c 验证)
  --check 校验文件              验证校验文件中的每一行 (类型由 --checksum 给出，否则按长度);
                                有不符或无法读取的文件时退出状态为 1

退出状态: 0 搜索完成 (并且每个文件都已处理)，1 搜索条件被拒绝，2 用法错误或输出、
缓存文件无法写入，3 被中断 (SIGINT)，4 有文件被拒绝或无法处理。
)"_s.replace(u"%KEEPWORDS%"_s, KeepRules::wordHelp());
}

CliOptions CliOptions::parse(const QStringList& arguments)
{
    CliOptions cli;
    cli.options = cliDefaults();
    Options& o = cli.options;
    const auto flag = [&](const QString& a) -> bool* {
        static const QList<std::pair<QString, bool Options::*>> flags = {
            {u"--name"_s, &Options::matchName},
            {u"--type"_s, &Options::matchType},
            {u"--date"_s, &Options::matchDate},
            {u"--time"_s, &Options::matchTime},
            {u"--md5"_s, &Options::useMd5},
            {u"--zips"_s, &Options::searchArchives},
            {u"--sfx"_s, &Options::searchSelfExtracting},
            {u"--hidden"_s, &Options::includeHiddenFiles},
            {u"--system"_s, &Options::includeSystemFiles},
            {u"--hidden-folders"_s, &Options::includeHiddenFolders},
            {u"--system-folders"_s, &Options::includeSystemFolders}};
        for (const auto& [name, member] : flags) {
            if (name == a)
                return &(o.*member);
        }
        return nullptr;
    };

    bool optionsEnded = false;
    int actions = 0; // --move-to and --link given
    bool trash = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // After "--" every argument is a folder, even one that begins with "-".
        if (optionsEnded || a == u"--"_s) {
            if (optionsEnded)
                cli.positional.append(a);
            optionsEnded = true;
            continue;
        }
        const auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                cli.error = a + u" 需要一个值"_s;
                return std::nullopt;
            }
            return arguments[++i];
        };
        const auto number = [&](QString& target) {
            const std::optional<QString> v = value();
            if (!v)
                return;
            bool ok = false;
            const qint64 kilobytes = v->toLongLong(&ok);
            if (!ok || kilobytes < 0)
                cli.error = a + u" 需要一个不小于 0 的整数 (KB): "_s + *v;
            target = *v;
        };
        const auto date = [&](QString& target) {
            const std::optional<QString> v = value();
            if (!v)
                return;
            if (!QDate::fromString(*v, u"yyyy-MM-dd"_s).isValid())
                cli.error = a + u": 日期应为 YYYY-MM-DD: "_s + *v;
            target = *v;
        };

        if (bool* target = flag(a)) {
            *target = true;
        } else if (a == u"--no-size"_s) {
            o.matchSize = false;
        } else if (a == u"--no-crc"_s) {
            o.compareChecksums = false;
        } else if (a == u"--no-subfolders"_s) {
            o.includeSubfolders = false;
        } else if (a == u"--masks"_s) {
            if (const auto v = value())
                o.fileMasks = *v;
        } else if (a == u"--min-size"_s) {
            number(o.minSizeText);
        } else if (a == u"--max-size"_s) {
            number(o.maxSizeText);
        } else if (a == u"--min-date"_s) {
            date(o.minDateText);
        } else if (a == u"--max-date"_s) {
            date(o.maxDateText);
        } else if (a == u"--exclude-folder"_s) {
            if (const auto v = value())
                o.addSkipFolder(absoluteFolder(*v));
        } else if (a == u"--exclude-mask"_s) {
            if (const auto v = value())
                o.addSkipMask(*v);
        } else if (a == u"--protect"_s) {
            if (const auto v = value())
                cli.folders.append({absoluteFolder(*v), CheckItem::Protected});
        } else if (a == u"--criteria"_s) {
            if (const auto v = value()) {
                // The file's folders join those named on the command line, before or after it.
                CheckList fromFile;
                if (!QFileInfo(*v).isFile())
                    cli.error = u"搜索条件文件不存在: "_s + *v;
                else
                    CriteriaFile::load(*v, o, fromFile);
                cli.folders.append(fromFile);
            }
        } else if (a == u"--format"_s) {
            if (const auto v = value()) {
                static const QList<std::pair<QString, Format>> formats = {
                    {u"fdupes"_s, Format::Fdupes}, {u"tsv"_s, Format::Tsv}, {u"json"_s, Format::Json},
                    {u"html"_s, Format::Html},     {u"xml"_s, Format::Xml}, {u"csv"_s, Format::Csv},
                    {u"text"_s, Format::Text}};
                const auto known = std::find_if(formats.begin(), formats.end(),
                                                [&](const auto& format) { return format.first == *v; });
                if (known != formats.end())
                    cli.format = known->second;
                else
                    cli.error = u"未知的输出格式: "_s + *v;
            }
        } else if (a == u"--cache-file"_s) {
            if (const auto v = value())
                cli.cacheFile = *v;
        } else if (a == u"--cache-db"_s) {
            if (const auto v = value()) {
                if (const auto connection = CacheDatabase::parse(*v); !connection)
                    cli.error = connection.error();
                cli.cacheDatabase = *v;
            }
        } else if (a == u"--threads"_s) {
            if (const auto v = value()) {
                bool ok = false;
                cli.threads = v->toInt(&ok);
                if (!ok || cli.threads < 1)
                    cli.error = u"--threads 需要一个正整数"_s;
                // More hashing threads than this only wait for the disk, and each costs memory.
                cli.threads = std::min(cli.threads, maxThreads);
            }
        } else if (a == u"--head-decision-min"_s) {
            // For measurements: the smallest file told apart by its head and tail first (KB).
            if (const auto v = value()) {
                bool ok = false;
                cli.headDecisionMinSize = v->toLongLong(&ok) * 1024;
                if (!ok || cli.headDecisionMinSize < 0)
                    cli.error = u"--head-decision-min 需要一个数字 (KB)"_s;
            }
        } else if (a == u"-o"_s) {
            if (const auto v = value())
                cli.output = *v;
        } else if (a == u"-q"_s) {
            cli.quiet = true;
        } else if (a == u"-0"_s || a == u"--null"_s) {
            cli.nullSeparated = true;
        } else if (a == u"--summary"_s) {
            cli.summary = true;
        } else if (a == u"--delete"_s) {
            if (const auto v = value()) {
                if (*v != u"all-but-first"_s)
                    cli.error = u"--delete 只接受 all-but-first: "_s + *v;
                else if (cli.action == Action::None)
                    cli.action = Action::Delete;
            }
        } else if (a == u"--trash"_s) {
            if (cli.action == Action::None || cli.action == Action::Delete)
                cli.action = Action::Trash;
            trash = true;
        } else if (a == u"--move-to"_s) {
            if (const auto v = value()) {
                actions += 1;
                cli.action = Action::Move;
                cli.moveTo = absoluteFolder(*v);
            }
        } else if (a == u"--link"_s) {
            if (const auto v = value()) {
                actions += 1;
                cli.action = Action::Link;
                if (*v == u"hard"_s)
                    cli.link = LinkKind::Hard;
                else if (*v == u"reflink"_s)
                    cli.link = LinkKind::Reflink;
                else
                    cli.error = u"--link 需要 hard 或 reflink: "_s + *v;
            }
        } else if (a == u"--keep"_s) {
            if (const auto v = value()) {
                const Result<KeepRules> rules = KeepRules::parse(*v);
                if (rules)
                    cli.keep = *rules;
                else
                    cli.error = u"--keep: "_s + rules.error();
            }
        } else if (a == u"--checksum"_s) {
            if (const auto v = value()) {
                cli.checksum = ChecksumTool::kindNamed(*v);
                if (!cli.checksum)
                    cli.error = u"未知的校验类型: "_s + *v;
            }
        } else if (a == u"--empty"_s) {
            cli.empty = true;
        } else if (a == u"--check"_s) {
            if (const auto v = value())
                cli.checkFile = *v;
        } else if (a == u"--dry-run"_s) {
            cli.dryRun = true;
        } else if (a == u"--yes"_s) {
            cli.yes = true;
        } else if (a == u"--help"_s || a == u"-h"_s) {
            cli.help = true;
        } else if (a == u"--version"_s) {
            cli.version = true;
        } else if (a.startsWith(u'-') && a != u"-"_s) {
            cli.error = u"未知的选项: "_s + a;
        } else {
            cli.positional.append(a);
        }
        if (!cli.error.isEmpty())
            break;
    }
    // One thing is done with the copies: removed (for good or to the Trash), moved or linked.
    if (cli.error.isEmpty() && (actions > 1 || (actions == 1 && trash)))
        cli.error = u"--delete/--trash、--move-to 和 --link 只能选一个"_s;
    // Without a search the names are files to sum; with one, folders to search.
    if (cli.checksum || !cli.checkFile.isEmpty())
        cli.checksumFiles = cli.positional;
    else
        for (const QString& folder : std::as_const(cli.positional))
            cli.folders.append({absoluteFolder(folder), CheckItem::Checked});
    if (cli.error.isEmpty() && cli.checksum && cli.checkFile.isEmpty() && cli.checksumFiles.isEmpty())
        cli.error = u"--checksum 需要至少一个文件"_s;
    if (cli.error.isEmpty() && cli.keep && cli.action == Action::None)
        cli.error = u"--keep 只用于 --delete、--trash、--move-to 和 --link"_s;
    if (cli.error.isEmpty() && !cli.help && !cli.version && cli.folders.isEmpty() && !cli.checksum &&
        cli.checkFile.isEmpty())
        cli.error = u"没有给出要搜索的文件夹"_s;
    return cli;
}
