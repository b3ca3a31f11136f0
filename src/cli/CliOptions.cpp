/*
 * Holds the command-line tool's option table and renders it three ways: the --help text, the roff
 * option list of the manual page, and the bash completion cases with the option word list. Each
 * group function builds its entries with flag or valued, then sets short names, choices or the
 * hidden mark on them. all joins the groups once, in group order, into one static list. listed
 * walks that list, skips hidden entries and writes a heading whenever the group changes, so usage
 * and manualOptions share one order; bashCompletion walks the same list.
 */
#include "cli/CliOptions.h"

#include "cli/CliRequest.h"
#include "common/Text.h"
#include "results/KeepRules.h"
#include "tools/ChecksumTool.h"

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Id = CliOption::Id;
using Group = CliOption::Group;
using Value = CliOption::Value;

// Where --help's texts start: the option column's width.
constexpr int helpColumn = 32;

// A switch without a value: no short name (a null QChar), Value::None, no value name and no
// choices. The brace list fills CliOption's members in declaration order, so it must follow any
// change to that order.
CliOption flag(Id id, Group group, const QString& name, const QString& help, const QString& manual)
{
    return {id, group, name, QChar(), Value::None, QString(), {}, help, manual};
}

// Like flag, but with the value kind and the placeholder that synopsis writes after the name.
// Choices start empty, and the caller fills them where the kind is Choice or Rules, since
// completion offers them.
CliOption valued(Id id, Group group, const QString& name, Value value, const QString& valueName, const QString& help,
                 const QString& manual)
{
    return {id, group, name, QChar(), value, valueName, {}, help, manual};
}

// Help texts go through Text::tr and may hold line breaks, which helpEntry indents to the help
// column. Manual texts are roff, where \fB…\fR is bold, \fI…\fR italic and \- a literal hyphen,
// with each backslash doubled in the C++ literal.
QList<CliOption> matchingOptions()
{
    // The order of this list is the order in which help, manual and completion show this group's
    // options.
    return {
        flag(Id::Name, Group::Matching, u"--name"_s, Text::tr("文件名也必须相同"),
             u"Files must also have the same name."_s),
        flag(Id::Type, Group::Matching, u"--type"_s, Text::tr("扩展名也必须相同"),
             u"Files must also have the same extension."_s),
        flag(Id::Date, Group::Matching, u"--date"_s, Text::tr("修改日期也必须相同"),
             u"Files must also have the same modification date."_s),
        flag(Id::Time, Group::Matching, u"--time"_s, Text::tr("修改时间也必须相同"),
             u"Files must also have the same modification time of day."_s),
        flag(Id::Md5, Group::Matching, u"--md5"_s, Text::tr("最后再比较 MD5"), u"Compare with MD5 as the last step."_s),
        flag(Id::NoSize, Group::Matching, u"--no-size"_s, Text::tr("不比较大小"), u"Do not compare sizes."_s),
        flag(Id::NoCrc, Group::Matching, u"--no-crc"_s, Text::tr("不比较 CRC"), u"Do not compare CRC-32 checksums."_s),
        flag(Id::SimilarPictures, Group::Matching, u"--similar-pictures"_s,
             Text::tr("图片按相似度成组 (缩放、重新压缩、转换格式的副本)，\n"
                      "其他文件照常比较"),
             u"Group pictures by how alike they look (resized, recompressed and converted copies); other files "
             u"are compared as usual. Each set's first picture is its largest; the \\fBsimilarity\\fR column "
             u"says how alike each row is to it (100: the same bytes)."_s),
        valued(Id::Similarity, Group::Matching, u"--similarity"_s, Value::Text, u"PERCENT"_s,
               Text::tr("相似图片的最低相似度，50 到 100，默认 90\n"
                        "(非常相似 95，相似 90，有些相似 80)；隐含 --similar-pictures"),
               u"The least likeness of similar pictures, 50 to 100 (default 90; very similar is 95, similar 90, "
               u"somewhat similar 80). Implies \\fB\\-\\-similar\\-pictures\\fR."_s),
    };
}

