#include "cli/CliRequest.h"

#include "engine/CacheDatabase.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString absoluteFolder(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// One reading of the arguments, left to right: the request takes each value as it comes, and
// what is settled only at the end waits here.
struct ArgumentReader
{
    ArgumentReader(const QStringList& arguments, CliRequest& request) : arguments(arguments), request(request) {}

    const QStringList& arguments;
    CliRequest& request;
    qsizetype at = 0;       // the argument being read
    QStringList positional; // the names after the options, before they are known as folders or files
    std::optional<SetActionPlan::Kind> action;
    QString moveTo;
    LinkKind link = LinkKind::Hard;
    std::optional<KeepRules> keep; // else the first file of each set stays
    int movesAndLinks = 0;         // --move-to and --link given
    bool trash = false;
    bool empty = false;
    bool help = false;
    bool version = false;

    // The argument after the option being read, or nothing (and the error) when there is none.
    std::optional<QString> value()
    {
        if (at + 1 >= arguments.size()) {
            request.error = arguments[at] + u" 需要一个值"_s;
            return std::nullopt;
        }
        return arguments[++at];
    }
};

// The switches of the search's matching and scope.
bool readSwitch(const QString& a, SearchCriteria& criteria)
{
    const struct
    {
        QStringView name;
        bool* target;
        bool value;
    } switches[] = {{u"--name", &criteria.keys.name, true},
                    {u"--type", &criteria.keys.type, true},
                    {u"--date", &criteria.keys.date, true},
                    {u"--time", &criteria.keys.time, true},
                    {u"--md5", &criteria.hashing.md5, true},
                    {u"--zips", &criteria.zipArchives, true},
                    {u"--sfx", &criteria.selfExtracting, true},
                    {u"--hidden", &criteria.hiddenFiles, true},
                    {u"--system", &criteria.systemFiles, true},
                    {u"--hidden-folders", &criteria.hiddenFolders, true},
                    {u"--system-folders", &criteria.systemFolders, true},
                    {u"--no-size", &criteria.keys.size, false},
                    {u"--no-crc", &criteria.hashing.crc, false},
                    {u"--no-subfolders", &criteria.subfolders, false}};
    for (const auto& s : switches) {
        if (a == s.name) {
            *s.target = s.value;
            return true;
        }
    }
    return false;
}

// --min-size and --max-size: a whole number of kilobytes, not below 0.
void readSize(ArgumentReader& reader, const QString& a, int64_t& bytes, CriteriaField field)
{
    const std::optional<QString> v = reader.value();
    if (!v)
        return;
    bool ok = false;
    const qint64 kilobytes = v->toLongLong(&ok);
    if (!ok || kilobytes < 0) {
        reader.request.error = a + u" 需要一个不小于 0 的整数 (KB): "_s + *v;
        return;
    }
    bytes = parseSizeField(*v).value_or(0);
    reader.request.search.unread.remove(field);
}

// --min-date and --max-date: a day as YYYY-MM-DD.
void readDate(ArgumentReader& reader, const QString& a, QDateTime& date, CriteriaField field)
{
    const std::optional<QString> v = reader.value();
    if (!v)
        return;
    const QDate day = QDate::fromString(*v, u"yyyy-MM-dd"_s);
    if (!day.isValid()) {
        reader.request.error = a + u": 日期应为 YYYY-MM-DD: "_s + *v;
        return;
    }
    date = QDateTime(day, QTime(0, 0));
    reader.request.search.unread.remove(field);
}

// The file's items replace what the flags before it set; its folders join those named on the
// command line, before or after it.
void readCriteriaFile(ArgumentReader& reader, const QString& path)
{
    CheckList fromFile;
    if (!QFileInfo(path).isFile())
        reader.request.error = u"搜索条件文件不存在: "_s + path;
    else
        loadCriteriaFile(path, reader.request.search, fromFile);
    reader.request.folders.append(fromFile);
}

// What is searched: masks, sizes, dates, exclusions, protected folders, a criteria file.
bool readScope(ArgumentReader& reader, const QString& a)
{
    SearchRequest& search = reader.request.search;
    if (a == u"--masks"_s) {
        if (const auto v = reader.value())
            search.masks = *v;
    } else if (a == u"--min-size"_s) {
        readSize(reader, a, search.criteria.minSize, CriteriaField::MinSize);
    } else if (a == u"--max-size"_s) {
        readSize(reader, a, search.criteria.maxSize, CriteriaField::MaxSize);
    } else if (a == u"--min-date"_s) {
        readDate(reader, a, search.criteria.minDate, CriteriaField::MinDate);
    } else if (a == u"--max-date"_s) {
        readDate(reader, a, search.criteria.maxDate, CriteriaField::MaxDate);
    } else if (a == u"--exclude-folder"_s) {
        if (const auto v = reader.value())
            search.skipFolders.append(absoluteFolder(*v));
    } else if (a == u"--exclude-mask"_s) {
        if (const auto v = reader.value())
            search.skipMasks.append(*v);
    } else if (a == u"--protect"_s) {
        if (const auto v = reader.value())
            reader.request.folders.append({absoluteFolder(*v), CheckItem::Protected});
    } else if (a == u"--criteria"_s) {
        if (const auto v = reader.value())
            readCriteriaFile(reader, *v);
    } else {
        return false;
    }
    return true;
}

