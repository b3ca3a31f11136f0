/*
 * Turns the argument list into a CliRequest in two passes over shared state held in an
 * ArgumentReader. readArguments walks the arguments left to right, finds each option in
 * CliOption::all() by long name, unambiguous prefix or letter, and hands it with its value to
 * apply. apply either flips a search switch or routes by option group to readScope, readOutput,
 * readAction or readMode, which store values on the request at once or note them on the reader.
 * finishRequest then settles what needs every argument: the meaning of the bare names, the action
 * plan, cross-option usage errors and the mode. The first error put in request.error stops the
 * reading, and finishRequest's own refusals never replace it.
 */
#include "cli/CliRequest.h"

#include "cli/CliOptions.h"
#include "common/FileName.h"
#include "common/Text.h"
#include "engine/CacheDatabase.h"
#include "engine/PictureLikeness.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString absoluteFolder(const QString& path)
{
    // Relative paths are taken against the current working directory, and cleanPath drops "." and
    // ".." parts and doubled separators, so "../a//b" run from /home/x gives /home/a/b.
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// One reading of the arguments, left to right: the request takes each value as it comes, and
// what is settled only at the end waits here.
struct ArgumentReader
{
    // Only a reference is kept, so the request must outlive the reader; parse keeps both on its
    // own stack for the whole reading.
    explicit ArgumentReader(CliRequest& request) : request(request) {}

    CliRequest& request;
    QStringList positional; // the names after the options, before they are known as folders or files
    // Unset means no action. --move-to and --link always overwrite it, --trash overwrites only
    // nothing or Delete, and --delete fills it only when it is empty.
    std::optional<SetActionPlan::Kind> action;
    QString moveTo;
    LinkKind link = LinkKind::Hard;
    std::optional<KeepRules> keep; // else the first file of each set stays
    bool includeSimilar = false;
    // Counted rather than flagged so that finishRequest can refuse two of them, or one together
    // with --delete or --trash.
    int movesAndLinks = 0;         // --move-to and --link given
    bool trash = false;
    bool removal = false; // --delete or --trash given
    bool empty = false;
    bool catalogue = false;
    bool catalogueSets = false;
    bool help = false;
    bool version = false;

    // Overwrites any earlier error; the reading loops check request.error before each step, so the
    // parse stops right after this.
    void refuse(const CliOption& option, const QString& text) { request.error = option.name + u": "_s + text; }
};

using Id = CliOption::Id;

// The switches of the search's matching and scope.
bool* switchTarget(Id id, SearchCriteria& criteria, bool& value)
{
    // The first switch turns a field on and the second turns one off. Recursive and NoSubfolders
    // share criteria.subfolders, so whichever comes later on the line wins. Options that take a
    // value fall through both switches to nullptr, and apply then sends them on by group.
    value = true;
    switch (id) {
    case Id::Name:
        return &criteria.keys.name;
    case Id::Type:
        return &criteria.keys.type;
    case Id::Date:
        return &criteria.keys.date;
    case Id::Time:
        return &criteria.keys.time;
    case Id::Md5:
        return &criteria.hashing.md5;
    case Id::SimilarPictures:
        return &criteria.similarPictures;
    case Id::Zips:
        return &criteria.zipArchives;
    case Id::Sfx:
        return &criteria.selfExtracting;
    case Id::Hidden:
        return &criteria.hiddenFiles;
    case Id::System:
        return &criteria.systemFiles;
    case Id::HiddenFolders:
        return &criteria.hiddenFolders;
    case Id::SystemFolders:
        return &criteria.systemFolders;
    case Id::Recursive:
        return &criteria.subfolders;
    default:
        break;
    }
    value = false;
    switch (id) {
    case Id::NoSize:
        return &criteria.keys.size;
    case Id::NoCrc:
        return &criteria.hashing.crc;
    case Id::NoSubfolders:
        return &criteria.subfolders;
    default:
        return nullptr;
    }
}

// A size: a whole number of kilobytes, or a number with a unit of bytes, kilobytes, megabytes,
// gigabytes or terabytes (powers of 1024; "10M", "10MB", "10MiB"). Past the largest file the
// program handles it stays just past it, for the criteria's check to refuse.
std::optional<int64_t> cliSize(const QString& text)
{
    // Applied to the trimmed, upper-cased text, so "10mib" matches. Up to twenty digits are
    // allowed, an optional unit letter, and an optional "B" or "IB"; "IB" with no unit letter
    // ("10iB") is refused.
    static const QRegularExpression form(u"^(\\d{1,20})([KMGT]?)(I?B)?$"_s);
    const QRegularExpressionMatch m = form.match(text.trimmed().toUpper());
    if (!m.hasMatch() || (m.captured(3) == u"IB"_s && m.captured(2).isEmpty()))
        return std::nullopt;
    bool ok = false;
    // Twenty digits can exceed 64 bits; such a number fails the conversion and is refused rather
    // than wrapped.
    const qulonglong number = m.captured(1).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QString unit = m.captured(2);
    // A bare number counts in kilobytes (shift 10), a bare "B" in bytes (shift 0), and a unit
    // letter gives 10 times its place plus one: K 10, M 20, G 30, T 40. "10M" becomes 10 << 20 =
    // 10485760 bytes.
    int shift = unit.isEmpty() ? (m.captured(3).isEmpty() ? 10 : 0) : 10 * (1 + int(u"KMGT"_s.indexOf(unit)));
    const qulonglong limit = qulonglong(maxFileSize + 1);
    // The number is tested against limit >> shift before it is shifted, so the shift cannot
    // overflow; "99999999T" yields maxFileSize + 1 itself, and std::min still caps a value that
    // passes the test but lands just above the limit.
    return int64_t(number > (limit >> shift) ? limit : std::min(number << shift, limit));
}

void readSize(ArgumentReader& reader, const CliOption& option, const QString& value, int64_t& bytes,
              CriteriaField field)
{
    const std::optional<int64_t> size = cliSize(value);
    if (!size)
        return reader.refuse(option, Text::tr("需要一个大小 (KB，或带单位 B、K、M、G、T): ") + value);
    bytes = *size;
    // Reached only after a valid size is stored; a refused value leaves the field in unread.
    reader.request.search.unread.remove(field);
}

// --min-date and --max-date: a day as YYYY-MM-DD.
void readDate(ArgumentReader& reader, const CliOption& option, const QString& value, QDateTime& date,
              CriteriaField field)
{
    // A day that does not exist fails isValid as well as text in another layout.
    const QDate day = QDate::fromString(value, u"yyyy-MM-dd"_s);
    if (!day.isValid())
        return reader.refuse(option, Text::tr("日期应为 YYYY-MM-DD: ") + value);
    // The bound starts at midnight of that day in local time.
    date = QDateTime(day, QTime(0, 0));
    reader.request.search.unread.remove(field);
}

// The file's items replace what the flags before it set; its folders join those named on the
// command line, before or after it.
void readCriteriaFile(ArgumentReader& reader, const CliOption& option, const QString& path)
{
    // A missing file leaves fromFile empty, so the append below adds nothing, and the refusal
    // stops the reading.
    CheckList fromFile;
    if (!QFileInfo(path).isFile())
        reader.refuse(option, Text::tr("搜索条件文件不存在: ") + path);
    else
        loadCriteriaFile(path, reader.request.search, fromFile);
    reader.request.folders.append(fromFile);
}

// Names each ended by a NUL byte, as find -print0 writes them: from a file, or "-" for standard
// input. They join the names given as arguments.
void readNameList(ArgumentReader& reader, const CliOption& option, const QString& path)
{
    QFile list;
    // "-" wraps the process's standard input; otherwise the comma expression names the file before
    // opening it.
    const bool opened = path == u"-"_s ? list.open(stdin, QIODevice::ReadOnly)
                                       : (list.setFileName(path), list.open(QIODevice::ReadOnly));
    const QByteArray bytes = opened ? list.readAll() : QByteArray();
    // error() also catches a read that fails after a successful open.
    if (!opened || list.error() != QFileDevice::NoError)
        return reader.refuse(option, Text::tr("无法读取 ") + path + u": "_s + list.errorString());
    // Empty pieces, from a trailing NUL or two NULs in a row, are skipped; each other piece is
    // turned into a name by nameFromBytes and treated exactly like a bare argument.
    for (const QByteArray& name : bytes.split('\0')) {
        if (!name.isEmpty())
            reader.positional.append(nameFromBytes(name));
    }
}

// What is searched: masks, sizes, dates, exclusions, protected folders, names from a list.
void readScope(ArgumentReader& reader, const CliOption& option, const QString& value)
{
    // Serves both the Matching and the Scope group, since apply sends both here; --similarity sits
    // among the matching options.
    SearchRequest& search = reader.request.search;
    switch (option.id) {
    case Id::Masks:
        search.masks = value;
        break;
    case Id::Similarity: {
        bool ok = false;
        const int percent = value.toInt(&ok);
        // The bounds are PictureLikeness::leastSimilarity through 100 inclusive, and a valid value
        // also turns on the picture comparison, so --similarity alone is enough.
        if (!ok || percent < PictureLikeness::leastSimilarity || percent > 100)
            return reader.refuse(option, Text::tr("需要 50 到 100 之间的整数: ") + value);
        search.criteria.similarity = percent;
        search.criteria.similarPictures = true;
        break;
    }
    case Id::MinSize:
        return readSize(reader, option, value, search.criteria.minSize, CriteriaField::MinSize);
    case Id::MaxSize:
        return readSize(reader, option, value, search.criteria.maxSize, CriteriaField::MaxSize);
    case Id::MinDate:
        return readDate(reader, option, value, search.criteria.minDate, CriteriaField::MinDate);
    case Id::MaxDate:
        return readDate(reader, option, value, search.criteria.maxDate, CriteriaField::MaxDate);
    case Id::ExcludeFolder:
        // Made absolute in the same way as the searched folders in finishRequest.
        search.skipFolders.append(absoluteFolder(value));
        break;
    case Id::ExcludeMask:
        search.skipMasks.append(value);
        break;
    case Id::Protect:
        // Protected folders go into the same list as searched ones, so they count among
        // request.folders in finishRequest's checks.
        reader.request.folders.append({absoluteFolder(value), CheckItem::Protected});
        break;
    case Id::Files0From:
        return readNameList(reader, option, value);
    default:
        break;
    }
}

// Output, the checksum cache and criteria, the hashing threads and the head-and-tail bound.
void readOutput(ArgumentReader& reader, const CliOption& option, const QString& value)
{
    CliRequest& request = reader.request;
    switch (option.id) {
    case Id::Criteria:
        return readCriteriaFile(reader, option, value);
    case Id::Help:
        reader.help = true;
        break;
    case Id::Version:
        reader.version = true;
        break;
    case Id::Format: {
        const auto& formats = CliRequest::formats();
        // An exact, case-sensitive match against the names listed by CliRequest::formats.
        const auto known =
            std::find_if(formats.begin(), formats.end(), [&](const auto& format) { return format.first == value; });
        if (known == formats.end())
            return reader.refuse(option, Text::tr("未知的输出格式: ") + value);
        request.format = known->second;
        break;
    }
    case Id::Output:
        request.output = value;
        break;
    case Id::Null:
        request.nullSeparated = true;
        break;
    case Id::Quiet:
        request.quiet = true;
        break;
    case Id::Summary:
        request.summary = true;
        break;
    case Id::SaveResults:
        request.saveResults = value;
        break;
    case Id::IgnoreList:
        request.ignoreList = value;
        break;
    case Id::CacheFile:
        request.cacheFile = value;
        break;
    case Id::CacheDb:
        // The text is parsed only to be checked; what is stored is the raw value as given.
        if (const auto connection = CacheDatabase::parse(value); !connection)
            return reader.refuse(option, connection.error());
        request.cacheDatabase = value;
        break;
    case Id::Threads: {
        bool ok = false;
        const int threads = value.toInt(&ok);
        if (!ok || threads < 1)
            return reader.refuse(option, Text::tr("需要一个正整数: ") + value);
        // More hashing threads than this only wait for the disk, and each costs memory.
        request.threads = std::min(threads, CliRequest::maxThreads);
        break;
    }
    case Id::HeadDecisionMin:
        // Read through cliSize, so a bare number means kilobytes and the result is capped the same
        // way as the sizes.
        if (const std::optional<int64_t> bytes = cliSize(value))
            request.headDecisionMinSize = *bytes;
        else
            reader.refuse(option, Text::tr("需要一个大小 (KB): ") + value);
        break;
    default:
        break;
    }
}

// What is done with the copies found, and whether to ask first.
void readAction(ArgumentReader& reader, const CliOption& option, const QString& value)
{
    using Kind = SetActionPlan::Kind;
    switch (option.id) {
    case Id::Delete:
        // The value must be exactly this word; any other text stops the parse.
        if (value != u"all-but-first"_s)
            return reader.refuse(option, Text::tr("只接受 all-but-first: ") + value);
        if (!reader.action)
            reader.action = Kind::Delete;
        reader.removal = true;
        break;
    case Id::Trash:
        // --trash wins over --delete in either order: "--delete all-but-first --trash" and
        // "--trash --delete all-but-first" both end as Trash.
        if (!reader.action || *reader.action == Kind::Delete)
            reader.action = Kind::Trash;
        reader.trash = true;
        reader.removal = true;
        break;
    case Id::MoveTo:
        reader.movesAndLinks += 1;
        reader.action = Kind::Move;
        reader.moveTo = absoluteFolder(value);
        break;
    case Id::Link:
        reader.movesAndLinks += 1;
        reader.action = Kind::Link;
        // An unknown link kind still leaves the action set to Link, but the refusal ends the parse
        // anyway.
        if (value == u"hard"_s)
            reader.link = LinkKind::Hard;
        else if (value == u"reflink"_s)
            reader.link = LinkKind::Reflink;
        else
            reader.refuse(option, Text::tr("需要 hard 或 reflink: ") + value);
        break;
    case Id::Keep:
        // Result carries either the parsed rules or the message that is shown.
        if (const Result<KeepRules> rules = KeepRules::parse(value))
            reader.keep = *rules;
        else
            reader.refuse(option, rules.error());
        break;
    case Id::IncludeSimilar:
        reader.includeSimilar = true;
        break;
    case Id::DryRun:
        reader.request.dryRun = true;
        break;
    case Id::Yes:
        reader.request.yes = true;
        break;
    default:
        break;
    }
}

// The modes that are no duplicate search.
void readMode(ArgumentReader& reader, const CliOption& option, const QString& value)
{
    CliRequest& request = reader.request;
    switch (option.id) {
    case Id::Checksum:
        // A falsy result from kindNamed means the name was not known.
        request.checksum = ChecksumTool::kindNamed(value);
        if (!request.checksum)
            reader.refuse(option, Text::tr("未知的校验类型: ") + value);
        break;
    case Id::Empty:
        reader.empty = true;
        break;
    case Id::Check:
        request.checkFile = value;
        break;
    case Id::LoadResults:
        request.loadResults = value;
        break;
    case Id::Catalogue:
        // --catalogue and --catalogue-sets share request.catalogue; the reader's flags record
        // which one was given, and finishRequest refuses both together.
        request.catalogue = value;
        reader.catalogue = true;
        break;
    case Id::CatalogueSets:
        request.catalogue = value;
        reader.catalogueSets = true;
        break;
    case Id::Host:
        // A name of only spaces is trimmed to nothing and refused.
        request.host = value.trimmed();
        if (request.host.isEmpty())
            reader.refuse(option, Text::tr("机器名不能为空"));
        break;
    case Id::Hosts:
        // Commas separate the names and empty pieces are skipped, so "--hosts a,,b" adds two
        // names.
        for (const QString& host : value.split(u',', Qt::SkipEmptyParts))
            request.hosts.append(host.trimmed());
        break;
    default:
        break;
    }
}

void apply(ArgumentReader& reader, const CliOption& option, const QString& value)
{
    // Switches are tried first; anything switchTarget does not know is read by group, which is how
    // --help and --version reach readOutput and --criteria, in the Cache group, reaches it too.
    bool on = false;
    if (bool* target = switchTarget(option.id, reader.request.search.criteria, on)) {
        *target = on;
        return;
    }
    switch (option.group) {
    case CliOption::Group::Matching:
    case CliOption::Group::Scope:
        return readScope(reader, option, value);
    case CliOption::Group::Cache:
    case CliOption::Group::Output:
        return readOutput(reader, option, value);
    case CliOption::Group::Acting:
        return readAction(reader, option, value);
    case CliOption::Group::Modes:
        return readMode(reader, option, value);
    }
}

// A long option by its name, or by the start of its name when no other starts so.
const CliOption* longOption(ArgumentReader& reader, const QString& name)
{
    // An exact name wins at once even when longer names share it as a start, and hidden options
    // are found only by their full name. "--min" starts both "--min-size" and "--min-date", so it
    // is refused as ambiguous and both are listed.
    QList<const CliOption*> starting;
    for (const CliOption& option : CliOption::all()) {
        if (option.name == name)
            return &option;
        if (option.name.startsWith(name) && !option.hidden)
            starting.append(&option);
    }
    if (starting.size() == 1)
        return starting.front();
    if (starting.isEmpty()) {
        reader.request.error = Text::tr("未知的选项: ") + name;
    } else {
        QStringList names;
        for (const CliOption* option : std::as_const(starting))
            names.append(option->name);
        reader.request.error =
            Text::tr("选项不明确: ") + name + Text::tr(" (可以是 ") + names.join(Text::tr("、")) + u')';
    }
    return nullptr;
}

// Letters are matched exactly and case-sensitively, with hidden options included.
const CliOption* shortOption(ArgumentReader& reader, QChar letter)
{
    for (const CliOption& option : CliOption::all()) {
        if (option.shortName == letter)
            return &option;
    }
    reader.request.error = Text::tr("未知的选项: -") + letter;
    return nullptr;
}

// The arguments as getopt_long reads them: "--name value" or "--name=value", a long name cut
// short while it stays clear, one-letter options together ("-q0") with a value in the same
// argument or the next ("-ofile", "-o file"), names among the options, and every argument after
// "--" a name.
void readArguments(ArgumentReader& reader, const QStringList& arguments)
{
    CliRequest& request = reader.request;
    // Consumes the next argument by advancing the loop's index, so the loop's own ++at steps past
    // it; the value is taken as it is even when it starts with "-".
    const auto valueAfter = [&](qsizetype& at, const CliOption& option) -> std::optional<QString> {
        if (at + 1 >= arguments.size()) {
            request.error = option.name + Text::tr(" 需要一个值");
            return std::nullopt;
        }
        return arguments[++at];
    };
    bool optionsEnded = false;
    for (qsizetype at = 0; at < arguments.size() && request.error.isEmpty(); ++at) {
        const QString& a = arguments[at];
        // A lone "-" is a name, not an option, and after "--" every argument is a name.
        if (optionsEnded || a == u"-"_s || !a.startsWith(u'-')) {
            reader.positional.append(a);
        } else if (a == u"--"_s) {
            optionsEnded = true;
        } else if (a.startsWith(u"--"_s)) {
            const qsizetype equals = a.indexOf(u'=');
            // With no "=" indexOf gives -1 and left(-1) returns the whole argument.
            const CliOption* option = longOption(reader, a.left(equals));
            if (!option)
                break;
            // "--quiet=1" is refused instead of quietly dropping the "1".
            if (equals >= 0 && !option->takesValue()) {
                request.error = option->name + Text::tr(" 不接受值");
                break;
            }
            // Switches get an empty value; "--output=" gives an empty value rather than taking the
            // next argument.
            const std::optional<QString> value = !option->takesValue() ? QString()
                                                 : equals >= 0         ? a.mid(equals + 1)
                                                                       : valueAfter(at, *option);
            if (value)
                apply(reader, *option, *value);
        } else {
            // Letters apply in order until one takes a value; that one gets the rest of the
            // argument or the next argument, and the cluster ends there, so "-q0" applies both
            // switches and "-qo file" gives "file" to -o.
            for (qsizetype letter = 1; letter < a.size() && request.error.isEmpty(); ++letter) {
                const CliOption* option = shortOption(reader, a[letter]);
                if (!option)
                    break;
                if (!option->takesValue()) {
                    apply(reader, *option, QString());
                    continue;
                }
                const std::optional<QString> value =
                    letter + 1 < a.size() ? std::optional(a.mid(letter + 1)) : valueAfter(at, *option);
                if (value)
                    apply(reader, *option, *value);
                break;
            }
        }
    }
}

// What only all the arguments together decide: the mode, what the names are, the action, and
// the usage errors of the whole line.
void finishRequest(ArgumentReader& reader)
{
    CliRequest& request = reader.request;
    // Keeps the first error, including one left by readArguments, so a reading error is never
    // replaced by a later usage complaint.
    const auto refuse = [&request](bool wrong, const QString& text) {
        if (wrong && request.error.isEmpty())
            request.error = text;
    };
    // One thing is done with the copies: removed (for good or to the Trash), moved or linked.
    refuse(reader.movesAndLinks > 1 || (reader.movesAndLinks == 1 && reader.removal),
           Text::tr("--delete/--trash、--move-to 和 --link 只能选一个"));
    // Without a search the names are files to sum; with one, folders to search.
    const bool sums = request.checksum || !request.checkFile.isEmpty();
    // Files to sum are kept exactly as given, while folders are made absolute and marked Checked.
    if (sums)
        request.checksumFiles = reader.positional;
    else
        for (const QString& folder : std::as_const(reader.positional))
            request.folders.append({absoluteFolder(folder), CheckItem::Checked});
    // --check does not need names of its own, only --checksum without it does.
    refuse(request.checksum && request.checkFile.isEmpty() && request.checksumFiles.isEmpty(),
           Text::tr("--checksum 需要至少一个文件"));
    refuse(reader.keep && !reader.action, Text::tr("--keep 只用于 --delete、--trash、--move-to 和 --link"));
    refuse(reader.includeSimilar && !reader.action,
           Text::tr("--include-similar 只用于 --delete、--trash 和 --move-to"));
    const bool load = !request.loadResults.isEmpty();
    refuse(load && !request.folders.isEmpty(), Text::tr("--load-results 载入的列表不与要搜索的文件夹一起使用"));
    refuse(reader.catalogue && reader.catalogueSets, Text::tr("--catalogue 和 --catalogue-sets 只能选一个"));
    refuse(reader.catalogueSets && !request.folders.isEmpty(),
           Text::tr("--catalogue-sets 列出目录中的重复文件，不与要搜索的文件夹一起使用"));
    refuse((reader.catalogue || reader.catalogueSets) && (reader.action || load || sums || reader.empty),
           Text::tr("--catalogue 和 --catalogue-sets 只发布或列出，不与其他模式或处理一起使用"));
    refuse(!request.host.isEmpty() && !reader.catalogue, Text::tr("--host 只用于 --catalogue"));
    refuse(!request.hosts.isEmpty() && !reader.catalogueSets, Text::tr("--hosts 只用于 --catalogue-sets"));
    // --help and --version need no names; with anything else something to search, sum, load or
    // list must be given.
    refuse(!reader.help && !reader.version && request.folders.isEmpty() && !sums && !load && !reader.catalogueSets,
           Text::tr("没有给出要搜索的文件夹或文件"));

    // A plan exists only when an action was chosen; the similarity is copied from the criteria
    // whether or not --similarity was given.
    if (reader.action) {
        SetActionPlan plan;
        plan.kind = *reader.action;
        plan.folder = reader.moveTo;
        plan.link = reader.link;
        plan.keep = reader.keep;
        plan.includeSimilar = reader.includeSimilar;
        plan.similarity = request.search.criteria.similarity;
        request.setAction = plan;
    }
    using Mode = CliRequest::Mode;
    // The first flag that holds picks the mode, so --help beats everything, and --checksum
    // together with --check runs Check, since both count as summing and are not refused together.
    request.mode = reader.help                    ? Mode::Help
                   : reader.version               ? Mode::Version
                   : !request.checkFile.isEmpty() ? Mode::Check
                   : load                         ? Mode::Load
                   : reader.catalogue             ? Mode::Catalogue
                   : reader.catalogueSets         ? Mode::CatalogueSets
                   : request.checksum             ? Mode::Checksum
                   : reader.empty                 ? Mode::Empty
                                                  : Mode::Search;
}

} // namespace

// The order here is the order of the names the list holds; it is built once, on first use.
const QList<std::pair<QString, CliRequest::Format>>& CliRequest::formats()
{
    static const QList<std::pair<QString, Format>> formats = {
        {u"fdupes"_s, Format::Fdupes}, {u"tsv"_s, Format::Tsv}, {u"json"_s, Format::Json}, {u"html"_s, Format::Html},
        {u"xml"_s, Format::Xml},       {u"csv"_s, Format::Csv}, {u"text"_s, Format::Text}};
    return formats;
}

CliRequest CliRequest::parse(const QStringList& arguments)
{
    CliRequest request;
    // Files may be named beside folders: each is searched alone.
    request.search.namedFiles = true;
    // finishRequest runs even after a reading error, so the mode is still set, but its refusals
    // leave that first error in place.
    ArgumentReader reader(request);
    readArguments(reader, arguments);
    finishRequest(reader);
    return request;
}