QList<CliOption> scopeOptions()
{
    // The unit explanation is written once and appended only to --min-size. --max-size refers back
    // to it, so the two entries must stay next to each other in the table.
    const QString sizeHelp = Text::tr("数字以 KB 计，或带单位 B、K、M、G、T\n(1024 进制)，例如 10M");
    const QString sizeManual = u"A number of kilobytes, or a number with a unit: \\fBB\\fR, \\fBK\\fR, \\fBM\\fR, "
                               u"\\fBG\\fR or \\fBT\\fR (powers of 1024), for example \\fB10M\\fR."_s;
    // --recursive restates the default. It is the only scope option with a short form, -r, which
    // is set after construction because flag leaves the short name null.
    CliOption recursive = flag(Id::Recursive, Group::Scope, u"--recursive"_s, Text::tr("也搜索子文件夹 (默认)"),
                               u"Search the folders inside the given ones too (the default)."_s);
    recursive.shortName = u'r';
    // Value::Folder and Value::File entries get path completion and Value::Text entries none. The
    // repeatable ones, --exclude-folder and --exclude-mask, say so only in their texts.
    return {
        valued(Id::Masks, Group::Scope, u"--masks"_s, Value::Text, u"TEXT"_s,
               Text::tr("文件类型，例如 \"*.jpg;*.png\""), u"File types, for example \\fB\"*.jpg;*.png\"\\fR."_s),
        valued(Id::MinSize, Group::Scope, u"--min-size"_s, Value::Text, u"SIZE"_s,
               Text::tr("最小的文件大小: ") + sizeHelp, u"The smallest file searched. "_s + sizeManual),
        valued(Id::MaxSize, Group::Scope, u"--max-size"_s, Value::Text, u"SIZE"_s, Text::tr("最大的文件大小，单位同上"),
               u"The largest file searched, in the same units."_s),
        valued(Id::MinDate, Group::Scope, u"--min-date"_s, Value::Text, u"YYYY-MM-DD"_s, Text::tr("最早的修改日期"),
               u"The earliest modification date searched."_s),
        valued(Id::MaxDate, Group::Scope, u"--max-date"_s, Value::Text, u"YYYY-MM-DD"_s,
               Text::tr("最晚的修改日期 (含这一整天)"),
               u"The latest modification date searched; it takes in its whole day."_s),
        recursive,
        flag(Id::NoSubfolders, Group::Scope, u"--no-subfolders"_s, Text::tr("只搜索给出的文件夹，不搜索其中的子文件夹"),
             u"Search the given folders only, not the folders inside them."_s),
        flag(Id::Zips, Group::Scope, u"--zips"_s, Text::tr("也在 ZIP 压缩包中查找"), u"Look inside ZIP archives."_s),
        flag(Id::Sfx, Group::Scope, u"--sfx"_s, Text::tr("也在自解压程序 (.exe) 中查找"),
             u"Look inside self-extracting archives (.exe)."_s),
        flag(Id::Hidden, Group::Scope, u"--hidden"_s, Text::tr("包括隐藏文件"), u"Include hidden files."_s),
        flag(Id::System, Group::Scope, u"--system"_s, Text::tr("包括系统文件"), u"Include system files."_s),
        flag(Id::HiddenFolders, Group::Scope, u"--hidden-folders"_s, Text::tr("也搜索隐藏的文件夹"),
             u"Search hidden folders too."_s),
        flag(Id::SystemFolders, Group::Scope, u"--system-folders"_s, Text::tr("也搜索系统文件夹"),
             u"Search system folders (kernel pseudo file systems) too."_s),
        valued(Id::ExcludeFolder, Group::Scope, u"--exclude-folder"_s, Value::Folder, u"FOLDER"_s,
               Text::tr("不搜索此文件夹 (可重复)"), u"Leave this folder out (may be repeated)."_s),
        valued(Id::ExcludeMask, Group::Scope, u"--exclude-mask"_s, Value::Text, u"MASK"_s,
               Text::tr("不搜索名称符合此掩码的文件 (可重复)"),
               u"Leave files whose names match MASK out (may be repeated)."_s),
        valued(Id::Protect, Group::Scope, u"--protect"_s, Value::Folder, u"FOLDER"_s,
               Text::tr("搜索此文件夹，但其中的文件受保护"), u"Search this folder, but never act on its files."_s),
        valued(Id::Files0From, Group::Scope, u"--files0-from"_s, Value::File, u"FILE"_s,
               Text::tr("也搜索 FILE 中的文件和文件夹，以 NUL 分隔 (- 为标准输入)，\n"
                        "例如 find … -print0 的输出"),
               u"Search the files and folders that FILE names, each ended by a NUL byte, as \\fBfind "
               u"\\-print0\\fR writes them; \\fB\\-\\fR reads standard input."_s),
    };
}