void readFormat(CliRequest& request, const QString& name)
{
    using Format = CliRequest::Format;
    static const QList<std::pair<QString, Format>> formats = {
        {u"fdupes"_s, Format::Fdupes}, {u"tsv"_s, Format::Tsv}, {u"json"_s, Format::Json}, {u"html"_s, Format::Html},
        {u"xml"_s, Format::Xml},       {u"csv"_s, Format::Csv}, {u"text"_s, Format::Text}};
    const auto known =
        std::find_if(formats.begin(), formats.end(), [&](const auto& format) { return format.first == name; });
    if (known != formats.end())
        request.format = known->second;
    else
        request.error = u"未知的输出格式: "_s + name;
}

bool readOutput(ArgumentReader& reader, const QString& a)
{
    CliRequest& request = reader.request;
    if (a == u"--format"_s) {
        if (const auto v = reader.value())
            readFormat(request, *v);
    } else if (a == u"-o"_s) {
        if (const auto v = reader.value())
            request.output = *v;
    } else if (a == u"-q"_s) {
        request.quiet = true;
    } else if (a == u"-0"_s || a == u"--null"_s) {
        request.nullSeparated = true;
    } else if (a == u"--summary"_s) {
        request.summary = true;
    } else {
        return false;
    }
    return true;
}

// The checksum cache, the hashing threads and the head-and-tail bound.
bool readHashing(ArgumentReader& reader, const QString& a)
{
    CliRequest& request = reader.request;
    if (a == u"--cache-file"_s) {
        if (const auto v = reader.value())
            request.cacheFile = *v;
    } else if (a == u"--cache-db"_s) {
        if (const auto v = reader.value()) {
            if (const auto connection = CacheDatabase::parse(*v); !connection)
                request.error = connection.error();
            request.cacheDatabase = *v;
        }
    } else if (a == u"--threads"_s) {
        if (const auto v = reader.value()) {
            bool ok = false;
            const int threads = v->toInt(&ok);
            if (!ok || threads < 1)
                request.error = u"--threads 需要一个正整数"_s;
            // More hashing threads than this only wait for the disk, and each costs memory.
            request.threads = std::min(threads, CliRequest::maxThreads);
        }
    } else if (a == u"--head-decision-min"_s) {
        // For measurements: the smallest file told apart by its head and tail first (KB).
        if (const auto v = reader.value()) {
            bool ok = false;
            const int64_t bytes = v->toLongLong(&ok) * 1024;
            if (!ok || bytes < 0)
                request.error = u"--head-decision-min 需要一个数字 (KB)"_s;
            request.headDecisionMinSize = bytes;
        }
    } else {
        return false;
    }
    return true;
}

// What is done with the copies found, and whether to ask first.
bool readAction(ArgumentReader& reader, const QString& a)
{
    using Kind = SetActionPlan::Kind;
    if (a == u"--delete"_s) {
        if (const auto v = reader.value()) {
            if (*v != u"all-but-first"_s)
                reader.request.error = u"--delete 只接受 all-but-first: "_s + *v;
            else if (!reader.action)
                reader.action = Kind::Delete;
        }
    } else if (a == u"--trash"_s) {
        if (!reader.action || *reader.action == Kind::Delete)
            reader.action = Kind::Trash;
        reader.trash = true;
    } else if (a == u"--move-to"_s) {
        if (const auto v = reader.value()) {
            reader.movesAndLinks += 1;
            reader.action = Kind::Move;
            reader.moveTo = absoluteFolder(*v);
        }
    } else if (a == u"--link"_s) {
        if (const auto v = reader.value()) {
            reader.movesAndLinks += 1;
            reader.action = Kind::Link;
            if (*v == u"hard"_s)
                reader.link = LinkKind::Hard;
            else if (*v == u"reflink"_s)
                reader.link = LinkKind::Reflink;
            else
                reader.request.error = u"--link 需要 hard 或 reflink: "_s + *v;
        }
    } else if (a == u"--keep"_s) {
        if (const auto v = reader.value()) {
            const Result<KeepRules> rules = KeepRules::parse(*v);
            if (rules)
                reader.keep = *rules;
            else
                reader.request.error = u"--keep: "_s + rules.error();
        }
    } else if (a == u"--dry-run"_s) {
        reader.request.dryRun = true;
    } else if (a == u"--yes"_s) {
        reader.request.yes = true;
    } else {
        return false;
    }
    return true;
}