QList<CliOption> cacheOptions()
{
    // Built with empty help and manual texts because, once hidden, it is skipped by listed and
    // bashCompletion. It appears in no help, manual or completion, yet all() still carries it.
    CliOption headDecision = valued(Id::HeadDecisionMin, Group::Cache, u"--head-decision-min"_s, Value::Text, u"SIZE"_s,
                                    QString(), QString());
    // For measurements: the smallest file told apart by its head and tail first.
    headDecision.hidden = true;
    // --cache-file takes a path and gets file completion. --cache-db takes a connection as free
    // text, so completion offers nothing for it.
    return {
        valued(Id::CacheFile, Group::Cache, u"--cache-file"_s, Value::File, u"FILE"_s,
               Text::tr("启动时载入 CRC 缓存文件，结束时保存"),
               u"Load a checksum cache file at the start and save it at the end."_s),
        valued(Id::CacheDb, Group::Cache, u"--cache-db"_s, Value::Text, u"CONNECTION"_s,
               Text::tr("CRC 缓存数据库: sqlite:/path/cache.db 或\n"
                        "postgresql://user@host:port/dbname (密码来自 ~/.pgpass 或 PGPASSWORD)"),
               u"Keep the checksums in a database table: \\fBsqlite:\\fR\\fI/path/cache.db\\fR or "
               u"\\fBpostgresql://\\fR\\fIuser\\fR\\fB@\\fR\\fIhost\\fR\\fB:\\fR\\fIport\\fR\\fB/\\fR\\fIdbname\\fR "
               u"(the password comes from \\fI~/.pgpass\\fR or \\fBPGPASSWORD\\fR)."_s),
        valued(Id::Criteria, Group::Cache, u"--criteria"_s, Value::File, u"FILE"_s,
               Text::tr("载入搜索条件文件 (其中的文件夹与命令行上的一起搜索)"),
               u"Load a criteria file saved by the window; its folders are searched with the ones given."_s),
        valued(Id::IgnoreList, Group::Cache, u"--ignore-list"_s, Value::File, u"FILE"_s,
               Text::tr("不列出文件中记为“不是重复文件”的组 (窗口的忽略列表);\n"
                        "组中另有新文件时，记下的文件受保护"),
               u"Leave out the sets whose files FILE records as no duplicates (the window keeps its list in "
               u"\\fI$XDG_DATA_HOME/gemelloscan/ignore-list.json\\fR); in a set that also has other files the "
               u"recorded ones are protected. A recorded file whose content changed counts as new."_s),
        headDecision,
    };
}

QList<CliOption> outputOptions()
{
    // The format names come from CliRequest::formats(), in its order. They head the --format help,
    // joined by |, and become its completion choices, so a format added there appears in both
    // without editing this table.
    QStringList formats;
    for (const auto& format : CliRequest::formats())
        formats.append(format.first);
    CliOption format = valued(
        Id::Format, Group::Output, u"--format"_s, Value::Choice, u"FORMAT"_s,
        formats.join(u'|') + Text::tr("，默认 fdupes\n"
                                      "fdupes: 每组的完整路径，每行一个，组之间空一行\n"
                                      "(文件名中不是 UTF-8 的字节照原样写出)\n"
                                      "tsv/csv/json: 每个文件一行，含 protected (受保护)、archive 和 member\n"
                                      "(压缩包成员: 按压缩包目录中记录的 CRC 比较，未读取其数据)、\n"
                                      "device/inode/links (device 和 inode 相同的行是同一文件的硬链接);\n"
                                      "不是 UTF-8 的字节写成 \\xNN (json 中该行有 \"not_utf8\": true)\n"
                                      "html/xml/text: 与窗口中 \"导出列表\" 的网页、XML 和分隔的文本格式相同\n"
                                      "(默认的字段，按组号排序，每行以 CR LF 结束);\n"
                                      "tsv/csv 的第一行是列名，大小以字节计，日期为 ISO 8601;\n"
                                      "csv: 逗号分隔，含有逗号、引号或换行的值加上引号 (RFC 4180)"),
        u"\\fBfdupes\\fR (default), \\fBtsv\\fR, \\fBjson\\fR, \\fBhtml\\fR, \\fBxml\\fR, \\fBcsv\\fR or \\fBtext\\fR. "
        u"\\fBfdupes\\fR writes each set's paths, one a line, with an empty line after each set. "
        u"\\fBtsv\\fR and \\fBcsv\\fR start with a line of column keys and give sizes in bytes and dates in "
        u"ISO 8601, as \\fBjson\\fR does; a row's device, inode and links tell hard links apart from copies. "
        u"\\fBhtml\\fR, \\fBxml\\fR and \\fBtext\\fR are the window's export."_s);
    // Completion draws on this list. The manual text names the formats literally instead, so it
    // has to be kept in step by hand.
    format.choices = formats;
    CliOption output = valued(Id::Output, Group::Output, u"--output"_s, Value::File, u"FILE"_s,
                              Text::tr("写入文件而不是标准输出"), u"Write to FILE instead of standard output."_s);
    // The short names are -o here and -0, -q and -h below. As the usage text says, single-letter
    // options may be combined, as in -q0.
    output.shortName = u'o';
    CliOption null =
        flag(Id::Null, Group::Output, u"--null"_s, Text::tr("fdupes 格式: 每个路径和每组之后是 NUL 而不是换行"),
             u"fdupes format: a NUL after each path and after each set, not a newline."_s);
    null.shortName = u'0';
    CliOption quiet = flag(Id::Quiet, Group::Output, u"--quiet"_s, Text::tr("不显示进度"), u"Show no progress."_s);
    quiet.shortName = u'q';
    CliOption help = flag(Id::Help, Group::Output, u"--help"_s, Text::tr("显示此帮助"), u"Show the options."_s);
    help.shortName = u'h';
    // --help and --version belong to the output group, so they are listed under its heading.
    return {
        format,
        output,
        null,
        quiet,
        valued(Id::Threads, Group::Output, u"--threads"_s, Value::Text, u"N"_s,
               Text::tr("计算校验的线程数 (默认: 处理器核心数，最多 256)"),
               u"Threads that compute checksums (default: one per processor core, at most 256)."_s),
        flag(Id::Summary, Group::Output, u"--summary"_s, Text::tr("在标准错误上显示统计"),
             u"Write statistics to standard error."_s),
        valued(Id::SaveResults, Group::Output, u"--save-results"_s, Value::File, u"FILE"_s,
               Text::tr("另外把结果列表保存到 FILE (JSON)，以后可以用 --load-results 处理"),
               u"Also save the result list to FILE (JSON), with every fact the proof before a removal "
               u"checks, to list or act on later with \\fB\\-\\-load\\-results\\fR."_s),
        help,
        flag(Id::Version, Group::Output, u"--version"_s, Text::tr("显示版本"), u"Show the version."_s),
    };
}