// The modes that are no duplicate search.
bool readMode(ArgumentReader& reader, const QString& a)
{
    CliRequest& request = reader.request;
    if (a == u"--checksum"_s) {
        if (const auto v = reader.value()) {
            request.checksum = ChecksumTool::kindNamed(*v);
            if (!request.checksum)
                request.error = u"未知的校验类型: "_s + *v;
        }
    } else if (a == u"--empty"_s) {
        reader.empty = true;
    } else if (a == u"--check"_s) {
        if (const auto v = reader.value())
            request.checkFile = *v;
    } else if (a == u"--help"_s || a == u"-h"_s) {
        reader.help = true;
    } else if (a == u"--version"_s) {
        reader.version = true;
    } else {
        return false;
    }
    return true;
}

// What only all the arguments together decide: the mode, what the names are, the action, and
// the usage errors of the whole line.
void finishRequest(ArgumentReader& reader)
{
    CliRequest& request = reader.request;
    const auto refuse = [&request](bool wrong, const QString& text) {
        if (wrong && request.error.isEmpty())
            request.error = text;
    };
    // One thing is done with the copies: removed (for good or to the Trash), moved or linked.
    refuse(reader.movesAndLinks > 1 || (reader.movesAndLinks == 1 && reader.trash),
           u"--delete/--trash、--move-to 和 --link 只能选一个"_s);
    // Without a search the names are files to sum; with one, folders to search.
    const bool sums = request.checksum || !request.checkFile.isEmpty();
    if (sums)
        request.checksumFiles = reader.positional;
    else
        for (const QString& folder : std::as_const(reader.positional))
            request.folders.append({absoluteFolder(folder), CheckItem::Checked});
    refuse(request.checksum && request.checkFile.isEmpty() && request.checksumFiles.isEmpty(),
           u"--checksum 需要至少一个文件"_s);
    refuse(reader.keep && !reader.action, u"--keep 只用于 --delete、--trash、--move-to 和 --link"_s);
    refuse(!reader.help && !reader.version && request.folders.isEmpty() && !sums, u"没有给出要搜索的文件夹"_s);

    if (reader.action) {
        SetActionPlan plan;
        plan.kind = *reader.action;
        plan.folder = reader.moveTo;
        plan.link = reader.link;
        plan.keep = reader.keep;
        request.setAction = plan;
    }
    using Mode = CliRequest::Mode;
    request.mode = reader.help                    ? Mode::Help
                   : reader.version               ? Mode::Version
                   : !request.checkFile.isEmpty() ? Mode::Check
                   : request.checksum             ? Mode::Checksum
                   : reader.empty                 ? Mode::Empty
                                                  : Mode::Search;
}

} // namespace

QString CliRequest::usage()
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
                                tsv/csv/json: 每个文件一行，含 protected (受保护)、archive 和 member
                                (压缩包成员: 按压缩包目录中记录的 CRC 比较，未读取其数据)、
                                device/inode/links (device 和 inode 相同的行是同一文件的硬链接);
                                不是 UTF-8 的字节写成 \xNN (json 中该行有 "not_utf8": true)
                                html/xml/text: 与窗口中 "导出列表" 的网页、XML 和分隔的文本格式相同
                                (默认的字段，按组号排序，每行以 CR LF 结束);
                                tsv/csv 的第一行是列名，大小以字节计，日期为 ISO 8601;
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

CliRequest CliRequest::parse(const QStringList& arguments)
{
    CliRequest request;
    ArgumentReader reader(arguments, request);
    bool optionsEnded = false;
    for (; reader.at < arguments.size() && request.error.isEmpty(); ++reader.at) {
        const QString& a = arguments[reader.at];
        // After "--" every argument is a folder, even one that begins with "-".
        if (optionsEnded || a == u"--"_s) {
            if (optionsEnded)
                reader.positional.append(a);
            optionsEnded = true;
            continue;
        }
        if (readSwitch(a, request.search.criteria) || readScope(reader, a) || readOutput(reader, a) ||
            readHashing(reader, a) || readAction(reader, a) || readMode(reader, a))
            continue;
        if (a.startsWith(u'-') && a != u"-"_s)
            request.error = u"未知的选项: "_s + a;
        else
            reader.positional.append(a);
    }
    finishRequest(reader);
    return request;
}