QList<CliOption> actingOptions()
{
    // The variable is named remove because delete is a C++ keyword. Its value is a Choice with the
    // single word all-but-first, which is also the placeholder shown in help.
    CliOption remove = valued(Id::Delete, Group::Acting, u"--delete"_s, Value::Choice, u"all-but-first"_s,
                              Text::tr("永久删除其余的文件"),
                              u"Delete every file of a set but the one that stays (and the protected ones) for "
                              u"good. An archive member can only be deleted from its archive."_s);
    remove.choices = QStringList{u"all-but-first"_s};
    CliOption link = valued(Id::Link, Group::Acting, u"--link"_s, Value::Choice, u"hard|reflink"_s,
                            Text::tr("用硬链接或 reflink 副本替换其余的文件"),
                            u"Replace the other files by hard links to, or reflink copies of, the one that stays."_s);
    // Two choices, shown together as the placeholder hard|reflink, and completed one word at a
    // time.
    link.choices = QStringList{u"hard"_s, u"reflink"_s};
    CliOption keep =
        valued(Id::Keep, Group::Acting, u"--keep"_s, Value::Rules, u"RULES"_s,
               Text::tr("每组保留按规则排在最前面的文件 (以及所有受保护的文件)，\n"
                        "而不是第一个文件。RULES 是用逗号分隔的规则，依次比较，\n"
                        "例如 protected,oldest,shortest-path。规则 (每个都有相反的方向):\n") +
                   KeepRules::wordHelp(),
               u"Choose the file that stays by rules, compared in turn, for example "
               u"\\fBprotected,oldest,shortest\\-path\\fR. Each rule has its opposite: protected/unprotected, "
               u"folder:\\fIFOLDER\\fR/not\\-folder:\\fIFOLDER\\fR, oldest/newest, shortest\\-path/longest\\-path, "
               u"shallowest/deepest, name:\\fIMASK\\fR/not\\-name:\\fIMASK\\fR, disk\\-first/archive\\-first."_s);
    // The help is the translated lead-in followed by KeepRules::wordHelp(). The choices are
    // KeepRules::allWords(), and with Value::Rules completionCase hands them to the list helper
    // instead of the word helper.
    keep.choices = KeepRules::allWords();
    // --dry-run and --yes are plain flags. The extra paragraph that --help shows after --yes is
    // added by usage and is not stored in the table.
    return {
        remove,
        flag(Id::Trash, Group::Acting, u"--trash"_s, Text::tr("把其余的文件移到回收站"),
             u"Move the other files to the Trash; an archive member's archive goes there as it was."_s),
        valued(Id::MoveTo, Group::Acting, u"--move-to"_s, Value::Folder, u"FOLDER"_s,
               Text::tr("把其余的文件移到 FOLDER (不覆盖: 重名时加编号)"),
               u"Move the other files into FOLDER (never over a file: a name taken gets a number)."_s),
        link,
        keep,
        flag(Id::IncludeSimilar, Group::Acting, u"--include-similar"_s,
             Text::tr("也处理相似而不完全相同的图片 (保留的图片仍须与之相似)；\n"
                      "不给出时只处理内容完全相同的文件"),
             u"Act on similar pictures that are not the same bytes too, each only while the kept picture still "
             u"looks alike; without it only files with the same bytes are acted on, and the similar ones left are "
             u"counted."_s),
        flag(Id::DryRun, Group::Acting, u"--dry-run"_s, Text::tr("只显示将要做的事和每个文件需要的证明"),
             u"Show what would be done and the proof each file needs."_s),
        flag(Id::Yes, Group::Acting, u"--yes"_s, Text::tr("不提问；标准输入不是终端时必须给出"),
             u"Ask nothing; needed when standard input is no terminal."_s),
    };
}

QList<CliOption> modeOptions()
{
    CliOption checksum = valued(Id::Checksum, Group::Modes, u"--checksum"_s, Value::Choice, u"KIND"_s,
                                Text::tr("像 md5sum/sha256sum 一样写出给出的每个文件的校验 (可用 -c 验证)，\n"
                                         "KIND 是 md5、sha1、sha256 或 crc32"),
                                u"Write sums of the given files as md5sum and sha256sum write them; KIND is "
                                u"\\fBmd5\\fR, \\fBsha1\\fR, \\fBsha256\\fR or \\fBcrc32\\fR."_s);
    // Completion offers whatever kinds ChecksumTool::kindNames() returns, while the help text
    // names md5, sha1, sha256 and crc32 literally.
    checksum.choices = ChecksumTool::kindNames();
    // Every option of this group replaces the duplicate search, as its heading says. By their
    // texts, --host pairs with --catalogue and --hosts with --catalogue-sets.
    return {
        flag(Id::Empty, Group::Modes, u"--empty"_s,
             Text::tr("列出给出的文件夹中的空白文件 (大小为 0) 和空文件夹 (文件夹以 / 结尾)，\n"
                      "每行一个; --hidden、--hidden-folders、--system-folders、--exclude-folder 有效"),
             u"List the empty files and empty folders of the given folders (a folder ends in /) instead "
             u"of duplicates; \\fB\\-\\-hidden\\fR, \\fB\\-\\-hidden\\-folders\\fR, \\fB\\-\\-system\\-folders\\fR "
             u"and \\fB\\-\\-exclude\\-folder\\fR apply."_s),
        checksum,
        valued(Id::Check, Group::Modes, u"--check"_s, Value::File, u"SUMSFILE"_s,
               Text::tr("验证校验文件中的每一行 (类型由 --checksum 给出，否则按长度);\n"
                        "有不符或无法读取的文件时退出状态为 1"),
               u"Verify the files a sums file names (the kind by each value's length unless "
               u"\\fB\\-\\-checksum\\fR gives it)."_s),
        valued(Id::LoadResults, Group::Modes, u"--load-results"_s, Value::File, u"FILE"_s,
               Text::tr("不搜索: 载入保存的结果列表，按磁盘检查每一行 (文件已不存在的行离开列表)，\n"
                        "再像搜索的结果一样列出或处理"),
               u"Do not search: load a saved result list, check every row against the disk (a row whose file "
               u"is gone leaves the list), then list or act on it as on a search's sets; each file is "
               u"proven before an act as after a search."_s),
        valued(Id::Catalogue, Group::Modes, u"--catalogue"_s, Value::Text, u"CONNECTION"_s,
               Text::tr("不搜索: 把给出的文件夹中的每个文件 (大小、时间、CRC 和 128 位散列) 发布到\n"
                        "几台机器共用的 PostgreSQL 文件目录 (postgresql://user@host:port/dbname);\n"
                        "每个文件夹一个事务，目录中该机器在这些文件夹下不再有的文件被移除"),
               u"Do not search: publish every file of the given folders (size, times, CRC and 128-bit hash) "
               u"to a file catalogue in PostgreSQL that several machines share "
               u"(postgresql://user@host:port/dbname, the password from ~/.pgpass or PGPASSWORD), one "
               u"transaction for each folder; this machine's rows under those folders that the walk did not "
               u"see are removed. The checksum cache spares reading unchanged files."_s),
        valued(Id::Host, Group::Modes, u"--host"_s, Value::Text, u"NAME"_s,
               Text::tr("发布时用的机器名，默认为本机的主机名"),
               u"The machine name to publish under; the host name by default."_s),
        valued(Id::CatalogueSets, Group::Modes, u"--catalogue-sets"_s, Value::Text, u"CONNECTION"_s,
               Text::tr("不搜索: 列出文件目录中各机器之间的重复文件 (由数据库分组);\n"
                        "输出多一个 host 列，fdupes 格式写 host:path"),
               u"Do not search: list the duplicate files across the machines of a file catalogue, grouped "
               u"by the database; TSV, CSV and JSON get a \\fBhost\\fR column, the fdupes listing writes "
               u"host:path."_s),
        valued(Id::Hosts, Group::Modes, u"--hosts"_s, Value::Text, u"LIST"_s,
               Text::tr("与 --catalogue-sets 一起: 只看这些机器 (用逗号分隔)"),
               u"With \\fB\\-\\-catalogue\\-sets\\fR: only these machines (comma-separated)."_s),
    };
}

// Breaks the help text's lines at its column.
QString helpEntry(const CliOption& option)
{
    // Two blanks of indent, then the synopsis, for example "  -o, --output FILE" with 19
    // characters.
    const QString head = u"  "_s + option.synopsis();
    const QString indent(helpColumn, u' ');
    QString text = option.help;
    // Each line break of the help text is followed by helpColumn blanks, so continuation lines
    // start under the first line's text.
    text.replace(u'\n', u'\n' + indent);
    // The text needs two blanks after the head. A head of 31 or more characters moves the text to
    // the next line at the column, while "  --catalogue-sets CONNECTION" has 29, fits (29 + 2 =
    // 31), and is padded to 32.
    if (head.size() + 2 > helpColumn)
        return head + u'\n' + indent + text + u'\n';
    // leftJustified pads with blanks up to the column and does not cut a head that fits.
    return head.leftJustified(helpColumn) + text + u'\n';
}

// A word list as bash reads it inside $'...': one word a line.
QString bashWords(const QStringList& words)
{
    // The words become one argument such as $'hard\nreflink', where the \n is a backslash and an n
    // that bash turns into a newline inside $'...'.
    return u"$'"_s + words.join(u"\\n"_s) + u'\'';
}

QString completionCase(const CliOption& option)
{
    QString pattern = option.name;
    // The case pattern covers the short name too: --output gives -o|--output.
    if (!option.shortName.isNull())
        pattern = u'-' + option.shortName + u'|' + pattern;
    QString action;
    switch (option.value) {
    case Value::None:
        // A switch takes no value and gets no case at all, so the text is empty.
        return QString();
    case Value::Text:
        // Free text: the case only returns, with no helper call, so this code offers no
        // candidates.
        action = u"return"_s;
        break;
    case Value::Folder:
        action = u"_gemelloscan_cli_paths -d \"$cur\"; return"_s;
        break;
    case Value::File:
        action = u"_gemelloscan_cli_paths -f \"$cur\"; return"_s;
        break;
    case Value::Choice:
        // Choice hands its words to the word helper; Rules, used by --keep, hands the same kind of
        // word list to the list helper.
        action = u"_gemelloscan_cli_words "_s + bashWords(option.choices) + u" \"$cur\"; return"_s;
        break;
    case Value::Rules:
        action = u"_gemelloscan_cli_list "_s + bashWords(option.choices) + u" \"$cur\"; return"_s;
        break;
    }
    // For --output this yields eight blanks, -o|--output), a newline, twelve blanks, then
    // _gemelloscan_cli_paths -f "$cur"; return ;; and a newline.
    return u"        "_s + pattern + u")\n            "_s + action + u" ;;\n"_s;
}

// The listed options in their groups, each group after its heading.
QString listed(const std::function<QString(Group)>& heading, const std::function<QString(const CliOption&)>& entry)
{
    QString text;
    // Empty at first, so the first listed option always writes a heading. A heading is written on
    // every change of group, so each group is headed once only because all() keeps each group's
    // options together.
    std::optional<Group> group;
    for (const CliOption& option : CliOption::all()) {
        // Hidden options are skipped before the group test, so a group whose options were all
        // hidden would get no heading.
        if (option.hidden)
            continue;
        if (option.group != group) {
            group = option.group;
            text += heading(option.group);
        }
        text += entry(option);
    }
    return text;
}

QString roffOption(const QString& name)
{
    // Bold in roff, with each hyphen escaped: --no-size becomes \fB\-\-no\-size\fR.
    return u"\\fB"_s + QString(name).replace(u"-"_s, u"\\-"_s) + u"\\fR"_s;
}

} // namespace

QString CliOption::synopsis() const
{
    // For example "-o, --output FILE" with a short name; a flag without a value gives its name
    // alone, as in --name.
    QString text = shortName.isNull() ? name : u'-' + shortName + u", "_s + name;
    if (takesValue())
        text += u' ' + valueName;
    return text;
}

const QList<CliOption>& CliOption::all()
{
    // Built once, at the first call (a function-local static), so the Text::tr texts are
    // translated in the language active then, and later calls return that same list. The order is
    // matching, scope, cache, output, acting, modes.
    static const QList<CliOption> options =
        matchingOptions() + scopeOptions() + cacheOptions() + outputOptions() + actingOptions() + modeOptions();
    return options;
}

QString CliOption::groupHeading(Group group)
{
    switch (group) {
    case Group::Matching:
        return Text::tr("匹配 (默认: 大小和 CRC):");
    case Group::Scope:
        return Text::tr("范围 (给出的名称可以是文件夹或文件):");
    case Group::Cache:
        return Text::tr("校验缓存和搜索条件:");
    case Group::Output:
        return Text::tr("输出:");
    case Group::Acting:
        return Text::tr("处理重复文件 (每组保留第一个文件；组中有受保护的文件时，保留所有受保护的文件，\n"
                        "其余文件都被处理: 受保护的文件夹里放的是原件):");
    case Group::Modes:
        return Text::tr("其他模式 (不搜索重复文件):");
    }
    // Reached only for a value outside the enumerators, since the switch has a case for each one.
    return QString();
}

QString CliOption::groupManualHeading(Group group)
{
    // English headings for the manual's .SS lines, one for each group, with the same cases as
    // groupHeading.
    switch (group) {
    case Group::Matching:
        return u"Matching"_s;
    case Group::Scope:
        return u"Scope"_s;
    case Group::Cache:
        return u"Checksum cache and criteria"_s;
    case Group::Output:
        return u"Output"_s;
    case Group::Acting:
        return u"Acting on the duplicates"_s;
    case Group::Modes:
        return u"Other modes"_s;
    }
    return QString();
}

QString CliOption::usage()
{
    // The usage lines come first, then each group under its heading with a blank line before it,
    // then the exit-status paragraph.
    QString text = Text::tr("用法: gemelloscan-cli [选项] [--] 文件夹或文件...\n"
                            "      gemelloscan-cli --empty [选项] 文件夹...\n"
                            "      gemelloscan-cli --checksum md5|sha1|sha256|crc32 文件...\n"
                            "      gemelloscan-cli --check 校验文件\n"
                            "      gemelloscan-cli --catalogue 连接 [--host 名称] 文件夹...\n"
                            "      gemelloscan-cli --catalogue-sets 连接 [--hosts 列表] [选项]\n\n"
                            "在给出的文件夹和文件中查找重复文件，把重复文件组写到标准输出。\n"
                            "带值的选项可以写成 --选项 值 或 --选项=值；单字母选项可以合写 (-q0)。\n");
    text += listed([](Group group) { return u'\n' + groupHeading(group) + u'\n'; },
                   [](const CliOption& option) {
                       QString entry = helpEntry(option);
                       // Only --yes gets a second paragraph below its entry. It is appended here
                       // instead of being kept in the table, so it stays out of the manual.
                       if (option.id == Id::Yes)
                           entry +=
                               Text::tr("每个文件只在证明之后才处理: 它在搜索后未被修改，并且 (移动除外) 保留的副本\n"
                                        "未被修改且内容逐字节相同。\n");
                       return entry;
                   });
    return text + Text::tr("\n退出状态: 0 搜索完成 (并且每个文件都已处理)，1 搜索条件被拒绝 (或无法使用文件目录)，2 "
                           "用法错误、输出或\n"
                           "缓存文件无法写入，或者结果列表、忽略列表无法读取，3 被中断 (SIGINT)，\n"
                           "4 有文件被拒绝或无法处理。\n");
}

QString CliOption::manualOptions()
{
    // .SS starts a subsection for each group heading. .TP starts a tagged paragraph whose tag line
    // is the option and whose body is the manual text.
    return listed([](Group group) { return u".SS "_s + groupManualHeading(group) + u'\n'; },
                  [](const CliOption& option) {
                      QString entry = u".TP\n"_s;
                      if (!option.shortName.isNull())
                          entry += roffOption(u'-' + option.shortName) + u", "_s;
                      entry += roffOption(option.name);
                      // --delete gives \fB\-\-delete\fR \fIall\-but\-first\fR: the name in bold,
                      // the value in italics, and the hyphens escaped in both.
                      if (option.takesValue())
                          entry += u" \\fI"_s + QString(option.valueName).replace(u"-"_s, u"\\-"_s) + u"\\fR"_s;
                      return entry + u'\n' + option.manual + u'\n';
                  });
}

QString CliOption::bashCompletion(QString completionTemplate)
{
    // cases gathers one case for each visible option that takes a value. names lists every visible
    // option, short form before long, for the template's @OPTIONS@.
    QString cases;
    QStringList names;
    for (const CliOption& option : all()) {
        if (option.hidden)
            continue;
        cases += completionCase(option);
        if (!option.shortName.isNull())
            names.append(u'-' + option.shortName);
        names.append(option.name);
    }
    cases.chop(1); // the template's line ends the last case
    // Both placeholders are replaced wherever they occur, and the names are joined by single
    // blanks, as in -r --recursive.
    return completionTemplate.replace(u"@VALUE_CASES@"_s, cases).replace(u"@OPTIONS@"_s, names.join(u' '));
}
