<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Text</name>
    <message>
        <source>用法: gemelloscan [开关...] [文件夹 | 搜索条件文件.ini]

查找重复文件。

  /F        搜索命令行上给出的文件夹
  /S        启动后立即开始搜索
  /Q        不显示结果和摘要对话框
  /P        搜索完成后打印列表
  /C        搜索完成后关闭程序
  /D        调试日志
  /Mn       n KB 及以上的文件先计算首尾快速校验
  --version 显示版本并退出
  --help    显示此帮助并退出
</source>
        <translation>Usage: gemelloscan [switches...] [folder | criteria-file.ini]

Finds duplicate files.

  /F        Search the folders given on the command line
  /S        Start searching right after start-up
  /Q        Show no results or summary dialog
  /P        Print the list when the search is done
  /C        Close the program when the search is done
  /D        Debug log
  /Mn       Quick head-and-tail checksum first for files of n KB and more
  --version Show the version and exit
  --help    Show this help and exit
</translation>
    </message>
    <message>
        <source>未知异常</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>异常错误: </source>
        <translation>Unexpected error: </translation>
    </message>
    <message>
        <source>/M%1: %2 KB × 1024 超出 32 位范围，已忽略</source>
        <translation>/M%1: %2 KB × 1024 is beyond the 32-bit range; ignored</translation>
    </message>
    <message>
        <source>文件名也必须相同</source>
        <translation>Files must also have the same name</translation>
    </message>
    <message>
        <source>扩展名也必须相同</source>
        <translation>Files must also have the same extension</translation>
    </message>
    <message>
        <source>修改日期也必须相同</source>
        <translation>Files must also have the same modification date</translation>
    </message>
    <message>
        <source>修改时间也必须相同</source>
        <translation>Files must also have the same modification
time of day</translation>
    </message>
    <message>
        <source>最后再比较 MD5</source>
        <translation>Compare with MD5 as the last step</translation>
    </message>
    <message>
        <source>不比较大小</source>
        <translation>Do not compare sizes</translation>
    </message>
    <message>
        <source>不比较 CRC</source>
        <translation>Do not compare CRC-32 checksums</translation>
    </message>
    <message>
        <source>数字以 KB 计，或带单位 B、K、M、G、T
(1024 进制)，例如 10M</source>
        <translation>in KB, or with a unit
B, K, M, G or T (powers of 1024), e.g. 10M</translation>
    </message>
    <message>
        <source>也搜索子文件夹 (默认)</source>
        <translation>Search the folders inside the given ones too
(the default)</translation>
    </message>
    <message>
        <source>文件类型，例如 &quot;*.jpg;*.png&quot;</source>
        <translation>File types, for example &quot;*.jpg;*.png&quot;</translation>
    </message>
    <message>
        <source>最小的文件大小: </source>
        <translation>Smallest file size: </translation>
    </message>
    <message>
        <source>最大的文件大小，单位同上</source>
        <translation>The largest file searched, in the same units</translation>
    </message>
    <message>
        <source>最早的修改日期</source>
        <translation>The earliest modification date searched</translation>
    </message>
    <message>
        <source>最晚的修改日期 (含这一整天)</source>
        <translation>The latest modification date searched
(its whole day)</translation>
    </message>
    <message>
        <source>只搜索给出的文件夹，不搜索其中的子文件夹</source>
        <translation>Search the given folders only, not the folders
inside them</translation>
    </message>
    <message>
        <source>也在 ZIP 压缩包中查找</source>
        <translation>Look inside ZIP archives</translation>
    </message>
    <message>
        <source>也在自解压程序 (.exe) 中查找</source>
        <translation>Look inside self-extracting archives (.exe)</translation>
    </message>
    <message>
        <source>包括隐藏文件</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>包括系统文件</source>
        <translation>Include system files</translation>
    </message>
    <message>
        <source>也搜索隐藏的文件夹</source>
        <translation>Search hidden folders too</translation>
    </message>
    <message>
        <source>也搜索系统文件夹</source>
        <translation>Search system folders too</translation>
    </message>
    <message>
        <source>不搜索此文件夹 (可重复)</source>
        <translation>Leave this folder out (may be repeated)</translation>
    </message>
    <message>
        <source>不搜索名称符合此掩码的文件 (可重复)</source>
        <translation>Leave files whose names match MASK out
(may be repeated)</translation>
    </message>
    <message>
        <source>搜索此文件夹，但其中的文件受保护</source>
        <translation>Search this folder, but its files are protected</translation>
    </message>
    <message>
        <source>也搜索 FILE 中的文件和文件夹，以 NUL 分隔 (- 为标准输入)，
例如 find … -print0 的输出</source>
        <translation>Also search the files and folders FILE names,
each ended by a NUL (- reads standard input),
as find … -print0 writes them</translation>
    </message>
    <message>
        <source>启动时载入 CRC 缓存文件，结束时保存</source>
        <translation>Load a checksum cache file at the start and
save it at the end</translation>
    </message>
    <message>
        <source>CRC 缓存数据库: sqlite:/path/cache.db 或
postgresql://user@host:port/dbname (密码来自 ~/.pgpass 或 PGPASSWORD)</source>
        <translation>Keep the checksums in a database:
sqlite:/path/cache.db or
postgresql://user@host:port/dbname
(password from ~/.pgpass or PGPASSWORD)</translation>
    </message>
    <message>
        <source>载入搜索条件文件 (其中的文件夹与命令行上的一起搜索)</source>
        <translation>Load a search criteria file; its folders are
searched with the ones given</translation>
    </message>
    <message>
        <source>，默认 fdupes
fdupes: 每组的完整路径，每行一个，组之间空一行
(文件名中不是 UTF-8 的字节照原样写出)
tsv/csv/json: 每个文件一行，含 protected (受保护)、archive 和 member
(压缩包成员: 按压缩包目录中记录的 CRC 比较，未读取其数据)、
device/inode/links (device 和 inode 相同的行是同一文件的硬链接);
不是 UTF-8 的字节写成 \xNN (json 中该行有 &quot;not_utf8&quot;: true)
html/xml/text: 与窗口中 &quot;导出列表&quot; 的网页、XML 和分隔的文本格式相同
(默认的字段，按组号排序，每行以 CR LF 结束);
tsv/csv 的第一行是列名，大小以字节计，日期为 ISO 8601;
csv: 逗号分隔，含有逗号、引号或换行的值加上引号 (RFC 4180)</source>
        <translation>, default fdupes
fdupes: each set&apos;s full paths, one a line, with
an empty line after each set (bytes of a name
that are not UTF-8 are written as they are)
tsv/csv/json: a line for each file, with
protected, archive and member (an archive
member: compared by the CRC its archive records,
its data unread) and device/inode/links (rows
with the same device and inode are hard links
of one file); bytes that are not UTF-8 are
written as \xNN (in json the row has
&quot;not_utf8&quot;: true)
html/xml/text: the web page, XML and delimited
text of the window&apos;s &quot;Export List&quot; (the default
fields, by set number, lines ended by CR LF);
tsv/csv start with a line of column keys, give
sizes in bytes and dates in ISO 8601;
csv: comma-separated, a value holding a comma,
quote or newline is quoted (RFC 4180)</translation>
    </message>
    <message>
        <source>写入文件而不是标准输出</source>
        <translation>Write to FILE instead of standard output</translation>
    </message>
    <message>
        <source>fdupes 格式: 每个路径和每组之后是 NUL 而不是换行</source>
        <translation>fdupes format: a NUL after each path and after
each set, not a newline</translation>
    </message>
    <message>
        <source>不显示进度</source>
        <translation>Show no progress</translation>
    </message>
    <message>
        <source>显示此帮助</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>计算校验的线程数 (默认: 处理器核心数，最多 256)</source>
        <translation>Threads that compute checksums (default: one per
processor core, at most 256)</translation>
    </message>
    <message>
        <source>在标准错误上显示统计</source>
        <translation>Write statistics to standard error</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>Show the version</translation>
    </message>
    <message>
        <source>永久删除其余的文件</source>
        <translation>Delete the other files for good</translation>
    </message>
    <message>
        <source>用硬链接或 reflink 副本替换其余的文件</source>
        <translation>Replace the other files by hard links to, or
reflink copies of, the one that stays</translation>
    </message>
    <message>
        <source>每组保留按规则排在最前面的文件 (以及所有受保护的文件)，
而不是第一个文件。RULES 是用逗号分隔的规则，依次比较，
例如 protected,oldest,shortest-path。规则 (每个都有相反的方向):
</source>
        <translation>Keep the file of each set that comes first by
the rules (and every protected file) instead of
the first file. RULES: comma-separated rules,
compared in turn, for example
protected,oldest,shortest-path. The rules (each
has its opposite):
</translation>
    </message>
    <message>
        <source>把其余的文件移到回收站</source>
        <translation>Move the other files to the Trash</translation>
    </message>
    <message>
        <source>把其余的文件移到 FOLDER (不覆盖: 重名时加编号)</source>
        <translation>Move the other files into FOLDER (never over a
file: a name taken gets a number)</translation>
    </message>
    <message>
        <source>只显示将要做的事和每个文件需要的证明</source>
        <translation>Show what would be done and the proof each file
needs</translation>
    </message>
    <message>
        <source>不提问；标准输入不是终端时必须给出</source>
        <translation>Ask nothing; needed when standard input is no
terminal</translation>
    </message>
    <message>
        <source>像 md5sum/sha256sum 一样写出给出的每个文件的校验 (可用 -c 验证)，
KIND 是 md5、sha1、sha256 或 crc32</source>
        <translation>Write the checksum of each file given, as md5sum
and sha256sum write them (check with -c); KIND
is md5, sha1, sha256 or crc32</translation>
    </message>
    <message>
        <source>列出给出的文件夹中的空白文件 (大小为 0) 和空文件夹 (文件夹以 / 结尾)，
每行一个; --hidden、--hidden-folders、--system-folders、--exclude-folder 有效</source>
        <translation>List the empty files (size 0) and empty folders
(a folder ends in /) of the given folders, one a
line; --hidden, --hidden-folders,
--system-folders and --exclude-folder apply</translation>
    </message>
    <message>
        <source>验证校验文件中的每一行 (类型由 --checksum 给出，否则按长度);
有不符或无法读取的文件时退出状态为 1</source>
        <translation>Verify each line of a sums file (the kind given
by --checksum, or else by the length); the exit
status is 1 when a file differs or is unreadable</translation>
    </message>
    <message>
        <source>匹配 (默认: 大小和 CRC):</source>
        <translation>Matching (default: size and CRC):</translation>
    </message>
    <message>
        <source>范围 (给出的名称可以是文件夹或文件):</source>
        <translation>Scope (the names given may be folders or files):</translation>
    </message>
    <message>
        <source>校验缓存和搜索条件:</source>
        <translation>Checksum cache and search criteria:</translation>
    </message>
    <message>
        <source>输出:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>处理重复文件 (每组保留第一个文件；组中有受保护的文件时，保留所有受保护的文件，
其余文件都被处理: 受保护的文件夹里放的是原件):</source>
        <translation>Acting on the duplicates (each set keeps its first file; a set with protected
files keeps all of them and the others are acted on: protected folders hold
the originals):</translation>
    </message>
    <message>
        <source>其他模式 (不搜索重复文件):</source>
        <translation>Other modes (no duplicate search):</translation>
    </message>
    <message>
        <source>每个文件只在证明之后才处理: 它在搜索后未被修改，并且 (移动除外) 保留的副本
未被修改且内容逐字节相同。
</source>
        <translation>A file is acted on only after proof: it has not changed since the search and
(except for a move) the copy kept is unchanged and identical byte for byte.
</translation>
    </message>
    <message>
        <source>需要一个大小 (KB，或带单位 B、K、M、G、T): </source>
        <translation>needs a size (KB, or with a unit B, K, M, G, T): </translation>
    </message>
    <message>
        <source>日期应为 YYYY-MM-DD: </source>
        <translation>the date should be YYYY-MM-DD: </translation>
    </message>
    <message>
        <source>搜索条件文件不存在: </source>
        <translation>the search criteria file does not exist: </translation>
    </message>
    <message>
        <source>无法读取 </source>
        <translation>cannot read </translation>
    </message>
    <message>
        <source>未知的输出格式: </source>
        <translation>unknown output format: </translation>
    </message>
    <message>
        <source>需要一个正整数: </source>
        <translation>needs a positive whole number: </translation>
    </message>
    <message>
        <source>需要一个大小 (KB): </source>
        <translation>needs a size (KB): </translation>
    </message>
    <message>
        <source>只接受 all-but-first: </source>
        <translation>takes only all-but-first: </translation>
    </message>
    <message>
        <source>需要 hard 或 reflink: </source>
        <translation>needs hard or reflink: </translation>
    </message>
    <message>
        <source>未知的校验类型: </source>
        <translation>unknown checksum kind: </translation>
    </message>
    <message>
        <source>未知的选项: </source>
        <translation>unknown option: </translation>
    </message>
    <message>
        <source>选项不明确: </source>
        <translation>ambiguous option: </translation>
    </message>
    <message>
        <source> (可以是 </source>
        <translation> (could be </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>未知的选项: -</source>
        <translation>unknown option: -</translation>
    </message>
    <message>
        <source> 需要一个值</source>
        <translation> needs a value</translation>
    </message>
    <message>
        <source> 不接受值</source>
        <translation> takes no value</translation>
    </message>
    <message>
        <source>--delete/--trash、--move-to 和 --link 只能选一个</source>
        <translation>only one of --delete/--trash, --move-to and --link may be given</translation>
    </message>
    <message>
        <source>--checksum 需要至少一个文件</source>
        <translation>--checksum needs at least one file</translation>
    </message>
    <message>
        <source>--keep 只用于 --delete、--trash、--move-to 和 --link</source>
        <translation>--keep works only with --delete, --trash, --move-to and --link</translation>
    </message>
    <message>
        <source>没有给出要搜索的文件夹或文件</source>
        <translation>no folder or file to search was given</translation>
    </message>
    <message>
        <source><byte value="xd"/>正在搜索文件夹: %1  文件: %2   </source>
        <translation><byte value="xd"/>Searching folders: %1  files: %2   </translation>
    </message>
    <message>
        <source><byte value="xd"/>正在计算校验: %1 / %2 MB   </source>
        <translation><byte value="xd"/>Computing checksums: %1 / %2 MB   </translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>不是文件夹: </source>
        <translation>Not a folder: </translation>
    </message>
    <message>
        <source>没有找到正确格式的校验行</source>
        <translation>no properly formatted checksum lines found</translation>
    </message>
    <message numerus="yes">
        <source>将处理 %n 个文件 (--dry-run: 什么也没有做)</source>
        <translation>
            <numerusform>%n file would be handled (--dry-run: nothing was done)</numerusform>
            <numerusform>%n files would be handled (--dry-run: nothing was done)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将处理 %n 个文件。继续吗? [y/N] </source>
        <translation>
            <numerusform>%n file will be handled. Go on? [y/N] </numerusform>
            <numerusform>%n files will be handled. Go on? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>什么也没有做。
</source>
        <translation>Nothing was done.
</translation>
    </message>
    <message numerus="yes">
        <source>已处理 %n 个文件，拒绝 %1 个，失败 %2 个，释放 %3</source>
        <translation>
            <numerusform>%n file handled, %1 refused, %2 failed, %3 freed</numerusform>
            <numerusform>%n files handled, %1 refused, %2 failed, %3 freed</numerusform>
        </translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>标准输入不是终端: 删除、移动或链接文件需要 --yes (或先用 --dry-run)</source>
        <translation>standard input is no terminal: deleting, moving or linking files needs --yes (or try --dry-run first)</translation>
    </message>
    <message>
        <source>数据库出错！</source>
        <translation>Database error!</translation>
    </message>
    <message>
        <source>无法连接到数据库！</source>
        <translation>Cannot connect to the database!</translation>
    </message>
    <message>
        <source>用 --help 查看用法。
</source>
        <translation>Try --help for usage.
</translation>
    </message>
    <message>
        <source>文件类型 &quot;</source>
        <translation>File type &quot;</translation>
    </message>
    <message>
        <source>&quot; 无效: 缺少 &quot;]&quot;</source>
        <translation>&quot; is invalid: missing &quot;]&quot;</translation>
    </message>
    <message>
        <source> 字节</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source> 毫秒</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>ZIP 扫描</source>
        <translation>ZIP scan</translation>
    </message>
    <message>
        <source>ZIP 错误</source>
        <translation>ZIP error</translation>
    </message>
    <message>
        <source>原因: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>数据错误</source>
        <translation>Data error</translation>
    </message>
    <message>
        <source>原因: 无效的日期</source>
        <translation>Reason: invalid date</translation>
    </message>
    <message>
        <source>无法创建表 CRCcache: </source>
        <translation>Cannot create the table CRCcache: </translation>
    </message>
    <message>
        <source>表 CRCcache 缺少列: </source>
        <translation>The table CRCcache lacks columns: </translation>
    </message>
    <message>
        <source>连接字串中不能包含密码: 请使用 ~/.pgpass 或 PGPASSWORD</source>
        <translation>The connection string may not hold a password: use ~/.pgpass or PGPASSWORD</translation>
    </message>
    <message>
        <source>不是有效的数据库连接字串: </source>
        <translation>Not a valid database connection string: </translation>
    </message>
    <message>
        <source><byte value="xd"/>
(例如 sqlite:/home/user/cache.db 或 postgresql://user@host:5432/dbname)</source>
        <translation><byte value="xd"/>
(for example sqlite:/home/user/cache.db or postgresql://user@host:5432/dbname)</translation>
    </message>
    <message>
        <source>没有可用的数据库驱动</source>
        <translation>No database driver available</translation>
    </message>
    <message>
        <source>文件 CRC</source>
        <translation>File CRC</translation>
    </message>
    <message>
        <source>CRC 错误</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件在扫描后被修改</source>
        <translation>The file changed after the scan</translation>
    </message>
    <message>
        <source>文件在读取时被修改</source>
        <translation>The file changed while being read</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source> 不可用</source>
        <translation> is not available</translation>
    </message>
    <message>
        <source>CRC 缓存文件已损坏，已将其丢弃</source>
        <translation>The CRC cache file was damaged and has been discarded</translation>
    </message>
    <message>
        <source>不是 CRC 缓存文件</source>
        <translation>Not a CRC cache file</translation>
    </message>
    <message>
        <source>不是 CRC 缓存文件，没有覆盖它</source>
        <translation>Not a CRC cache file; it was not overwritten</translation>
    </message>
    <message>
        <source>MD5 错误</source>
        <translation>MD5 error</translation>
    </message>
    <message>
        <source>CRC 缓存</source>
        <translation>CRC cache</translation>
    </message>
    <message>
        <source>Fsiz 错误</source>
        <translation>Fsiz error</translation>
    </message>
    <message>
        <source>路径不存在: </source>
        <translation>The path does not exist: </translation>
    </message>
    <message>
        <source>ZIP/SFX 读取错误！</source>
        <translation>ZIP/SFX read error!</translation>
    </message>
    <message>
        <source>跳过文件夹</source>
        <translation>Folder skipped</translation>
    </message>
    <message>
        <source>文件夹扫描</source>
        <translation>Folder scan</translation>
    </message>
    <message>
        <source>写入文件时发生错误</source>
        <translation>Error writing file </translation>
    </message>
    <message>
        <source>最小文件大小 (Fminsize)</source>
        <translation>Minimum file size (Fminsize)</translation>
    </message>
    <message>
        <source>最大文件大小 (Fmaxsize)</source>
        <translation>Maximum file size (Fmaxsize)</translation>
    </message>
    <message>
        <source>最早日期 (Fmindat)</source>
        <translation>Earliest date (Fmindat)</translation>
    </message>
    <message>
        <source>最晚日期 (Fmaxdat)</source>
        <translation>Latest date (Fmaxdat)</translation>
    </message>
    <message>
        <source> 无法识别，不作限制: </source>
        <translation> not understood, no limit set: </translation>
    </message>
    <message>
        <source>不是文件或文件夹: </source>
        <translation>Not a file or folder: </translation>
    </message>
    <message>
        <source>没有选择要搜索的文件夹！</source>
        <translation>No folder selected to search!</translation>
    </message>
    <message>
        <source>最小的文件大小大于最大的文件大小！</source>
        <translation>The minimum file size is larger than the maximum file size!</translation>
    </message>
    <message>
        <source>此程序能处理的最大文件大小是 100 Gb</source>
        <translation>The largest file size this program can handle is 100 GB</translation>
    </message>
    <message>
        <source>开始日期大于结束日期！</source>
        <translation>The start date is later than the end date!</translation>
    </message>
    <message>
        <source>没有项目已选定用于文件搜索！</source>
        <translation>No items are selected for the file search!</translation>
    </message>
    <message>
        <source>文件大小是列出真实重复必需的。你真的要继续吗？</source>
        <translation>The file size is needed to list true duplicates. Do you really want to go on?</translation>
    </message>
    <message>
        <source>禁用 CRC/MD5 计算后比较条件是相当模糊的。<byte value="xd"/>
你确定要继续吗？</source>
        <translation>Without CRC/MD5 checksums the comparison is rather vague.<byte value="xd"/>
Are you sure you want to go on?</translation>
    </message>
    <message>
        <source>当搜索存档文件时无法使用 MD5 校验。<byte value="xd"/>
这次搜索操作中被禁用！</source>
        <translation>MD5 checksums cannot be used when searching archives.<byte value="xd"/>
They are turned off for this search!</translation>
    </message>
    <message>
        <source>验证已知校验:</source>
        <translation>Verify a known checksum:</translation>
    </message>
    <message>
        <source>计算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>计算或验证文件的校验</source>
        <translation>Calculate or Verify a File Checksum</translation>
    </message>
    <message>
        <source>双击清除已知校验并重新查找校验列表</source>
        <translation>Double-click to clear the known checksum and look for a checksum list again</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Select a file</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>从剪贴板粘贴</source>
        <translation>Paste from the clipboard</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to the clipboard</translation>
    </message>
    <message>
        <source>选择要校验的文件</source>
        <translation>Select the File to Check</translation>
    </message>
    <message>
        <source>程序文件 (*.exe 和更多) (*.exe *.dll *.ocx *.com)</source>
        <translation>Program files (*.exe and more) (*.exe *.dll *.ocx *.com)</translation>
    </message>
    <message>
        <source>存档文件 (*.zip 和更多) (*.zip *.arc *.arj *.rar *.gz *.lhz *.cab)</source>
        <translation>Archives (*.zip and more) (*.zip *.arc *.arj *.rar *.gz *.lhz *.cab)</translation>
    </message>
    <message>
        <source>CD 映像文件 (*.iso)</source>
        <translation>CD images (*.iso)</translation>
    </message>
    <message>
        <source>更新文件 (*.rpm)</source>
        <translation>Update files (*.rpm)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>要校验的文件名:</source>
        <translation>File to check:</translation>
    </message>
    <message>
        <source>计算出的校验:</source>
        <translation>Calculated checksum:</translation>
    </message>
    <message>
        <source>校验类型</source>
        <translation>Checksum type</translation>
    </message>
    <message>
        <source>MD5 校验，非常可靠和常用的 (128 位)</source>
        <translation>MD5 checksum, very reliable and common (128 bits)</translation>
    </message>
    <message>
        <source>SHA-1 校验，更加安全 (160 位)</source>
        <translation>SHA-1 checksum, more secure (160 bits)</translation>
    </message>
    <message>
        <source>CRC32 校验，像在 ZIP 文件中使用 (32 位)</source>
        <translation>CRC32 checksum, as used in ZIP files (32 bits)</translation>
    </message>
    <message>
        <source>SHA-256 校验，常用于验证下载的文件 (256 位)</source>
        <translation>SHA-256 checksum, common for verifying downloads (256 bits)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>没有指定文件名！</source>
        <translation>No file name given!</translation>
    </message>
    <message>
        <source>文件不存在！</source>
        <translation>The file does not exist!</translation>
    </message>
    <message>
        <source>校验值不是十六进制格式！</source>
        <translation>The checksum is not in hexadecimal!</translation>
    </message>
    <message>
        <source>校验值长度无效！</source>
        <translation>The checksum has an invalid length!</translation>
    </message>
    <message>
        <source> 错误</source>
        <translation> error</translation>
    </message>
    <message>
        <source> 错误)</source>
        <translation> error)</translation>
    </message>
    <message>
        <source>校验值正确！</source>
        <translation>The checksum is correct!</translation>
    </message>
    <message>
        <source>用于校验计算的时间: </source>
        <translation>Time taken to calculate the checksum: </translation>
    </message>
    <message>
        <source>校验值不正确！</source>
        <translation>The checksum is not correct!</translation>
    </message>
    <message>
        <source>无法创建文件夹 </source>
        <translation>Cannot create the folder </translation>
    </message>
    <message>
        <source>搜索重复文件...</source>
        <translation>Search for Duplicate Files...</translation>
    </message>
    <message>
        <source>无法删除文件 </source>
        <translation>Cannot delete the file </translation>
    </message>
    <message>
        <source>查找空白文件</source>
        <translation>Find empty files</translation>
    </message>
    <message>
        <source>查找空文件夹</source>
        <translation>Find empty folders</translation>
    </message>
    <message>
        <source>跳过已定义排除的文件夹</source>
        <translation>Skip the excluded folders</translation>
    </message>
    <message>
        <source>搜索空白文件/文件夹</source>
        <translation>Find Empty Files and Folders</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;exclude&quot;&gt;&amp;gt;&amp;gt; 排除的文件夹...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;exclude&quot;&gt;&amp;gt;&amp;gt; Excluded folders...&lt;/a&gt;</translation>
    </message>
    <message>
        <source>编辑搜索时排除的文件夹</source>
        <translation>Edit the folders the search excludes</translation>
    </message>
    <message>
        <source>搜索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>开始搜索的文件夹(&amp;F):</source>
        <translation>Search in &amp;folder:</translation>
    </message>
    <message>
        <source>选择文件夹或取消</source>
        <translation>Select a folder or cancel</translation>
    </message>
    <message>
        <source>此文件夹不存在！<byte value="xd"/>

</source>
        <translation>This folder does not exist!<byte value="xd"/>

</translation>
    </message>
    <message>
        <source>至少选择一个搜索操作！</source>
        <translation>Choose at least one thing to find!</translation>
    </message>
    <message>
        <source>你要在何处以及如何搜索？</source>
        <translation>Where and how do you want to search?</translation>
    </message>
    <message>
        <source>你想搜索指定的文件类型吗？</source>
        <translation>Do you want to search for certain file types?</translation>
    </message>
    <message>
        <source>你想搜索指定的文件大小吗？</source>
        <translation>Do you want to search for certain file sizes?</translation>
    </message>
    <message>
        <source>你要基于文件日期来限制搜索吗？</source>
        <translation>Do you want to limit the search by file date?</translation>
    </message>
    <message>
        <source>准备开始 ... 只要按下一步！</source>
        <translation>Ready to start: just press Search for Duplicates!</translation>
    </message>
    <message>
        <source>搜索子文件夹</source>
        <translation>Search subfolders</translation>
    </message>
    <message>
        <source>搜索 ZIP 存档文件</source>
        <translation>Search ZIP archives</translation>
    </message>
    <message>
        <source>&lt;  上一步(&amp;B)   </source>
        <translation>&lt;  &amp;Back   </translation>
    </message>
    <message>
        <source>  下一步(&amp;N)  &gt;</source>
        <translation>  &amp;Next  &gt;</translation>
    </message>
    <message>
        <source>搜索向导</source>
        <translation>Search Wizard</translation>
    </message>
    <message>
        <source>要搜索重复文件的文件夹(&amp;F):</source>
        <translation>&amp;Folder to search for duplicate files:</translation>
    </message>
    <message>
        <source>你希望如何搜索？</source>
        <translation>How do you want to search?</translation>
    </message>
    <message>
        <source>选择一个文件夹。搜索子文件夹时，其中所有的文件夹都会被搜索；搜索 ZIP 存档文件时，也比较存档文件中的文件。搜索条件页上的其它文件夹这次不会被搜索 (受保护的文件夹除外)。</source>
        <translation>Choose a folder. With subfolders, every folder inside it is searched too; with ZIP archives, the files inside archives are compared as well. Other folders listed on the Search Criteria tab are not searched this time (except protected folders).</translation>
    </message>
    <message>
        <source>快速选定常用文件格式</source>
        <translation>Quick pick of common file types</translation>
    </message>
    <message>
        <source>文件类型(&amp;T):</source>
        <translation>File &amp;types:</translation>
    </message>
    <message>
        <source>留空则搜索所有文件。多个类型用分号隔开，例如 *.jpg;*.png；按 ... 从常用的文件组中选择。</source>
        <translation>Leave empty to search all files. Separate several types with semicolons, for example *.jpg;*.png; press ... to choose from common file groups.</translation>
    </message>
    <message>
        <source>指定要搜索的文件大小:</source>
        <translation>File size to search for:</translation>
    </message>
    <message>
        <source>指定要搜索的文件日期:</source>
        <translation>File date to search for:</translation>
    </message>
    <message>
        <source>所有的答案都已记下。按下面的按钮，搜索条件页将按你的答案设置，然后开始搜索重复文件。</source>
        <translation>That&apos;s all. Press the button below to fill in the Search Criteria tab from your answers and start searching for duplicate files.</translation>
    </message>
    <message>
        <source>&gt;&gt; 更多的搜索选项...</source>
        <translation>&gt;&gt; More search options...</translation>
    </message>
    <message>
        <source>&gt;&gt; 排除的文件夹...</source>
        <translation>&gt;&gt; Excluded folders...</translation>
    </message>
    <message>
        <source>开始搜索重复文件</source>
        <translation>Search for Duplicates</translation>
    </message>
    <message>
        <source>选择要搜索的文件夹</source>
        <translation>Choose the Folder to Search</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>执行自动检查新版本</source>
        <translation>Check for a new version automatically</translation>
    </message>
    <message>
        <source>每天</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>每周</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>每月(&amp;M)</source>
        <translation>&amp;Monthly</translation>
    </message>
    <message>
        <source>从不(&amp;N)</source>
        <translation>&amp;Never</translation>
    </message>
    <message>
        <source>代理服务器 (主机地址:端口)</source>
        <translation>Proxy server (host:port)</translation>
    </message>
    <message>
        <source>立即检查(&amp;C)</source>
        <translation>&amp;Check Now</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>任何大小</source>
        <translation>Any size</translation>
    </message>
    <message>
        <source>很小的文件 (0-10 kb)</source>
        <translation>Very small files (0-10 KB)</translation>
    </message>
    <message>
        <source>小文件 (10-100 kb)</source>
        <translation>Small files (10-100 KB)</translation>
    </message>
    <message>
        <source>中等大小文件 (100 kb - 1 Mb)</source>
        <translation>Medium-sized files (100 KB-1 MB)</translation>
    </message>
    <message>
        <source>较大文件 (1 - 10 Mb)</source>
        <translation>Large files (1-10 MB)</translation>
    </message>
    <message>
        <source>大文件 (10 Mb - 100 Mb)</source>
        <translation>Very large files (10-100 MB)</translation>
    </message>
    <message>
        <source>巨大的文件 (&gt; 100 Mb)</source>
        <translation>Huge files (&gt; 100 MB)</translation>
    </message>
    <message>
        <source>任何日期</source>
        <translation>Any date</translation>
    </message>
    <message>
        <source>最近 7 天内修改过的</source>
        <translation>Modified in the last 7 days</translation>
    </message>
    <message>
        <source>在过去 30 天内修改过的</source>
        <translation>Modified in the last 30 days</translation>
    </message>
    <message>
        <source>在过去 12 个月内修改过的</source>
        <translation>Modified in the last 12 months</translation>
    </message>
    <message>
        <source>有点旧的文件 (1-5 年)</source>
        <translation>Somewhat old files (1-5 years)</translation>
    </message>
    <message>
        <source>旧文件 (5-10 年)</source>
        <translation>Old files (5-10 years)</translation>
    </message>
    <message>
        <source>很旧的文件 (&gt; 10 年)</source>
        <translation>Very old files (&gt; 10 years)</translation>
    </message>
    <message>
        <source>重复文件</source>
        <comment>log label</comment>
        <translation>Duplicate file</translation>
    </message>
    <message numerus="yes">
        <source>无法监视 %n 个文件夹的删除 (inotify 的监视数已用完?): </source>
        <translation>
            <numerusform>Cannot watch %n folder for deletions (out of inotify watches?): </numerusform>
            <numerusform>Cannot watch %n folders for deletions (out of inotify watches?): </numerusform>
        </translation>
    </message>
    <message>
        <source>文件夹已被另外程序删除</source>
        <translation>Folder deleted by another program</translation>
    </message>
    <message>
        <source>文件已被另外程序删除</source>
        <translation>File deleted by another program</translation>
    </message>
    <message>
        <source>组号</source>
        <translation>Set number</translation>
    </message>
    <message>
        <source>快捷方式 (完整路径和文件名)</source>
        <translation>Full path (folder and file name)</translation>
    </message>
    <message>
        <source>文件路径 (或位置)</source>
        <translation>File path (or location)</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件类型(&amp;T) (扩展名)</source>
        <translation>File &amp;type (extension)</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>压缩后大小 (或在磁盘上的大小)</source>
        <translation>Size on disk (or compressed size)</translation>
    </message>
    <message>
        <source>修改日期和时间(&amp;D)</source>
        <translation>Modification &amp;date and time</translation>
    </message>
    <message>
        <source>文件校验</source>
        <translation>File checksum</translation>
    </message>
    <message>
        <source>文件属性</source>
        <translation>File attributes</translation>
    </message>
    <message>
        <source>此文件只读。你真的要移动它吗？</source>
        <translation>This file is read-only. Do you really want to move it?</translation>
    </message>
    <message>
        <source>此文件只读。你真的要删除它吗？</source>
        <translation>This file is read-only. Do you really want to delete it?</translation>
    </message>
    <message>
        <source>无法移动文件 </source>
        <translation>Cannot move the file </translation>
    </message>
    <message>
        <source>   原因: </source>
        <translation>   Reason: </translation>
    </message>
    <message>
        <source>无法移动文件到回收站: </source>
        <translation>Cannot move the file to the Trash: </translation>
    </message>
    <message>
        <source>你要终止删除操作吗？</source>
        <translation>Do you want to stop deleting?</translation>
    </message>
    <message>
        <source>存档文件在证明时被修改</source>
        <translation>The archive changed while it was being checked</translation>
    </message>
    <message>
        <source>请等待当前命令结束</source>
        <translation>Please wait for the current command to finish</translation>
    </message>
    <message>
        <source>没有文件被标记/选定来处理！</source>
        <translation>No files are marked or selected to work on!</translation>
    </message>
    <message>
        <source>
(空文件夹将被移除)</source>
        <translation>
(the empty folder will be removed)</translation>
    </message>
    <message>
        <source>
(压缩包成员将被删除，原压缩包移到回收站)</source>
        <translation>
(the archive member will be deleted and its original archive moved to the Trash)</translation>
    </message>
    <message>
        <source>
(压缩包成员将被永久删除)</source>
        <translation>
(the archive member will be deleted permanently)</translation>
    </message>
    <message>
        <source>
(移到回收站)</source>
        <translation>
(moved to the Trash)</translation>
    </message>
    <message>
        <source>
(将被永久删除)</source>
        <translation>
(deleted permanently)</translation>
    </message>
    <message numerus="yes">
        <source>%n 个移到回收站</source>
        <translation>
            <numerusform>%n goes to the Trash</numerusform>
            <numerusform>%n go to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个将被永久删除</source>
        <translation>
            <numerusform>%n will be deleted permanently</numerusform>
            <numerusform>%n will be deleted permanently</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个压缩包成员将被删除，原压缩包移到回收站</source>
        <translation>
            <numerusform>%n archive member will be deleted and its original archive moved to the Trash</numerusform>
            <numerusform>%n archive members will be deleted and their original archives moved to the Trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个压缩包成员将被永久删除</source>
        <translation>
            <numerusform>%n archive member will be deleted permanently</numerusform>
            <numerusform>%n archive members will be deleted permanently</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个空文件夹将被移除</source>
        <translation>
            <numerusform>%n empty folder will be removed</numerusform>
            <numerusform>%n empty folders will be removed</numerusform>
        </translation>
    </message>
    <message>
        <source>，</source>
        <translation>; </translation>
    </message>
    <message>
        <source>此文件不能被删除，因为此搜索路径是被保护的！</source>
        <translation>This file cannot be deleted: its search folder is protected!</translation>
    </message>
    <message>
        <source>此文件是程序或系统文件。你真的要删除它吗？</source>
        <translation>This is a program or system file. Do you really want to delete it?</translation>
    </message>
    <message>
        <source>此文件存储在一个存档文件中。你仍然要删除它吗？</source>
        <translation>This file is stored in an archive. Do you still want to delete it?</translation>
    </message>
    <message>
        <source>你真的要移除此文件夹？</source>
        <translation>Do you really want to remove this folder?</translation>
    </message>
    <message>
        <source>你真的要删除此文件？</source>
        <translation>Do you really want to delete this file?</translation>
    </message>
    <message numerus="yes">
        <source>%n 个作为组中最后的副本保留</source>
        <translation>
            <numerusform>%n kept as the last copy of its set</numerusform>
            <numerusform>%n kept as the last copies of their sets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>总共 %n 个文件将被删除。你确定吗？</source>
        <translation>
            <numerusform>In all, %n file will be deleted. Are you sure?</numerusform>
            <numerusform>In all, %n files will be deleted. Are you sure?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件将被删除。你确定吗？</source>
        <translation>
            <numerusform>%n file will be deleted. Are you sure?</numerusform>
            <numerusform>%n files will be deleted. Are you sure?</numerusform>
        </translation>
    </message>
    <message>
        <source>至少有一个选定的文件存储在一个存档文件中。你要继续吗？</source>
        <translation>At least one selected file is stored in an archive. Do you want to continue?</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>全部否(&amp;O)</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>全部是(&amp;A)</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>无法创建文件夹！</source>
        <translation>Cannot create the folder! </translation>
    </message>
    <message>
        <source>无法移动文件到 </source>
        <translation>Cannot move the files to </translation>
    </message>
    <message>
        <source>不支持从存档文件中移动！</source>
        <translation>Moving files out of an archive is not supported!</translation>
    </message>
    <message>
        <source>此文件是程序或系统文件。你真的要移动它吗？</source>
        <translation>This is a program or system file. Do you really want to move it?</translation>
    </message>
    <message>
        <source>你真的要移动此文件？</source>
        <translation>Do you really want to move this file?</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件将被移动。你确定吗？</source>
        <translation>
            <numerusform>%n file will be moved. Are you sure?</numerusform>
            <numerusform>%n files will be moved. Are you sure?</numerusform>
        </translation>
    </message>
    <message>
        <source>不支持从存档文件中移动。你要移动其它文件吗？</source>
        <translation>Moving files out of an archive is not supported. Do you want to move the other files?</translation>
    </message>
    <message>
        <source>此组没有另一个磁盘上的文件可以链接 (其它副本都在存档文件中)</source>
        <translation>This set has no other file on disk to link to (the other copies are all in archives)</translation>
    </message>
    <message numerus="yes">
        <source>总共 %n 个文件将被替换为硬链接。你确定吗？</source>
        <translation>
            <numerusform>In all, %n file will be replaced with a hard link. Are you sure?</numerusform>
            <numerusform>In all, %n files will be replaced with hard links. Are you sure?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>总共 %n 个文件将被替换为reflink 副本。你确定吗？</source>
        <translation>
            <numerusform>In all, %n file will be replaced with a reflink copy. Are you sure?</numerusform>
            <numerusform>In all, %n files will be replaced with reflink copies. Are you sure?</numerusform>
        </translation>
    </message>
    <message>
        <source>存档文件中的文件不能被替换为链接。你要替换其它文件吗？</source>
        <translation>Files in archives cannot be replaced with links. Do you want to replace the other files?</translation>
    </message>
    <message>
        <source>无法修改此文件的只读属性。它不会被删除！</source>
        <translation>Cannot clear this file&apos;s read-only attribute. It will not be deleted!</translation>
    </message>
    <message>
        <source>无法从存档文件中删除文件！</source>
        <translation>Cannot delete the file from the archive!</translation>
    </message>
    <message>
        <source>无法用链接替换此文件: </source>
        <translation>Cannot replace this file with a link: </translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>硬链接</source>
        <translation>Hard link</translation>
    </message>
    <message>
        <source>移动文件夹</source>
        <translation>Remove folder</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>未删除</source>
        <translation>Not deleted</translation>
    </message>
    <message>
        <source>未移动</source>
        <translation>Not moved</translation>
    </message>
    <message>
        <source>未替换</source>
        <translation>Not replaced</translation>
    </message>
    <message>
        <source>
此文件不会被移动！</source>
        <translation>
This file will not be moved!</translation>
    </message>
    <message>
        <source>
此文件不会被删除！</source>
        <translation>
This file will not be deleted!</translation>
    </message>
    <message>
        <source>此文件在搜索后已被修改，不会被移动！</source>
        <translation>This file has changed since the search and will not be moved!</translation>
    </message>
    <message>
        <source>此文件在搜索后已被修改，不会被删除！</source>
        <translation>This file has changed since the search and will not be deleted!</translation>
    </message>
    <message>
        <source>无法证明保留的副本与此文件完全相同。它不会被删除！</source>
        <translation>Cannot prove that the kept copy is identical to this file. It will not be deleted!</translation>
    </message>
    <message>
        <source>已删除 %1 个文件，%2 个文件未被删除:

</source>
        <translation>Files deleted: %1; files not deleted: %2. Reasons:

</translation>
    </message>
    <message>
        <source>已移动 %1 个文件，%2 个文件未被移动:

</source>
        <translation>Files moved: %1; files not moved: %2. Reasons:

</translation>
    </message>
    <message>
        <source>已替换 %1 个文件，%2 个文件未被替换:

</source>
        <translation>Files replaced: %1; files not replaced: %2. Reasons:

</translation>
    </message>
    <message>
        <source>

……</source>
        <translation>

...</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>查看日志</source>
        <translation>View Log</translation>
    </message>
    <message>
        <source>此文件在搜索后已被修改</source>
        <translation>This file has changed since the search</translation>
    </message>
    <message>
        <source>: 路径上有符号链接，已不是搜索时的文件夹。</source>
        <translation>: the path holds a symbolic link, so it is no longer the folder that was searched.</translation>
    </message>
    <message>
        <source>: 不在搜索的文件夹中。</source>
        <translation>: not inside the searched folders.</translation>
    </message>
    <message>
        <source>: 找不到文件夹，它已被移动或删除。</source>
        <translation>: folder not found; it has been moved or deleted.</translation>
    </message>
    <message>
        <source>: 搜索没有记录此文件夹。</source>
        <translation>: the search did not record this folder.</translation>
    </message>
    <message>
        <source>: 文件夹已被移动或替换，已不是搜索时的文件夹。</source>
        <translation>: the folder has been moved or replaced; it is no longer the folder that was searched.</translation>
    </message>
    <message>
        <source>这个卷上没有回收站</source>
        <translation>This volume has no Trash</translation>
    </message>
    <message>
        <source>此文件已被修改</source>
        <translation>This file has changed</translation>
    </message>
    <message>
        <source>复制的文件与原文件不同</source>
        <translation>The copy differs from the original file</translation>
    </message>
    <message>
        <source>两个文件不在同一个文件系统上，无法建立硬链接</source>
        <translation>The two files are on different file systems, so no hard link can be made</translation>
    </message>
    <message>
        <source>这个文件系统不支持 reflink 副本</source>
        <translation>This file system does not support reflink copies</translation>
    </message>
    <message>
        <source>: 此文件在搜索后已被修改</source>
        <translation>: this file has changed since the search</translation>
    </message>
    <message>
        <source>文件名称不能包含 &quot;/&quot;，也不能是 &quot;.&quot; 或 &quot;..&quot;</source>
        <translation>A file name cannot contain &quot;/&quot; and cannot be &quot;.&quot; or &quot;..&quot;</translation>
    </message>
    <message>
        <source>规则 %1 需要一个值: %1:...</source>
        <translation>The rule %1 needs a value: %1:...</translation>
    </message>
    <message>
        <source>规则 %1 不带值</source>
        <translation>The rule %1 takes no value</translation>
    </message>
    <message>
        <source>未知的规则: </source>
        <translation>Unknown rule: </translation>
    </message>
    <message>
        <source>受保护的文件夹</source>
        <translation>Protected folder</translation>
    </message>
    <message>
        <source>指定的文件夹</source>
        <translation>Chosen folder</translation>
    </message>
    <message>
        <source>修改时间</source>
        <comment>keep rule</comment>
        <translation>Modification time</translation>
    </message>
    <message>
        <source>路径长度</source>
        <translation>Path length</translation>
    </message>
    <message>
        <source>文件夹深度</source>
        <translation>Folder depth</translation>
    </message>
    <message>
        <source>文件名称符合</source>
        <translation>File name matches</translation>
    </message>
    <message>
        <source>磁盘文件或存档中的文件</source>
        <translation>File on disk or in an archive</translation>
    </message>
    <message>
        <source>受保护的优先</source>
        <translation>Protected first</translation>
    </message>
    <message>
        <source>不受保护的优先</source>
        <translation>Unprotected first</translation>
    </message>
    <message>
        <source>在此文件夹中的优先</source>
        <translation>In this folder first</translation>
    </message>
    <message>
        <source>不在此文件夹中的优先</source>
        <translation>Outside this folder first</translation>
    </message>
    <message>
        <source>最旧的优先</source>
        <translation>Oldest first</translation>
    </message>
    <message>
        <source>最新的优先</source>
        <translation>Newest first</translation>
    </message>
    <message>
        <source>最短的优先</source>
        <translation>Shortest first</translation>
    </message>
    <message>
        <source>最长的优先</source>
        <translation>Longest first</translation>
    </message>
    <message>
        <source>最浅的优先</source>
        <translation>Shallowest first</translation>
    </message>
    <message>
        <source>最深的优先</source>
        <translation>Deepest first</translation>
    </message>
    <message>
        <source>符合的优先</source>
        <translation>Matching first</translation>
    </message>
    <message>
        <source>不符合的优先</source>
        <translation>Not matching first</translation>
    </message>
    <message>
        <source>磁盘文件优先</source>
        <translation>Files on disk first</translation>
    </message>
    <message>
        <source>存档中的文件优先</source>
        <translation>Files in archives first</translation>
    </message>
    <message>
        <source>没有给出规则</source>
        <translation>No rules given</translation>
    </message>
    <message>
        <source>:文件夹</source>
        <translation>:folder</translation>
    </message>
    <message>
        <source>:文件名掩码</source>
        <translation>:name-mask</translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
    <message>
        <source>组</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>大小(KB)</source>
        <translation>Size (KB)</translation>
    </message>
    <message>
        <source>占用空间(KB)</source>
        <translation>Size on Disk (KB)</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>完整路径</source>
        <translation>Full path</translation>
    </message>
    <message>
        <source># 受保护: </source>
        <translation># protected: </translation>
    </message>
    <message>
        <source># 保留: </source>
        <translation># keep: </translation>
    </message>
    <message>
        <source>: 跳过压缩包中的文件 </source>
        <translation>: skipping a file inside an archive </translation>
    </message>
    <message>
        <source>重复文件列表</source>
        <translation>Duplicate Files</translation>
    </message>
    <message>
        <source>文件列表</source>
        <comment>XML element</comment>
        <translation>FileList</translation>
    </message>
    <message>
        <source>文件</source>
        <comment>XML element</comment>
        <translation>File</translation>
    </message>
    <message>
        <source># 警告: 此脚本直接删除下列文件，不经过 Gemelloscan 的任何检查 (不核对文件是否仍与保留的副本相同)。</source>
        <translation># Warning: this script deletes the files below directly, without any of Gemelloscan&apos;s checks (it does not verify that a file still matches its kept copy).</translation>
    </message>
    <message>
        <source># 每组保留的副本 (粗体的行，没有时为组中的第一行) 和受保护的文件写成注释行，不会被删除。</source>
        <translation># The kept copy of each set (the bold row, or the set&apos;s first row when none is bold) and protected files are written as comments and are not deleted.</translation>
    </message>
    <message>
        <source># 运行前请先阅读，用 sh 运行: sh 文件名.sh</source>
        <translation># Read it before running it, then run it with sh: sh filename.sh</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>“%1” 是一个文件，不是文件夹。</source>
        <translation>&quot;%1&quot; is a file, not a folder.</translation>
    </message>
    <message>
        <source>没有打开文件夹 “%1” 的权限。</source>
        <translation>No permission to open the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>文件夹 “%1” 不存在。</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>文件夹 “%1” 在只读的文件系统上。</source>
        <translation>The folder &quot;%1&quot; is on a read-only file system.</translation>
    </message>
    <message>
        <source>没有写入文件夹 “%1” 的权限。</source>
        <translation>No permission to write to the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>此文件是只读的。</source>
        <translation>This file is read-only.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>Not enough disk space.</translation>
    </message>
    <message>
        <source>无法证明保留的副本与此文件完全相同</source>
        <translation>Cannot prove that the kept copy is identical to this file</translation>
    </message>
    <message>
        <source>设置项 &quot;至少保留一个&quot; 没有选中！<byte value="xd"/>
所有选中要删除的文件将被删除掉。确定要继续吗？</source>
        <translation>The setting &quot;Keep at least one&quot; is not checked!<byte value="xd"/>
All files marked for deletion will be deleted. Do you really want to continue?</translation>
    </message>
    <message>
        <source>你可以标记多个单独的文件来处理，只要通<byte value="xd"/>
过用鼠标一个一个勾选标记列。<byte value="xd"/>
你也可以同一时间选择多个文件，你只要按<byte value="xd"/>
住 Ctrl 键或 Shift 键同时点击文件名，最后右<byte value="xd"/>
键单击并选择 &quot;标记选择部分&quot;。<byte value="xd"/>

你现在想阅读帮助文件获得更多的信息吗？</source>
        <translation>You can mark files one at a time by ticking<byte value="xd"/>
them in the mark column.<byte value="xd"/>
You can also select several files at once: hold<byte value="xd"/>
down Ctrl or Shift while clicking file names, then<byte value="xd"/>
right-click and choose &quot;Mark Selected&quot;.<byte value="xd"/>

Do you want to read the help file for more information?</translation>
    </message>
    <message>
        <source>: 内容不同</source>
        <translation>: contents differ</translation>
    </message>
    <message>
        <source>: 读取时被修改</source>
        <translation>: changed while being read</translation>
    </message>
    <message>
        <source>没有保留的副本仍然未改变</source>
        <translation>No kept copy is still unchanged</translation>
    </message>
    <message>
        <source>大小(字节)</source>
        <translation>Size (Bytes)</translation>
    </message>
    <message>
        <source>占用空间(字节)</source>
        <translation>Size on Disk (Bytes)</translation>
    </message>
    <message>
        <source>  修改时间</source>
        <translation>  Modified</translation>
    </message>
    <message>
        <source>你还要标记选定的文件吗？</source>
        <translation>Do you also want to mark the selected files?</translation>
    </message>
    <message>
        <source>该文件已经不存在了！你要从列表中删除它吗？</source>
        <translation>This file no longer exists! Do you want to remove it from the list?</translation>
    </message>
    <message>
        <source>不支持重命名存档文件！</source>
        <translation>Renaming files in archives is not supported!</translation>
    </message>
    <message>
        <source><byte value="xd"/>

此文件在搜索后已被修改，不会被重命名！</source>
        <translation><byte value="xd"/>

This file has changed since the search and will not be renamed!</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>文件新名称已经存在！再试一次。</source>
        <translation>A file with the new name already exists! Try again.</translation>
    </message>
    <message>
        <source>重命名文件时发生错误！</source>
        <translation>Error renaming the file!</translation>
    </message>
    <message>
        <source>移到回收站</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>替换为硬链接</source>
        <translation>Replace with hard link</translation>
    </message>
    <message>
        <source>替换为 reflink 副本</source>
        <translation>Replace with reflink copy</translation>
    </message>
    <message>
        <source>  (跳过: 存档文件中的文件只能删除)</source>
        <translation>  (skipped: files in archives can only be deleted)</translation>
    </message>
    <message>
        <source>  (需要: 文件未改变)</source>
        <translation>  (requires: the file is unchanged)</translation>
    </message>
    <message>
        <source>  (需要: 文件未改变，并与保留的 %1 内容完全相同)</source>
        <translation>  (requires: the file is unchanged and identical to the kept %1)</translation>
    </message>
    <message>
        <source>  (已不存在)</source>
        <translation>  (already gone)</translation>
    </message>
    <message>
        <source>  拒绝: </source>
        <translation>  refused: </translation>
    </message>
    <message>
        <source>  失败: </source>
        <translation>  failed: </translation>
    </message>
    <message>
        <source>  (原来的存档文件已移到回收站)</source>
        <translation>  (the original archive was moved to the Trash)</translation>
    </message>
    <message>
        <source>存档文件的目录已损坏</source>
        <translation>The archive&apos;s directory is damaged</translation>
    </message>
    <message>
        <source>存档文件的目录无法识别</source>
        <translation>The archive&apos;s directory is not recognized</translation>
    </message>
    <message>
        <source>文件被截断</source>
        <translation>The file is truncated</translation>
    </message>
    <message>
        <source>存档文件的目录记录的位置或大小超出了文件</source>
        <translation>The archive&apos;s directory records a position or size beyond the end of the file</translation>
    </message>
    <message>
        <source>存档文件的 zip64 记录无法识别</source>
        <translation>The archive&apos;s zip64 record is not recognized</translation>
    </message>
    <message>
        <source>不支持分卷的存档文件</source>
        <translation>Split archives are not supported</translation>
    </message>
    <message>
        <source>不是 ZIP 存档文件</source>
        <translation>Not a ZIP archive</translation>
    </message>
    <message>
        <source>存档文件中没有这个文件</source>
        <translation>The archive does not hold this file</translation>
    </message>
    <message>
        <source>存档文件在更新时被修改</source>
        <translation>The archive changed while it was being updated</translation>
    </message>
    <message numerus="yes">
        <source>存档文件中有 %n 个同名的文件</source>
        <translation>
            <numerusform>The archive holds %n file with this name</numerusform>
            <numerusform>The archive holds %n files with this name</numerusform>
        </translation>
    </message>
    <message>
        <source>存档文件的更新被取消</source>
        <translation>The archive update was cancelled</translation>
    </message>
    <message>
        <source>(无存档文件选定)</source>
        <translation>(no archive selected)</translation>
    </message>
    <message>
        <source>压缩后大小(KB)</source>
        <translation>Compressed (KB)</translation>
    </message>
    <message>
        <source>压缩率</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开存档文件</source>
        <translation>Open Archive</translation>
    </message>
    <message>
        <source>关闭存档文件</source>
        <translation>Close archive</translation>
    </message>
    <message>
        <source>查看存档文件属性</source>
        <translation>View the archive&apos;s properties</translation>
    </message>
    <message>
        <source>删除选中的文件</source>
        <translation>Delete the selected files</translation>
    </message>
    <message>
        <source>(无存档文件选中)</source>
        <translation>(no archive selected)</translation>
    </message>
    <message>
        <source>标记选择部分(&amp;M)</source>
        <translation>&amp;Mark Selected</translation>
    </message>
    <message>
        <source>全部标记(&amp;A)</source>
        <translation>Mark A&amp;ll</translation>
    </message>
    <message>
        <source>清除所有标记</source>
        <translation>Clear All Marks</translation>
    </message>
    <message>
        <source>删除标记的文件(&amp;D)...</source>
        <translation>&amp;Delete Marked Files...</translation>
    </message>
    <message>
        <source>CAB 错误</source>
        <translation>CAB error</translation>
    </message>
    <message>
        <source>无法打开存档文件 </source>
        <translation>Cannot open the archive </translation>
    </message>
    <message>
        <source>选择存档文件</source>
        <translation>Choose an Archive</translation>
    </message>
    <message>
        <source>ZIP 文件 (*.zip)</source>
        <translation>ZIP files (*.zip)</translation>
    </message>
    <message>
        <source>自解压 ZIP 文件 (*.exe)</source>
        <translation>Self-extracting ZIP files (*.exe)</translation>
    </message>
    <message>
        <source>Cabinet 文件 (*.cab)</source>
        <translation>Cabinet files (*.cab)</translation>
    </message>
    <message>
        <source><byte value="xd"/>

存档文件中的所有文件都将被删除，存档文件本身将被移到回收站。</source>
        <translation><byte value="xd"/>

All files in the archive will be deleted, and the archive itself will be moved to the Trash.</translation>
    </message>
    <message>
        <source><byte value="xd"/>

原来的存档文件将被移到回收站。</source>
        <translation><byte value="xd"/>

The original archive will be moved to the Trash.</translation>
    </message>
    <message>
        <source><byte value="xd"/>

存档文件中的所有文件都将被删除，存档文件本身也将被永久删除。</source>
        <translation><byte value="xd"/>

All files in the archive will be deleted, and the archive itself will be deleted permanently too.</translation>
    </message>
    <message>
        <source>拒绝删除</source>
        <translation>Deletion refused</translation>
    </message>
    <message>
        <source>更新存档文件</source>
        <translation>Update archive</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件没有被删除:<byte value="xd"/>

</source>
        <translation>
            <numerusform>%n file was not deleted:<byte value="xd"/>

</numerusform>
            <numerusform>%n files were not deleted:<byte value="xd"/>

</numerusform>
        </translation>
    </message>
    <message>
        <source>无法更新存档文件 %1，详见日志。</source>
        <translation>Cannot update the archive %1; see the log for details.</translation>
    </message>
    <message>
        <source>文件标记</source>
        <translation>Marking files</translation>
    </message>
    <message>
        <source>%1 个已标记 / 共 %2个。总计占用磁盘大小: %3</source>
        <translation>Marked: %1 of %2. Total size on disk: %3</translation>
    </message>
    <message>
        <source>删除进展</source>
        <translation>Delete Progress</translation>
    </message>
    <message>
        <source>不是可以识别的存档文件</source>
        <translation>Not a recognized archive</translation>
    </message>
    <message>
        <source>文件查看器</source>
        <translation>File Viewer</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>使用默认应用程序运行文件</source>
        <translation>Run the file with its default application</translation>
    </message>
    <message>
        <source>显示文件属性</source>
        <translation>Show the file&apos;s properties</translation>
    </message>
    <message>
        <source>关闭文件</source>
        <translation>Close the file</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>适合</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>缩放到屏幕</source>
        <translation>Fit to the screen</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>顺时针旋转 90°</source>
        <translation>Rotate 90° Clockwise</translation>
    </message>
    <message>
        <source>逆时针旋转 90°</source>
        <translation>Rotate 90° Counterclockwise</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>查看器设置</source>
        <translation>Viewer settings</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>选择要查看的文件</source>
        <translation>Choose a File to View</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>网页 (*.htm *.html *.php)</source>
        <translation>Web pages (*.htm *.html *.php)</translation>
    </message>
    <message>
        <source>程序文件 (*.exe *.com *.dll)</source>
        <translation>Programs (*.exe *.com *.dll)</translation>
    </message>
    <message>
        <source>图像文件 (*.jpg *.jpeg *.bmp *.gif *.tif *.png)</source>
        <translation>Images (*.jpg *.jpeg *.bmp *.gif *.tif *.png)</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>压缩包</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>运行文件(&amp;L)...</source>
        <translation>&amp;Launch File...</translation>
    </message>
    <message>
        <source>属性...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>全部选择(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>复制到剪贴板(&amp;C)</source>
        <translation>&amp;Copy to Clipboard</translation>
    </message>
    <message>
        <source>设置(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>属性(&amp;P)...</source>
        <translation>&amp;Properties...</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>缩放到屏幕(&amp;S)</source>
        <translation>&amp;Fit to Screen</translation>
    </message>
    <message>
        <source>顺时针旋转 90°(&amp;R)</source>
        <translation>&amp;Rotate 90° Clockwise</translation>
    </message>
    <message>
        <source>此文件太大，无法用查看器查看 (见设置)</source>
        <translation>This file is too big for the viewer (see the settings)</translation>
    </message>
    <message>
        <source> (文件列表)</source>
        <translation> (file list)</translation>
    </message>
    <message>
        <source>行: </source>
        <translation>Lines: </translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>文件大小: </source>
        <translation>File size: </translation>
    </message>
    <message>
        <source>查看器不支持此文件格式</source>
        <translation>The viewer does not support this file format</translation>
    </message>
    <message>
        <source>你要打开此文件？</source>
        <translation>Do you want to open this file?</translation>
    </message>
    <message>
        <source>无法打开文件 </source>
        <translation>Cannot open the file </translation>
    </message>
    <message>
        <source>十六进制显示截断。只有显示开始 8 KB 。</source>
        <translation>Hex view truncated: only the first 8 KB are shown.</translation>
    </message>
    <message>
        <source>属性</source>
        <comment>button</comment>
        <translation>Properties</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>排除</source>
        <translation>Exclude</translation>
    </message>
    <message>
        <source>进程</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>文件列表视图</source>
        <translation>File List View</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>查看器</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>显示帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>应用(&amp;A)</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>根据下面的内容搜索</source>
        <translation>Match files by</translation>
    </message>
    <message>
        <source>勾选更多的选择来提高搜索速度，但匹配的更少</source>
        <translation>Checking more items makes the search faster, but finds fewer matches</translation>
    </message>
    <message>
        <source>修改日期(&amp;D)</source>
        <translation>Modification &amp;date</translation>
    </message>
    <message>
        <source>修改时间(&amp;T)</source>
        <translation>Modification t&amp;ime</translation>
    </message>
    <message>
        <source>文件校验 (强烈建议)</source>
        <translation>File checksum (strongly recommended)</translation>
    </message>
    <message>
        <source>文件大小 (真正重复的一个必须的条件，强烈建议)</source>
        <translation>File size (required for true duplicates, strongly recommended)</translation>
    </message>
    <message>
        <source>其它搜索选项</source>
        <translation>Other search options</translation>
    </message>
    <message>
        <source>勾选包括 Windows 和其它系统文件夹</source>
        <translation>Check to include Windows and other system folders</translation>
    </message>
    <message>
        <source>搜索隐藏文件夹</source>
        <translation>Search hidden folders</translation>
    </message>
    <message>
        <source>搜索系统文件夹</source>
        <translation>Search system folders</translation>
    </message>
    <message>
        <source>搜索自解压 ZIP 文件 (.EXE)</source>
        <translation>Search self-extracting ZIP files (.EXE)</translation>
    </message>
    <message>
        <source>当要比较完全相同的文件时使用 MD5 hash 作为最后一个步骤</source>
        <translation>Use an MD5 hash as the last step when comparing identical files</translation>
    </message>
    <message>
        <source>仅比较 MP3 文件的音乐曲目 (忽略 ID3 标题)</source>
        <translation>Compare only the music of MP3 files (ignore ID3 tags)</translation>
    </message>
    <message>
        <source>移除(&amp;R)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>全部选中(&amp;C)</source>
        <translation>Check A&amp;ll</translation>
    </message>
    <message>
        <source>全部取消(&amp;U)</source>
        <translation>&amp;Uncheck All</translation>
    </message>
    <message>
        <source>选择要排除的文件夹</source>
        <translation>Select Folder to Exclude</translation>
    </message>
    <message>
        <source>输入要排除的文件类型</source>
        <translation>Enter File Type to Exclude</translation>
    </message>
    <message>
        <source>文件类型:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>搜索时排除下列文件夹</source>
        <translation>Exclude these folders from the search</translation>
    </message>
    <message>
        <source>添加文件夹(&amp;A)...</source>
        <comment>exclusions</comment>
        <translation>Add &amp;Folder...</translation>
    </message>
    <message>
        <source>搜索时排除下列文件</source>
        <translation>Exclude these files from the search</translation>
    </message>
    <message>
        <source>添加文件类型(&amp;A)...</source>
        <translation>Add File &amp;Type...</translation>
    </message>
    <message>
        <source>搜索进程设置</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>显示正被搜索的文件夹</source>
        <translation>Show the folder being searched</translation>
    </message>
    <message>
        <source>当计算 CRC 值时显示文件名</source>
        <translation>Show the file name while calculating CRC values</translation>
    </message>
    <message>
        <source>显示流逝时间</source>
        <translation>Show elapsed time</translation>
    </message>
    <message>
        <source>显示搜索结果对话框 (已扫描的文件夹数量等)</source>
        <translation>Show the search results box (number of folders scanned, etc.)</translation>
    </message>
    <message>
        <source>显示 CRC 统计</source>
        <translation>Show CRC statistics</translation>
    </message>
    <message>
        <source>为了更快的重复扫描缓存 CRC 计算值</source>
        <translation>Cache calculated CRC values for faster repeated scans</translation>
    </message>
    <message>
        <source>不存储任何 CRC 数据</source>
        <translation>Do not store any CRC data</translation>
    </message>
    <message>
        <source>为了以后使用在磁盘上存储 CRC 缓存</source>
        <translation>Store the CRC cache on disk for later use</translation>
    </message>
    <message>
        <source>在外部数据库中存储 CRC 缓存数据</source>
        <translation>Store the CRC cache in an external database</translation>
    </message>
    <message>
        <source>清除缓存</source>
        <translation>Clear Cache</translation>
    </message>
    <message>
        <source>连接...</source>
        <translation>Connect...</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test Connection</translation>
    </message>
    <message>
        <source>日志选项</source>
        <translation>Log options</translation>
    </message>
    <message>
        <source>扫描操作日志 (大量的详细信息)</source>
        <translation>Log the scan (lots of detail)</translation>
    </message>
    <message>
        <source>在文件列表上的操作日志 (删除等)</source>
        <translation>Log operations on the file list (deletions, etc.)</translation>
    </message>
    <message>
        <source>进程和操作日志保存到文件:</source>
        <translation>Save the progress and operations log to file:</translation>
    </message>
    <message>
        <source>显示在列表上的内容</source>
        <translation>Columns shown in the list</translation>
    </message>
    <message>
        <source>勾选你想在列表上看到的内容</source>
        <translation>Check what you want to see in the list</translation>
    </message>
    <message>
        <source>快捷方式 (完整路径。文件名和扩展名)</source>
        <translation>Full path (folder and file name)</translation>
    </message>
    <message>
        <source>压缩后大小 (或占用磁盘空间)</source>
        <translation>Size on disk (or compressed size)</translation>
    </message>
    <message>
        <source>颜色选项</source>
        <translation>Color options</translation>
    </message>
    <message>
        <source>压缩文件或 ZIP 文件 使用颜色显示</source>
        <translation>Show compressed files and ZIP files in color</translation>
    </message>
    <message>
        <source>在相同组中使用背景颜色显示组文件:</source>
        <translation>Show the files of a set with a background color:</translation>
    </message>
    <message>
        <source>文件组排序时显示的颜色 (见帮助获取更多信息)</source>
        <translation>Show set colors in any sort order (see Help for more)</translation>
    </message>
    <message>
        <source>其它类型排序时使用替代颜色</source>
        <translation>Use alternating colors in other sort orders</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>您确定要改变背景颜色吗？</source>
        <translation>Are you sure you want to change the background colors?</translation>
    </message>
    <message>
        <source>操作设置</source>
        <translation>Operation settings</translation>
    </message>
    <message>
        <source>至少保留一个 (仅从列表中删除它)</source>
        <translation>Keep at least one file in each set (the last one is only removed from the list)</translation>
    </message>
    <message>
        <source>删除文件到回收站 (更安全，但更慢)</source>
        <translation>Delete files to the Trash (safer, but slower)</translation>
    </message>
    <message>
        <source>移除在删除/移动文件后变空的文件夹/存档文件</source>
        <translation>Remove folders and archives left empty after deleting or moving files</translation>
    </message>
    <message>
        <source>在第二列上使用高级排序 (更好，但更慢)</source>
        <translation>Use advanced sorting on the second column (better, but slower)</translation>
    </message>
    <message>
        <source>使用内部的查看器打开存档文件</source>
        <translation>Open archives in the built-in viewer</translation>
    </message>
    <message>
        <source>显示整个操作过程中总共释放的磁盘空间 (在退出时)</source>
        <translation>Show the total disk space freed during the session (on exit)</translation>
    </message>
    <message>
        <source>选择警告选项</source>
        <translation>Warn me</translation>
    </message>
    <message>
        <source>文件打开时警告</source>
        <translation>When opening a file</translation>
    </message>
    <message>
        <source>退出该程序时警告</source>
        <translation>When exiting the program</translation>
    </message>
    <message>
        <source>如果搜索条件非常含糊或找到太多文件时警告</source>
        <translation>When the search criteria are very vague or too many files are found</translation>
    </message>
    <message>
        <source>对单个文件删除或移动时警告</source>
        <translation>When deleting or moving a single file</translation>
    </message>
    <message>
        <source>对多个文件删除或移动时警告</source>
        <translation>When deleting or moving several files</translation>
    </message>
    <message>
        <source>从存档文件中删除时警告</source>
        <translation>When deleting from an archive</translation>
    </message>
    <message>
        <source>删除或移动只读文件时警告</source>
        <translation>When deleting or moving read-only files</translation>
    </message>
    <message>
        <source>删除或移动程序/系统文件时警告</source>
        <translation>When deleting or moving program or system files</translation>
    </message>
    <message>
        <source>程序/系统文件类型列表</source>
        <translation>Program and system file types</translation>
    </message>
    <message>
        <source>内置文件查看器选项</source>
        <translation>Built-in file viewer options</translation>
    </message>
    <message>
        <source>保持查看器窗口总在最上层</source>
        <translation>Keep the viewer window on top</translation>
    </message>
    <message>
        <source>对不支持的文件类型使用 HEX-转储</source>
        <translation>Show a hex dump of unsupported file types</translation>
    </message>
    <message>
        <source>自动查看文件只要小于:</source>
        <translation>View files automatically when smaller than:</translation>
    </message>
    <message>
        <source>对图像使用平滑缩放</source>
        <translation>Use smooth zooming for images</translation>
    </message>
    <message>
        <source>如果它们包含方向信息就自动旋转图像</source>
        <translation>Rotate images automatically when they carry orientation data</translation>
    </message>
    <message>
        <source>在文本文件中自动换行</source>
        <translation>Wrap lines in text files</translation>
    </message>
    <message>
        <source>显示行号</source>
        <translation>Show line numbers</translation>
    </message>
    <message>
        <source>为互联网链接使用网址高亮</source>
        <translation>Highlight web links</translation>
    </message>
    <message>
        <source>对相同的文本类型使用语法高亮</source>
        <translation>Use syntax highlighting for known text types</translation>
    </message>
    <message>
        <source>选择字体...</source>
        <translation>Choose Font...</translation>
    </message>
    <message>
        <source>辅助程序</source>
        <translation>Helper programs</translation>
    </message>
    <message>
        <source>备份管理器(&amp;B):</source>
        <translation>&amp;Backup manager:</translation>
    </message>
    <message>
        <source>CD 刻录(&amp;C):</source>
        <translation>CD b&amp;urner:</translation>
    </message>
    <message>
        <source>文件资源管理器(&amp;F):</source>
        <translation>&amp;File manager:</translation>
    </message>
    <message>
        <source>文件查看器(&amp;V):</source>
        <translation>File &amp;viewer:</translation>
    </message>
    <message>
        <source>文本文件编辑器(&amp;T):</source>
        <translation>&amp;Text editor:</translation>
    </message>
    <message>
        <source>存档文件管理(&amp;A):</source>
        <translation>Archive &amp;manager:</translation>
    </message>
    <message>
        <source>选择程序</source>
        <translation>Select Program</translation>
    </message>
    <message>
        <source>程序文件 (*)</source>
        <translation>Programs (*)</translation>
    </message>
    <message>
        <source>CRC 缓存当前为空！</source>
        <translation>The CRC cache is empty!</translation>
    </message>
    <message numerus="yes">
        <source>%n 个项目当前在 CRC 缓存中。你真的要清除它吗？</source>
        <translation>
            <numerusform>%n entry is in the CRC cache now. Do you really want to clear it?</numerusform>
            <numerusform>%n entries are in the CRC cache now. Do you really want to clear it?</numerusform>
        </translation>
    </message>
    <message>
        <source>没有定义数据库连接字串！</source>
        <translation>No database connection is defined!</translation>
    </message>
    <message>
        <source>正在连接到数据库 ...</source>
        <translation>Connecting to the database ...</translation>
    </message>
    <message>
        <source>连接数据库成功！</source>
        <translation>Connected to the database!</translation>
    </message>
    <message>
        <source>无法连接到数据库！<byte value="xd"/>
原因: </source>
        <translation>Cannot connect to the database!<byte value="xd"/>
Reason: </translation>
    </message>
    <message>
        <source>&lt;h3&gt;入门：&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;选择要搜索的顶层文件夹：使用&lt;a href=&quot;Wizard&quot;&gt;向导&lt;/a&gt;，或文件夹列表旁的添加文件夹按钮。&lt;/li&gt;
&lt;li&gt;输入要查找的文件类型，用分号隔开（例如 *.jpg;*.png），或选择一个&lt;a href=&quot;Quick&quot;&gt;文件组&lt;/a&gt;。&lt;/li&gt;
&lt;li&gt;设置最小和最大文件大小（KB）；最大值留空表示不限。&lt;/li&gt;
&lt;li&gt;设置修改日期的范围，或两个字段都留空。&lt;/li&gt;
&lt;li&gt;检查&lt;a href=&quot;Search&quot;&gt;搜索选项&lt;/a&gt;、&lt;a href=&quot;Exclude&quot;&gt;排除项&lt;/a&gt;和 &lt;a href=&quot;Cache&quot;&gt;CRC 缓存&lt;/a&gt;。&lt;/li&gt;
&lt;li&gt;按&lt;b&gt;开始搜索重复文件&lt;/b&gt;开始。&lt;/li&gt;
&lt;li&gt;查看重复文件组的列表，标记不需要的文件，然后删除或移动它们。&lt;a href=&quot;Help&quot;&gt;帮助&lt;/a&gt;说明每一步。&lt;/li&gt;
&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Getting started:&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Choose the top folders to search: use the &lt;a href=&quot;Wizard&quot;&gt;wizard&lt;/a&gt;, or the Add Folder button beside the folder list.&lt;/li&gt;
&lt;li&gt;Enter the file types to look for, separated by semicolons (for example *.jpg;*.png), or choose a &lt;a href=&quot;Quick&quot;&gt;file group&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;Set the smallest and largest file size (KB); leave the largest empty for no limit.&lt;/li&gt;
&lt;li&gt;Set a range of modification dates, or leave both fields empty.&lt;/li&gt;
&lt;li&gt;Check the &lt;a href=&quot;Search&quot;&gt;search options&lt;/a&gt;, &lt;a href=&quot;Exclude&quot;&gt;exclusions&lt;/a&gt; and the &lt;a href=&quot;Cache&quot;&gt;CRC cache&lt;/a&gt;.&lt;/li&gt;
&lt;li&gt;Press &lt;b&gt;Search for Duplicates&lt;/b&gt; to begin.&lt;/li&gt;
&lt;li&gt;Look through the sets of duplicate files, mark the files you do not need, then delete or move them. &lt;a href=&quot;Help&quot;&gt;Help&lt;/a&gt; explains each step.&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>要搜索的文件夹: </source>
        <translation>Folders to search: </translation>
    </message>
    <message>
        <source>文件类型: </source>
        <translation>File types: </translation>
    </message>
    <message>
        <source>文件大小范围(&amp;S): </source>
        <translation>File &amp;size range: </translation>
    </message>
    <message>
        <source>最后修改日期(&amp;D):  </source>
        <translation>Last modified &amp;date:  </translation>
    </message>
    <message>
        <source>右键点击弹出选项</source>
        <translation>Right-click for options</translation>
    </message>
    <message>
        <source>定义要处理的文件类型，像文档或图片</source>
        <translation>The file types to search, such as documents or pictures</translation>
    </message>
    <message>
        <source>定义要处理的最小文件大小</source>
        <translation>The smallest file size to search</translation>
    </message>
    <message>
        <source>定义要处理的最大文件大小</source>
        <translation>The largest file size to search</translation>
    </message>
    <message>
        <source>定义要处理的最早日期 (双击选择)</source>
        <translation>The earliest date to search (double-click to choose)</translation>
    </message>
    <message>
        <source>定义要处理的最晚日期 (双击选择)</source>
        <translation>The latest date to search (double-click to choose)</translation>
    </message>
    <message>
        <source>添加文件夹|添加要搜索的新文件夹</source>
        <translation>Add folder|Add a new folder to search</translation>
    </message>
    <message>
        <source>编辑文件夹|编辑已选中要搜索的文件夹</source>
        <translation>Edit folder|Edit the selected folder</translation>
    </message>
    <message>
        <source>移除文件夹|从列表中移除已选中的文件夹</source>
        <translation>Remove folder|Remove the selected folder from the list</translation>
    </message>
    <message>
        <source>向上移</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>向下移</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>快速选定|快速选定常用文件格式</source>
        <translation>Quick pick|Pick a group of common file types</translation>
    </message>
    <message>
        <source>添加文件夹(&amp;A)...</source>
        <translation>&amp;Add Folder...</translation>
    </message>
    <message>
        <source>编辑文件夹(&amp;E)...</source>
        <translation>&amp;Edit Folder...</translation>
    </message>
    <message>
        <source>移除文件夹(&amp;R)</source>
        <translation>&amp;Remove Folder</translation>
    </message>
    <message>
        <source>向上移动文件夹(&amp;M)</source>
        <translation>&amp;Move Folder Up</translation>
    </message>
    <message>
        <source>向下移动文件夹(&amp;D)</source>
        <translation>Move Folder &amp;Down</translation>
    </message>
    <message>
        <source>保护/不保护(&amp;P)</source>
        <translation>&amp;Protect/Unprotect</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>&amp;Uncheck All</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>&amp;Clear List</translation>
    </message>
    <message>
        <source>保护/不保护在选定文件夹中找到的文件以免被删除</source>
        <translation>Protect the files found in the selected folder from deletion, or stop protecting them</translation>
    </message>
    <message>
        <source>&gt;&gt; 排除...</source>
        <translation>&gt;&gt; Exclude...</translation>
    </message>
    <message>
        <source>定义要排除的文件夹</source>
        <translation>Choose folders to exclude</translation>
    </message>
    <message>
        <source>点击打开设置对话框</source>
        <translation>Click to open the settings</translation>
    </message>
    <message>
        <source>现在点击开始搜索</source>
        <translation>Click to start the search</translation>
    </message>
    <message>
        <source>受保护: 搜索，但不删除</source>
        <translation>Protected: searched, but never deleted</translation>
    </message>
    <message>
        <source>修改要搜索的文件夹</source>
        <translation>Change Folder to Search</translation>
    </message>
    <message>
        <source>&quot; 不是有效的日期</source>
        <translation>&quot; is not a valid date</translation>
    </message>
    <message>
        <source>异常错误: <byte value="xd"/>

</source>
        <translation>Error: <byte value="xd"/>

</translation>
    </message>
    <message>
        <source>选择日期</source>
        <translation>Select Date</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>搜索向导(&amp;W)...</source>
        <translation>Search &amp;Wizard...</translation>
    </message>
    <message>
        <source>查找文件(&amp;F)</source>
        <translation>&amp;Find Files</translation>
    </message>
    <message>
        <source>停止搜索</source>
        <translation>Stop Searc&amp;h</translation>
    </message>
    <message>
        <source>载入搜索条件(&amp;O)...</source>
        <translation>&amp;Open Search Criteria...</translation>
    </message>
    <message>
        <source>载入存储的搜索条件</source>
        <translation>Load saved search criteria</translation>
    </message>
    <message>
        <source>搜索条件另存为(&amp;S)...</source>
        <translation>&amp;Save Search Criteria As...</translation>
    </message>
    <message>
        <source>保存搜索条件为以后使用</source>
        <translation>Save the search criteria for later use</translation>
    </message>
    <message>
        <source>清除搜索条件(&amp;C)</source>
        <translation>&amp;Clear Search Criteria</translation>
    </message>
    <message>
        <source>查看日志文件(&amp;V)...</source>
        <translation>&amp;View Log File...</translation>
    </message>
    <message>
        <source>打印预览...</source>
        <translation>P&amp;rint Preview...</translation>
    </message>
    <message>
        <source>打印列表(&amp;P)...</source>
        <translation>&amp;Print List...</translation>
    </message>
    <message>
        <source>打印机设置...</source>
        <translation>Printer Set&amp;up...</translation>
    </message>
    <message>
        <source>导出列表到(&amp;X)...</source>
        <translation>E&amp;xport List...</translation>
    </message>
    <message>
        <source>退出(&amp;E)</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>存档文件浏览器</source>
        <translation>Archive Browser</translation>
    </message>
    <message>
        <source>文件夹浏览器(&amp;F)</source>
        <translation>&amp;Folder Browser</translation>
    </message>
    <message>
        <source>活动报告(&amp;A)</source>
        <translation>&amp;Activity Report</translation>
    </message>
    <message>
        <source>文件查看器(&amp;V)</source>
        <translation>File &amp;Viewer</translation>
    </message>
    <message>
        <source>网格线(&amp;G)</source>
        <translation>&amp;Grid Lines</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>菜单图标(&amp;M)</source>
        <translation>&amp;Menu Icons</translation>
    </message>
    <message>
        <source>显示提示(&amp;H)</source>
        <translation>Show &amp;Hints</translation>
    </message>
    <message>
        <source>显示使用入门</source>
        <translation>Show Getting Sta&amp;rted</translation>
    </message>
    <message>
        <source>宽文件夹列表(&amp;W)</source>
        <translation>&amp;Wide Folder List</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>按钮文字标签</source>
        <translation>Button Te&amp;xt Labels</translation>
    </message>
    <message>
        <source>工具栏大图标(&amp;L)</source>
        <translation>&amp;Large Toolbar Icons</translation>
    </message>
    <message>
        <source>文件列表字体(&amp;F)</source>
        <translation>File List &amp;Font...</translation>
    </message>
    <message>
        <source>活动报告字体(&amp;A)...</source>
        <translation>&amp;Activity Report Font...</translation>
    </message>
    <message>
        <source>集成到文件管理器</source>
        <translation>&amp;Integrate with File Manager</translation>
    </message>
    <message>
        <source>用户界面语言...</source>
        <translation>User Interface &amp;Language...</translation>
    </message>
    <message>
        <source>计算/验证文件校验...</source>
        <translation>Calculate/Verify C&amp;hecksums...</translation>
    </message>
    <message>
        <source>查找空白文件/文件夹...</source>
        <translation>Find E&amp;mpty Files and Folders...</translation>
    </message>
    <message>
        <source>备份管理器(&amp;B)</source>
        <translation>&amp;Backup Manager</translation>
    </message>
    <message>
        <source>CD 刻录(&amp;C)</source>
        <translation>&amp;CD Burning</translation>
    </message>
    <message>
        <source>文件资源管理器(&amp;E)</source>
        <translation>File Manag&amp;er</translation>
    </message>
    <message>
        <source>文件查看(&amp;V)</source>
        <translation>File &amp;Viewer</translation>
    </message>
    <message>
        <source>文本编辑器(&amp;T)</source>
        <translation>&amp;Text Editor</translation>
    </message>
    <message>
        <source>ZIP 管理软件(&amp;Z)</source>
        <translation>&amp;ZIP Manager</translation>
    </message>
    <message>
        <source>文件查找(&amp;F)</source>
        <translation>&amp;File Search</translation>
    </message>
    <message>
        <source>定义使用工具(&amp;D)...</source>
        <translation>&amp;Define Tools...</translation>
    </message>
    <message>
        <source>推荐工具和实用程序...</source>
        <translation>&amp;Recommended Tools and Utilities...</translation>
    </message>
    <message>
        <source>目录(&amp;C)	F1</source>
        <translation>&amp;Contents	F1</translation>
    </message>
    <message>
        <source>每日提示(&amp;D)</source>
        <translation>Tip of the &amp;Day</translation>
    </message>
    <message>
        <source>首先阅读说明(&amp;R)...</source>
        <translation>&amp;Read Me First...</translation>
    </message>
    <message>
        <source>Gemelloscan 首页...</source>
        <translation>Gemelloscan &amp;Home Page...</translation>
    </message>
    <message>
        <source>在线帮助...</source>
        <translation>&amp;Online Help...</translation>
    </message>
    <message>
        <source>在线支持...</source>
        <translation>Online &amp;Support...</translation>
    </message>
    <message>
        <source>可打印的用户手册(&amp;P)..</source>
        <translation>&amp;Printable User Manual...</translation>
    </message>
    <message>
        <source>常见问题(&amp;F)...</source>
        <translation>&amp;FAQ...</translation>
    </message>
    <message>
        <source>关于 Tovrel...</source>
        <translation>About &amp;Tovrel...</translation>
    </message>
    <message>
        <source>检查更新(&amp;U)...</source>
        <translation>Check for &amp;Updates...</translation>
    </message>
    <message>
        <source>检查是否有新版本</source>
        <translation>Check whether a new version is out</translation>
    </message>
    <message>
        <source>&amp;关于 </source>
        <translation>&amp;About </translation>
    </message>
    <message>
        <source>向导</source>
        <translation>Wizard</translation>
    </message>
    <message>
        <source>搜索向导|使用搜索向导快速开始</source>
        <translation>Search wizard|Get started quickly with the search wizard</translation>
    </message>
    <message>
        <source>添加文件夹</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>添加文件夹|添加要搜索的文件夹</source>
        <translation>Add folder|Add a folder to search</translation>
    </message>
    <message>
        <source>查找文件</source>
        <translation>Find Files</translation>
    </message>
    <message>
        <source>查找文件|根据搜索条件查找重复文件</source>
        <translation>Find files|Find duplicate files that match the search criteria</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>取消搜索</source>
        <translation>Cancel the search</translation>
    </message>
    <message>
        <source>查看日志文件</source>
        <translation>View the log file</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印列表|打印找到的重复文件列表</source>
        <translation>Print list|Print the list of duplicate files found</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出列表|导出列表到文件文件或 bat 文件</source>
        <translation>Export list|Export the list to a text file or a batch file</translation>
    </message>
    <message>
        <source>设置|修改程序设置</source>
        <translation>Settings|Change the program settings</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>显示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Gemelloscan 网站(&amp;A)</source>
        <translation>Gemelloscan on the &amp;Web</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Delimiter</translation>
    </message>
    <message>
        <source>框架</source>
        <translation>Framing</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>导出/打印列表</source>
        <translation>Export/Print List</translation>
    </message>
    <message>
        <source>&lt; 上一步(&amp;B) </source>
        <translation>&lt; &amp;Back </translation>
    </message>
    <message>
        <source> 下一步(&amp;N) &gt;</source>
        <translation> &amp;Next &gt;</translation>
    </message>
    <message>
        <source>要导出的文件信息</source>
        <translation>Files to export</translation>
    </message>
    <message>
        <source>所有文件</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>选中的文件</source>
        <translation>Marked files</translation>
    </message>
    <message>
        <source>输出格式</source>
        <translation>Output format</translation>
    </message>
    <message>
        <source>分隔的文本文件 (用于数据库或电子表格)</source>
        <translation>Delimited text file (for databases or spreadsheets)</translation>
    </message>
    <message>
        <source>HTML 文档 (网页)</source>
        <translation>HTML document (web page)</translation>
    </message>
    <message>
        <source>XML 文档</source>
        <translation>XML document</translation>
    </message>
    <message>
        <source>用于其它程序的 BAT 文件或列表文件</source>
        <translation>Batch file or list file for other programs</translation>
    </message>
    <message>
        <source>用于打印的网页格式</source>
        <translation>Web page for printing</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>已查看序号</source>
        <translation>As shown</translation>
    </message>
    <message>
        <source>要导出的字段</source>
        <translation>Fields to export</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>以适当的字段名称作为标题行</source>
        <translation>Add a header line with the field names</translation>
    </message>
    <message>
        <source>字段分隔符</source>
        <translation>Field delimiter</translation>
    </message>
    <message>
        <source>制表符</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>逗号</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>分号</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>其它字符/字串:</source>
        <translation>Other character or text:</translation>
    </message>
    <message>
        <source>框架字符串</source>
        <translation>Framing text</translation>
    </message>
    <message>
        <source>数据前缀(&amp;P)</source>
        <translation>Data &amp;prefix</translation>
    </message>
    <message>
        <source>每一行的格式(&amp;L)</source>
        <translation>Format of each &amp;line</translation>
    </message>
    <message>
        <source>数据后缀(&amp;S):</source>
        <translation>Data &amp;suffix:</translation>
    </message>
    <message>
        <source>%DATA%: 一行的数据；%CLASS%: 行的类别 (header, set1-set4, none)；%SHPATH%: 供 sh 使用的带引号的完整路径 (脚本)；字段分隔符中的 %ALIGN%: 下一个字段的对齐类别。</source>
        <translation>%DATA%: the data of a line; %CLASS%: the class of the line (header, set1-set4, none); %SHPATH%: the full path quoted for sh (scripts); %ALIGN% in the field delimiter: the alignment class of the next field.</translation>
    </message>
    <message>
        <source>载入此格式的模板(&amp;T)</source>
        <translation>Load &amp;Template for This Format</translation>
    </message>
    <message>
        <source>用此格式的现成模板替换前缀、每一行的格式、后缀和分隔符</source>
        <translation>Replace the prefix, line format, suffix and delimiter with this format&apos;s ready-made template</translation>
    </message>
    <message>
        <source>要输出的文件名</source>
        <translation>Output file name</translation>
    </message>
    <message>
        <source>选择输出文件名</source>
        <translation>Choose the output file name</translation>
    </message>
    <message>
        <source>如果文件已经存在</source>
        <translation>If the file already exists</translation>
    </message>
    <message>
        <source>替换之前警告</source>
        <translation>Warn before replacing</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>附加在后面</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>导出后</source>
        <translation>After exporting</translation>
    </message>
    <message>
        <source>显示信息对话框</source>
        <translation>Show a message</translation>
    </message>
    <message>
        <source>在文字编辑器中查看文件</source>
        <translation>View the file in the text editor</translation>
    </message>
    <message>
        <source>用默认的应用程序打开文件</source>
        <translation>Open the file with the default application</translation>
    </message>
    <message>
        <source>输入文件名和选择，然后按下一步完成并导出文件</source>
        <translation>Enter the file name and choices, then press Next to export the file</translation>
    </message>
    <message>
        <source>第 %1 步，共 5 步: %2</source>
        <translation>Step %1 of 5: %2</translation>
    </message>
    <message>
        <source>在列表中没有选定文件。<byte value="xd"/>
勾选 &quot;所有文件&quot; 或选择首先你要保持信息的文件。</source>
        <translation>No files are marked in the list.<byte value="xd"/>
Choose &quot;All files&quot;, or first mark the files you want to export.</translation>
    </message>
    <message>
        <source>没有选择内容，请至少勾选一个然后继续。</source>
        <translation>Nothing is chosen. Check at least one field to go on.</translation>
    </message>
    <message>
        <source>请输入输出文件名！</source>
        <translation>Please enter an output file name!</translation>
    </message>
    <message>
        <source>此文件已经存在。你要替换它吗？</source>
        <translation>This file already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>导出列表到文本文件:</source>
        <translation>Export List to File</translation>
    </message>
    <message>
        <source>网页 (*.htm *.html)</source>
        <translation>Web pages (*.htm *.html)</translation>
    </message>
    <message>
        <source>XML 文档 (*.xml)</source>
        <translation>XML documents (*.xml)</translation>
    </message>
    <message>
        <source>列表文件 (*.lst)</source>
        <translation>List files (*.lst)</translation>
    </message>
    <message>
        <source>Shell 脚本 (*.sh)</source>
        <translation>Shell scripts (*.sh)</translation>
    </message>
    <message>
        <source>Bat 文件 (*.bat)</source>
        <translation>Batch files (*.bat)</translation>
    </message>
    <message>
        <source>文件夹不存在: </source>
        <translation>The folder does not exist: </translation>
    </message>
    <message>
        <source>列表中没有文件。<byte value="xd"/>
请首先执行一个搜索并要至少查找出一个文件。</source>
        <translation>The list is empty.<byte value="xd"/>
First run a search that finds at least one file.</translation>
    </message>
    <message>
        <source>没有保存打印文件的文件名：请先在窗口中打印一次列表并输入输出文件名。</source>
        <translation>No file name is saved for printing: print the list once in the window first and enter an output file name.</translation>
    </message>
    <message>
        <source>打印列表</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>列表导出</source>
        <translation>List export</translation>
    </message>
    <message>
        <source>导出的记录总数: </source>
        <translation>Records exported: </translation>
    </message>
    <message>
        <source>无法打开: </source>
        <translation>Cannot open: </translation>
    </message>
    <message>
        <source>按规则标记</source>
        <translation>Mark by Rules</translation>
    </message>
    <message>
        <source>每组保留按下列规则排在最前面的文件，其余的文件都被标记。规则依次比较: 前面的规则分不出先后时才看下一个规则；都相同时保留列表中排在前面的文件。受保护的文件永远不会被标记。</source>
        <translation>Each set keeps the file that comes first by the rules below, and its other files are marked. The rules are compared in turn: a rule is only looked at when the rules above it cannot decide; when all are equal, the file higher in the list is kept. Protected files are never marked.</translation>
    </message>
    <message>
        <source>上移(&amp;U)</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>下移(&amp;D)</source>
        <translation>Move &amp;Down</translation>
    </message>
    <message>
        <source>反转方向(&amp;T)</source>
        <translation>Reverse Direc&amp;tion</translation>
    </message>
    <message>
        <source>添加规则</source>
        <translation>Add a rule</translation>
    </message>
    <message>
        <source>添加(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>规则:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>文件夹或掩码(&amp;V):</source>
        <translation>&amp;Value (folder or mask):</translation>
    </message>
    <message>
        <source>标记(&amp;M)</source>
        <translation>&amp;Mark</translation>
    </message>
    <message>
        <source>/home/用户/照片</source>
        <translation>/home/user/Pictures</translation>
    </message>
    <message>
        <source>选择文件组:</source>
        <translation>Select File Group</translation>
    </message>
    <message>
        <source>双击选择</source>
        <translation>Double-click to choose</translation>
    </message>
    <message>
        <source>任何文件 (*.*)</source>
        <translation>Any file (*.*)</translation>
    </message>
    <message>
        <source>数据文件 (*.dat *.db *.dbf *.mdb *.my?)</source>
        <translation>Data files (*.dat *.db *.dbf *.mdb *.my?)</translation>
    </message>
    <message>
        <source>文档 (*.doc *.pdf *.rtf *.xl? *.ppt)</source>
        <translation>Documents (*.doc *.pdf *.rtf *.xl? *.ppt)</translation>
    </message>
    <message>
        <source>存档文件 (*.zip *.cab *.arc *.arj *.rar)</source>
        <translation>Archives (*.zip *.cab *.arc *.arj *.rar)</translation>
    </message>
    <message>
        <source>图像 (*.bmp *.gif *.jpg *.jpeg *.pcx *.png *.psd *.tif *.wmf)</source>
        <translation>Images (*.bmp *.gif *.jpg *.jpeg *.pcx *.png *.psd *.tif *.wmf)</translation>
    </message>
    <message>
        <source>垃圾文件 (*.bak *.tmp *.~* *.old *.xxx)</source>
        <translation>Junk files (*.bak *.tmp *.~* *.old *.xxx)</translation>
    </message>
    <message>
        <source>音乐文件 (*.mpa *.mp2 *.mp3 *.wav *.wma *.mid *.midi *.aif *.aiff *.au *.rmi *.snd *.ogg)</source>
        <translation>Music files (*.mpa *.mp2 *.mp3 *.wav *.wma *.mid *.midi *.aif *.aiff *.au *.rmi *.snd *.ogg)</translation>
    </message>
    <message>
        <source>程序文件 (*.exe *.dll *.com *.sys *.ocx *.vbx *.bat *.msi)</source>
        <translation>Program files (*.exe *.dll *.com *.sys *.ocx *.vbx *.bat *.msi)</translation>
    </message>
    <message>
        <source>源程序 (*.asm *.c *.cpp *.css *.h *.bas *.vba *.dpr *.dfm *.inc *.pas *.js *.java)</source>
        <translation>Source code (*.asm *.c *.cpp *.css *.h *.bas *.vba *.dpr *.dfm *.inc *.pas *.js *.java)</translation>
    </message>
    <message>
        <source>设置 (*.ini *.cfg *.conf)</source>
        <translation>Settings (*.ini *.cfg *.conf)</translation>
    </message>
    <message>
        <source>文本文件 (*.txt *.bak)</source>
        <translation>Text files (*.txt *.bak)</translation>
    </message>
    <message>
        <source>视频剪辑 (*.avi *.mov *.mpg *.m1v *.mpeg *.qt *.wm *.wmv)</source>
        <translation>Video clips (*.avi *.mov *.mpg *.m1v *.mpeg *.qt *.wm *.wmv)</translation>
    </message>
    <message>
        <source>网页 (*.htm *.html *.php *.asp *.xml)</source>
        <translation>Web pages (*.htm *.html *.php *.asp *.xml)</translation>
    </message>
    <message>
        <source>CRC 缓存数据库连接</source>
        <translation>CRC Cache Database Connection</translation>
    </message>
    <message>
        <source>SQLite (本机文件)</source>
        <translation>SQLite (local file)</translation>
    </message>
    <message>
        <source>PostgreSQL (服务器)</source>
        <translation>PostgreSQL (server)</translation>
    </message>
    <message>
        <source>浏览(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>数据库文件</source>
        <translation>Database File</translation>
    </message>
    <message>
        <source>SQLite 数据库 (*.db *.sqlite);;所有文件 (*)</source>
        <translation>SQLite databases (*.db *.sqlite);;All files (*)</translation>
    </message>
    <message>
        <source>文件(&amp;F):</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>主机(&amp;H):</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>端口(&amp;P):</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>数据库(&amp;D):</source>
        <translation>&amp;Database:</translation>
    </message>
    <message>
        <source>用户(&amp;U):</source>
        <translation>&amp;User:</translation>
    </message>
    <message>
        <source>密码不会被保存: 请把它写在 ~/.pgpass 中或设置环境变量 PGPASSWORD。</source>
        <translation>The password is not saved: put it in ~/.pgpass or set the environment variable PGPASSWORD.</translation>
    </message>
    <message>
        <source>数据库类型(&amp;T):</source>
        <translation>Database &amp;type:</translation>
    </message>
    <message>
        <source>输入文件夹名称或从下面的目录树中选择:</source>
        <translation>Type a folder name or choose one in the tree below:</translation>
    </message>
    <message>
        <source>主文件夹(&amp;H)</source>
        <translation>&amp;Home Folder</translation>
    </message>
    <message>
        <source>跳到你的主文件夹</source>
        <translation>Go to your home folder</translation>
    </message>
    <message>
        <source>选择(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
    <message>
        <source>你要创建新的文件夹吗？</source>
        <translation>Do you want to create the new folder?</translation>
    </message>
    <message>
        <source>无法读取搜索条件文件: </source>
        <translation>Cannot read the search criteria file: </translation>
    </message>
    <message>
        <source>搜索条件保存到: </source>
        <translation>Search criteria saved to: </translation>
    </message>
    <message>
        <source>你要清除搜索条件吗？</source>
        <translation>Do you want to clear the search criteria?</translation>
    </message>
    <message>
        <source>载入搜索条件</source>
        <translation>Load Search Criteria</translation>
    </message>
    <message>
        <source>保存搜索条件</source>
        <translation>Save Search Criteria</translation>
    </message>
    <message>
        <source>设置文件 (*.ini)</source>
        <translation>Settings files (*.ini)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>关于 Gemelloscan</source>
        <translation>About Gemelloscan</translation>
    </message>
    <message>
        <source>查找重复文件</source>
        <translation>Find Duplicate Files</translation>
    </message>
    <message>
        <source>版本 </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>查找内容相同的文件，按组列出，并帮助你安全地删除或移动不需要的副本。</source>
        <translation>Finds files with the same content, lists them in sets and helps you safely delete or move the copies you do not need.</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>清除报告</source>
        <translation>Clear the report</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>选择字体</source>
        <translation>Choose the font</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>清除报告(&amp;L)</source>
        <translation>C&amp;lear Report</translation>
    </message>
    <message>
        <source>报告的字体(&amp;F)...</source>
        <translation>Report &amp;Font...</translation>
    </message>
    <message>
        <source>清除活动报告。你确定吗？</source>
        <translation>This clears the activity report. Are you sure?</translation>
    </message>
    <message>
        <source>报告的字体</source>
        <translation>Report Font</translation>
    </message>
    <message>
        <source>加载文件 </source>
        <translation>Loading file </translation>
    </message>
    <message>
        <source>缓存中项目 = </source>
        <translation>Entries in the cache = </translation>
    </message>
    <message>
        <source>CRC 缓存文件相当旧了 - 请考虑现在将其清除。</source>
        <translation>The CRC cache file is quite old - consider clearing it now.</translation>
    </message>
    <message numerus="yes">
        <source>%n 个项目已从 CRC 缓存中清除！</source>
        <translation>
            <numerusform>%n entry cleared from the CRC cache!</numerusform>
            <numerusform>%n entries cleared from the CRC cache!</numerusform>
        </translation>
    </message>
    <message>
        <source>正在保存到文件 </source>
        <translation>Saving to file </translation>
    </message>
    <message>
        <source>正在关闭 CRC 缓存数据库</source>
        <translation>Closing the CRC cache database</translation>
    </message>
    <message>
        <source>启动时显示每日提示(&amp;S)</source>
        <translation>&amp;Show tips at startup</translation>
    </message>
    <message>
        <source>每日提示</source>
        <translation>Tip of the Day</translation>
    </message>
    <message>
        <source>&lt;b&gt;你知道吗？&lt;/b&gt;</source>
        <translation>&lt;b&gt;Did you know?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>上一条(&amp;P)</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>下一条(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>先删除重复的&lt;b&gt;存档文件&lt;/b&gt;: 一个 ZIP 文件往往包含许多其它地方也有的文件，删除整个存档文件释放的空间最多。</source>
        <translation>Start with duplicate &lt;b&gt;archives&lt;/b&gt;: a ZIP file often holds many files you also have elsewhere, so deleting a whole archive frees the most space.</translation>
    </message>
    <message>
        <source>文件类型框右边的按钮打开&lt;b&gt;文件组&lt;/b&gt;列表: 双击一组，例如“图像”，就不必自己输入文件类型了。</source>
        <translation>The button to the right of the file type box opens the list of &lt;b&gt;file groups&lt;/b&gt;: double-click a group such as &quot;Images&quot; and you need not type the file types yourself.</translation>
    </message>
    <message>
        <source>一次只处理一类文件: 先按大小找大文件，再按类型找图片或音乐，结果列表更短也更容易检查。</source>
        <translation>Take one kind of file at a time: first look for large files by size, then for pictures or music by type. The lists of results are shorter and easier to check.</translation>
    </message>
    <message>
        <source>最有用的排序是按&lt;b&gt;组&lt;/b&gt;、按&lt;b&gt;类型&lt;/b&gt;和按&lt;b&gt;大小&lt;/b&gt;: 点击列标题排序，再点一次反向排序。</source>
        <translation>The most useful sort orders are by &lt;b&gt;set&lt;/b&gt;, by &lt;b&gt;type&lt;/b&gt; and by &lt;b&gt;size&lt;/b&gt;: click a column heading to sort, and click it again to reverse the order.</translation>
    </message>
    <message>
        <source>存档文件中的文件在列表中用不同的颜色显示。颜色可以在“设置”的“文件列表视图”页上修改。</source>
        <translation>Files inside archives are shown in a different color in the list. You can change the color on the &quot;File List View&quot; page of the settings.</translation>
    </message>
    <message>
        <source>要暂时不搜索某个文件夹，不必把它从列表中删除: 只要取消它前面的勾选。</source>
        <translation>To leave a folder out of a search for a while, you need not remove it from the list: just clear the check box in front of it.</translation>
    </message>
    <message>
        <source>在“设置”的“进程”页上选择&lt;b&gt;在磁盘上存储 CRC 缓存&lt;/b&gt;，再次搜索没有改变的文件时就不必重新读取它们。</source>
        <translation>Choose &lt;b&gt;store the CRC cache on disk&lt;/b&gt; on the &quot;Progress&quot; page of the settings, and files that have not changed are not read again in the next search.</translation>
    </message>
    <message>
        <source>如果搜索时有文件或文件夹没有被找到，打开“进程”页上的日志选项，日志文件会说明原因。</source>
        <translation>If a search misses files or folders, turn on logging on the &quot;Progress&quot; page of the settings: the log file tells you why.</translation>
    </message>
    <message>
        <source>程序网站上的常见问题页回答了许多使用中的疑问。</source>
        <translation>The FAQ page on the program&apos;s website answers many common questions.</translation>
    </message>
    <message>
        <source>按住 &lt;b&gt;Ctrl&lt;/b&gt; 键点击，可以在列表中选择多个不相邻的文件。</source>
        <translation>Hold down &lt;b&gt;Ctrl&lt;/b&gt; while you click to select several files that are not next to each other in the list.</translation>
    </message>
    <message>
        <source>按住 &lt;b&gt;Shift&lt;/b&gt; 键点击，可以选择一整段连续的文件。</source>
        <translation>Hold down &lt;b&gt;Shift&lt;/b&gt; while you click to select a whole run of files in a row.</translation>
    </message>
    <message>
        <source>打开日志文件后，每一次删除和移动都有永久的记录，以后可以查看删除了什么。</source>
        <translation>With the log file turned on, every delete and move is recorded for good, so you can check later what was deleted.</translation>
    </message>
    <message>
        <source>要比较两个大文件是否相同，可以用“工具”菜单中的&lt;b&gt;计算/验证文件校验&lt;/b&gt;。</source>
        <translation>To find out whether two large files are the same, use &lt;b&gt;Calculate/Verify File Checksum&lt;/b&gt; on the &quot;Tools&quot; menu.</translation>
    </message>
    <message>
        <source>不使用回收站删除文件要快得多，但删除的文件就不能恢复了。这个选项在“设置”的“操作”页上。</source>
        <translation>Deleting files without the Trash is much faster, but deleted files cannot be restored. The option is on the &quot;Operations&quot; page of the settings.</translation>
    </message>
    <message>
        <source>“设置”的“警告”页上的&lt;b&gt;程序/系统文件类型列表&lt;/b&gt;决定删除或移动哪些文件类型之前先警告你。</source>
        <translation>The &lt;b&gt;list of program/system file types&lt;/b&gt; on the &quot;Warning&quot; page of the settings decides which file types you are warned about before they are deleted or moved.</translation>
    </message>
    <message>
        <source>在“设置”的“工具”页上定义辅助程序，就可以从“工具”菜单直接启动它们。</source>
        <translation>Define helper programs on the &quot;Tools&quot; page of the settings, and you can start them straight from the &quot;Tools&quot; menu.</translation>
    </message>
    <message>
        <source>把窗口最大化，就能同时看到结果列表的所有列。</source>
        <translation>Maximize the window to see all the columns of the list of results at once.</translation>
    </message>
    <message>
        <source>“显示”菜单中有许多视图选项，例如列表的&lt;b&gt;网格线&lt;/b&gt;。</source>
        <translation>The &quot;View&quot; menu has many display options, such as &lt;b&gt;grid lines&lt;/b&gt; for the list.</translation>
    </message>
    <message>
        <source>可以修改文件列表的字体，例如 10 号的 Verdana 字体读起来很清楚。</source>
        <translation>You can change the font of the file list: 10-point Verdana, for example, is very easy to read.</translation>
    </message>
    <message>
        <source>拖动列标题之间的分隔线可以改变列宽，程序会记住新的宽度。</source>
        <translation>Drag the divider between two column headings to change a column&apos;s width; the program remembers the new width.</translation>
    </message>
    <message>
        <source>文件组列表来自程序文件夹中的文本文件 &lt;b&gt;Gemelloscan_filegroups.txt&lt;/b&gt;，你可以编辑它，加入自己的文件组。</source>
        <translation>The list of file groups comes from the text file &lt;b&gt;Gemelloscan_filegroups.txt&lt;/b&gt; in the program folder. You can edit it to add file groups of your own.</translation>
    </message>
    <message>
        <source>第一次使用？&lt;a href=&quot;Wizard&quot;&gt;搜索向导&lt;/a&gt;一步一步地帮你设置搜索。</source>
        <translation>New here? The &lt;a href=&quot;Wizard&quot;&gt;Search Wizard&lt;/a&gt; helps you set up a search step by step.</translation>
    </message>
    <message>
        <source>在文件夹列表上点右键选择&lt;b&gt;保护/不保护&lt;/b&gt;: 受保护文件夹中的文件会被列出，但永远不会被删除。</source>
        <translation>Right-click the folder list and choose &lt;b&gt;Protect/Unprotect&lt;/b&gt;: files in a protected folder are listed but never deleted.</translation>
    </message>
    <message>
        <source>工具栏可以显示大图标或小图标，带或不带文字: 在“显示”菜单中选择。</source>
        <translation>The toolbar can show large or small icons, with or without text: choose on the &quot;View&quot; menu.</translation>
    </message>
    <message>
        <source>把程序集成到文件管理器后，可以在文件夹上点右键选择“搜索重复文件...”。</source>
        <translation>Once the program is added to your file manager, you can right-click a folder and choose &quot;Search for Duplicate Files...&quot;.</translation>
    </message>
    <message>
        <source>校验计算器可以验证下载的文件: 把网站给出的 MD5 或 SHA-1 值粘贴进去比较。</source>
        <translation>The checksum calculator can verify a download: paste in the MD5 or SHA-1 value the website gives and compare.</translation>
    </message>
    <message>
        <source>快捷键: &lt;b&gt;Ctrl-F&lt;/b&gt; 开始搜索，&lt;b&gt;Ctrl-W&lt;/b&gt; 打开搜索向导，&lt;b&gt;Ctrl-S&lt;/b&gt; 打开设置。</source>
        <translation>Shortcuts: &lt;b&gt;Ctrl-F&lt;/b&gt; starts a search, &lt;b&gt;Ctrl-W&lt;/b&gt; opens the Search Wizard and &lt;b&gt;Ctrl-S&lt;/b&gt; opens the settings.</translation>
    </message>
    <message>
        <source>文件夹路径很长时，在“显示”菜单中选择&lt;b&gt;宽文件夹列表&lt;/b&gt;。</source>
        <translation>If your folder paths are long, choose &lt;b&gt;Wide Folder List&lt;/b&gt; on the &quot;View&quot; menu.</translation>
    </message>
    <message>
        <source>日期可以直接输入，也可以双击日期框从日历中选择。</source>
        <translation>You can type a date, or double-click a date box to pick one from a calendar.</translation>
    </message>
    <message>
        <source>不必打印长列表: 把它导出为 &lt;b&gt;HTML&lt;/b&gt; 文件，在浏览器中查看和搜索更方便。</source>
        <translation>No need to print a long list: export it as an &lt;b&gt;HTML&lt;/b&gt; file, which is easier to read and search in a browser.</translation>
    </message>
    <message>
        <source>Gemelloscan 设置</source>
        <translation>Gemelloscan Settings</translation>
    </message>
    <message>
        <source>选择移动的地方</source>
        <translation>Choose Where to Move To</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>%1 文件</source>
        <translation>%1 File</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Gemelloscan - 查找重复文件</source>
        <translation>Gemelloscan - Find Duplicate Files</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>日志文件已经变得很大，所以你应该可以清除或开始一个新的文件了。<byte value="xd"/>
当前大小为: </source>
        <translation>The log file has grown large, so you may want to clear it or start a new one.<byte value="xd"/>
Its size now: </translation>
    </message>
    <message>
        <source>你现在要清除吗？</source>
        <translation>Do you want to clear it now?</translation>
    </message>
    <message>
        <source>你现在要退出 Gemelloscan 吗？</source>
        <translation>Do you want to quit Gemelloscan now?</translation>
    </message>
    <message>
        <source>%1 个文件在此期间被删除。</source>
        <translation>Files deleted in this session: %1.</translation>
    </message>
    <message>
        <source>磁盘空间总共释放: </source>
        <translation>Disk space freed in all: </translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>没有定义日志文件。请查看设置中的进程标签。</source>
        <translation>No log file is defined. See the &quot;Progress&quot; tab of the settings.</translation>
    </message>
    <message>
        <source>此日志文件  %1 不存在！</source>
        <translation>The log file  %1 does not exist!</translation>
    </message>
    <message>
        <source>无法打开日志文件: </source>
        <translation>Cannot open the log file: </translation>
    </message>
    <message>
        <source>文件列表字体</source>
        <translation>File List Font</translation>
    </message>
    <message>
        <source>搜索条件</source>
        <translation>Search Criteria</translation>
    </message>
    <message>
        <source>找到文件</source>
        <translation>Files Found</translation>
    </message>
    <message>
        <source>文件夹浏览器</source>
        <translation>Folder Browser</translation>
    </message>
    <message>
        <source>活动报告</source>
        <translation>Activity Report</translation>
    </message>
    <message>
        <source>筛选: 只显示路径中包含此文字的组 (Ctrl+F)</source>
        <translation>Filter: show only the sets with a path that contains this text (Ctrl+F)</translation>
    </message>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>筛选(&amp;I):</source>
        <translation>F&amp;ilter:</translation>
    </message>
    <message>
        <source>%1 个已标记 / 共 %2</source>
        <translation>Marked: %1 of %2</translation>
    </message>
    <message>
        <source>%1 个已标记 / 共 %2个。总计占用磁盘大小: %3。删除后没有副本的组: %4</source>
        <translation>Marked: %1 of %2. Disk space used in all: %3. Sets left without a copy after deleting: %4</translation>
    </message>
    <message>
        <source>重新计算组数 ... 请稍候</source>
        <translation>Renumbering the sets ... please wait</translation>
    </message>
    <message>
        <source>总计: %1 组和  %2 个文件</source>
        <translation>Total: %1 sets, %2 files</translation>
    </message>
    <message>
        <source> (已筛选: &quot;%1&quot;，另有 %2 个文件未显示)</source>
        <translation> (filter: &quot;%1&quot;; %2 other files hidden)</translation>
    </message>
    <message>
        <source>总计: %1 项目</source>
        <translation>Total items: %1</translation>
    </message>
    <message>
        <source>不支持查看存档文件。你要打开它吗？</source>
        <translation>Files inside an archive cannot be viewed. Do you want to open the archive?</translation>
    </message>
    <message>
        <source>查看</source>
        <translation>View</translation>
    </message>
    <message>
        <source>不支持打开存档文件。你要打开它吗？</source>
        <translation>Files inside an archive cannot be opened. Do you want to open the archive?</translation>
    </message>
    <message>
        <source><byte value="xd"/>

你要打开此文件？</source>
        <translation><byte value="xd"/>

Do you want to open this file?</translation>
    </message>
    <message>
        <source>不支持查看存档文件的属性。<byte value="xd"/>
你要打开它吗？</source>
        <translation>The properties of a file inside an archive cannot be shown.<byte value="xd"/>
Do you want to open the archive?</translation>
    </message>
    <message>
        <source>占用磁盘空间: </source>
        <translation>Disk space used: </translation>
    </message>
    <message>
        <source>最后修改时间: </source>
        <translation>Last modified: </translation>
    </message>
    <message>
        <source>属性: </source>
        <translation>Attributes: </translation>
    </message>
    <message>
        <source>选择在每组中的所有主文件</source>
        <translation>Mark All but the First in Each Set</translation>
    </message>
    <message>
        <source>浏览文件夹</source>
        <translation>Explore Folder</translation>
    </message>
    <message>
        <source>浏览文件夹|在 Windows 资源管理器中打开文件夹</source>
        <translation>Explore Folder|Open the folder in the file manager</translation>
    </message>
    <message>
        <source>打开文件夹</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>打开文件夹|使用内建的浏览器打开文件夹</source>
        <translation>Open Folder|Open the folder in the built-in folder browser</translation>
    </message>
    <message>
        <source>打开存档文件|使用内部的浏览器或辅助程序打开存档文件</source>
        <translation>Open Archive|Open the archive in the built-in archive browser or the helper program</translation>
    </message>
    <message>
        <source>查看文件</source>
        <translation>View file</translation>
    </message>
    <message>
        <source>打开文件|用默认的应用程序打开文件</source>
        <translation>Open File|Open the file with its default application</translation>
    </message>
    <message>
        <source>移动文件|移动文件到存档文件夹</source>
        <translation>Move Files|Move the files to an archive folder</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>从列表移除|从列表移除 (以后不再需要)</source>
        <translation>Remove from List|Remove from the list (no longer needed)</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Delete files</translation>
    </message>
    <message>
        <source>按规则标记|每组保留按规则选出的文件，标记其余的文件</source>
        <translation>Mark by Rules|Keep the file the rules choose in each set and mark the others</translation>
    </message>
    <message>
        <source>如何选择多个文件？</source>
        <translation>How Do I Select Several Files?</translation>
    </message>
    <message>
        <source>自动查看</source>
        <translation>Auto View</translation>
    </message>
    <message>
        <source>文件的自动查看 开/关</source>
        <translation>Automatic file viewing on/off</translation>
    </message>
    <message>
        <source>浏览文件夹(&amp;E)...</source>
        <translation>&amp;Explore Folder...</translation>
    </message>
    <message>
        <source>打开文件夹(&amp;F)...</source>
        <translation>Open &amp;Folder...</translation>
    </message>
    <message>
        <source>打开存档文件(&amp;A)...</source>
        <translation>Open &amp;Archive...</translation>
    </message>
    <message>
        <source>查看文件(&amp;V)...</source>
        <translation>&amp;View File...</translation>
    </message>
    <message>
        <source>打开文件(&amp;O)...</source>
        <translation>&amp;Open File...</translation>
    </message>
    <message>
        <source>重命名文件(&amp;N)...</source>
        <translation>Re&amp;name File...</translation>
    </message>
    <message>
        <source>移动标记的文件(&amp;M)...</source>
        <translation>&amp;Move Marked Files...</translation>
    </message>
    <message>
        <source>用硬链接替换标记的文件...</source>
        <translation>Replace Marked Files with Hard Links...</translation>
    </message>
    <message>
        <source>用 reflink 副本替换标记的文件...</source>
        <translation>Replace Marked Files with Reflink Copies...</translation>
    </message>
    <message>
        <source>从列表中移除已标记的(&amp;R)</source>
        <translation>&amp;Remove Marked Files from List</translation>
    </message>
    <message>
        <source>标记选择部分(&amp;S)</source>
        <translation>Mark &amp;Selected</translation>
    </message>
    <message>
        <source>除每组第一个之外全部标记</source>
        <translation>Mark All but the First in Each Set</translation>
    </message>
    <message>
        <source>按规则标记(&amp;K)...</source>
        <translation>Mar&amp;k by Rules...</translation>
    </message>
    <message>
        <source>在此文件夹中全部标记</source>
        <translation>Mark All in This Folder</translation>
    </message>
    <message>
        <source>切换选择部分(&amp;T)</source>
        <translation>&amp;Toggle Marks of Selected</translation>
    </message>
    <message>
        <source>复制快捷方式到剪贴板(&amp;C)</source>
        <translation>&amp;Copy Full Name to Clipboard</translation>
    </message>
    <message>
        <source>复制文件位置到剪贴板</source>
        <translation>Copy Folder Path to Clipboard</translation>
    </message>
    <message>
        <source>重命名文件</source>
        <translation>Rename File</translation>
    </message>
    <message>
        <source>为此文件输入新的名称:</source>
        <translation>Enter a new name for this file:</translation>
    </message>
    <message>
        <source>搜索中...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>正在搜索文件夹: 1</source>
        <translation>Searching folders: 1</translation>
    </message>
    <message>
        <source>找到文件: 0</source>
        <translation>Files found: 0</translation>
    </message>
    <message>
        <source>停止搜索(&amp;S)</source>
        <translation>&amp;Stop Search</translation>
    </message>
    <message>
        <source>正在计算校验: </source>
        <translation>Calculating checksums: </translation>
    </message>
    <message>
        <source>正在搜索文件夹: </source>
        <translation>Searching folders: </translation>
    </message>
    <message>
        <source>找到重复文件: </source>
        <translation>Duplicate files found: </translation>
    </message>
    <message>
        <source>正在搜索文件夹</source>
        <translation>Searching folders</translation>
    </message>
    <message>
        <source> - 文件类型</source>
        <translation> - File types</translation>
    </message>
    <message>
        <source> - 最小尺寸</source>
        <translation> - Minimum size</translation>
    </message>
    <message>
        <source> - 最大尺寸</source>
        <translation> - Maximum size</translation>
    </message>
    <message>
        <source> - 最早日期</source>
        <translation> - Earliest date</translation>
    </message>
    <message>
        <source> - 最晚日期</source>
        <translation> - Latest date</translation>
    </message>
    <message>
        <source> - 在 ZIP 文件中？</source>
        <translation> - In ZIP files?</translation>
    </message>
    <message>
        <source>清理</source>
        <translation>Cleaning up</translation>
    </message>
    <message>
        <source>正在计算如果所有额外的副本被删除后可能获得的空间 ...</source>
        <translation>Calculating the space that deleting all the extra copies would free ...</translation>
    </message>
    <message>
        <source>当上千个文件被列出时，性能可能会很慢。<byte value="xd"/>
尝试缩小搜索条件，同一时间出来少一些文件。</source>
        <translation>With many thousands of files in the list, the program may become slow.<byte value="xd"/>
Try narrower search criteria so that fewer files are listed at a time.</translation>
    </message>
    <message>
        <source>被命令行选项 /P 触发</source>
        <translation>started by the command line option /P</translation>
    </message>
    <message>
        <source>总计: %1 组和 %2 个文件</source>
        <translation>Total: %1 sets, %2 files</translation>
    </message>
    <message>
        <source>CRC 统计: </source>
        <translation>CRC statistics: </translation>
    </message>
    <message>
        <source>请求: </source>
        <translation>requests: </translation>
    </message>
    <message>
        <source>  访问: </source>
        <translation>  hits: </translation>
    </message>
    <message>
        <source>搜索被取消</source>
        <translation>Search cancelled</translation>
    </message>
    <message>
        <source>搜索完成</source>
        <translation>Search complete</translation>
    </message>
    <message>
        <source>%1 个文件夹和 %2 个文件。</source>
        <translation>%1 folders and %2 files.</translation>
    </message>
    <message>
        <source>已搜索 </source>
        <translation>Searched </translation>
    </message>
    <message>
        <source>总计搜索时间: </source>
        <translation>Total search time: </translation>
    </message>
    <message>
        <source>没有找到重复文件！</source>
        <translation>No duplicate files found!</translation>
    </message>
    <message>
        <source>尝试扩大搜索条件。</source>
        <translation>Try wider search criteria.</translation>
    </message>
    <message>
        <source>用于 CRC 的时间: </source>
        <translation>Time spent on CRC: </translation>
    </message>
    <message>
        <source>用于 MD5 的时间: </source>
        <translation>Time spent on MD5: </translation>
    </message>
    <message>
        <source>总计找到 %1 组重复文件，一共 %2 个文件。</source>
        <translation>Found %1 sets of duplicate files, %2 files in all.</translation>
    </message>
    <message>
        <source>找到重复组: </source>
        <translation>Duplicate sets found: </translation>
    </message>
    <message>
        <source>文件: </source>
        <translation>Files: </translation>
    </message>
    <message>
        <source>删除所有这些文件额外的重复项，<byte value="xd"/>
将有可能增加可用空间: </source>
        <translation>Deleting all the extra copies of these files<byte value="xd"/>
would free up to: </translation>
    </message>
    <message>
        <source><byte value="xd"/>

没有程序可以打开此文件 (xdg-open 退出码 %1)</source>
        <translation><byte value="xd"/>

No program can open this file (xdg-open exit status %1)</translation>
    </message>
    <message>
        <source>这个版本没有设置网站地址。</source>
        <translation>This build has no website address.</translation>
    </message>
    <message>
        <source>有新版本的 Gemelloscan。你现在要下载新版本吗？</source>
        <translation>A new version of Gemelloscan is available. Do you want to download it now?</translation>
    </message>
    <message>
        <source>这个版本没有设置网站地址，无法检查更新。</source>
        <translation>This build has no website address, so it cannot check for updates.</translation>
    </message>
    <message>
        <source>版本检查失败。请查看现在应该已经打开的网页，或访问:</source>
        <translation>The version check failed. See the web page that should have opened now, or visit:</translation>
    </message>
    <message>
        <source>你正在运行最新版本的 Gemelloscan ！</source>
        <translation>You are running the latest version of Gemelloscan!</translation>
    </message>
    <message>
        <source>正在启动...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source> 输入搜索条件然后按开始按钮</source>
        <translation> Enter the search criteria, then click Search for Duplicates</translation>
    </message>
    <message>
        <source>无法集成到文件管理器的文件夹弹出菜单:<byte value="xd"/>
</source>
        <translation>Cannot add the program to the folder menu of the file manager:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>无法从文件管理器的文件夹弹出菜单中移除:<byte value="xd"/>
</source>
        <translation>Cannot remove the program from the folder menu of the file manager:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Gemelloscan 现在已集成到文件管理器的文件夹弹出菜单</source>
        <translation>Gemelloscan is now on the folder menu of the file manager</translation>
    </message>
    <message>
        <source>Gemelloscan 不再集成在文件管理器的文件夹弹出菜单中了</source>
        <translation>Gemelloscan is no longer on the folder menu of the file manager</translation>
    </message>
    <message>
        <source>没有定义程序作为此功能！请看设置中的工具项。</source>
        <translation>No program is defined for this command! See &quot;Tools&quot; in the settings.</translation>
    </message>
    <message>
        <source>无法启动程序: </source>
        <translation>Cannot start the program: </translation>
    </message>
    <message>
        <source>找到空白文件/文件夹: </source>
        <translation>Empty files and folders found: </translation>
    </message>
    <message>
        <source>找到空项目: </source>
        <translation>Empty items found: </translation>
    </message>
    <message>
        <source>总计找到 %1 空 项目 被找到</source>
        <translation>Empty items found: %1</translation>
    </message>
    <message>
        <source>没有找到空白文件/文件夹！</source>
        <translation>No empty files or folders found!</translation>
    </message>
    <message>
        <source>Gemelloscan 帮助</source>
        <translation>Gemelloscan Help</translation>
    </message>
    <message>
        <source>此项目的帮助文本没有找到！</source>
        <translation>No help text was found for this item!</translation>
    </message>
    <message>
        <source>用户界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>系统的语言</source>
        <translation>The system&apos;s language</translation>
    </message>
    <message>
        <source>更改在下次启动程序时生效。</source>
        <translation>The change takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>(无)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>(MD5 错误)</source>
        <translation>(MD5 error)</translation>
    </message>
    <message>
        <source>zh-CN</source>
        <comment>the exported page&apos;s language tag</comment>
        <translation>en</translation>
    </message>
    <message>
        <source>另外把结果列表保存到 FILE (JSON)，以后可以用 --load-results 处理</source>
        <translation>Also save the result list to FILE (JSON),
to list or act on later with --load-results</translation>
    </message>
    <message>
        <source>不搜索: 载入保存的结果列表，按磁盘检查每一行 (文件已不存在的行离开列表)，
再像搜索的结果一样列出或处理</source>
        <translation>Do not search: load a saved result list, check
every row against the disk (a row whose file is
gone leaves the list), then list or act on it
as on a search&apos;s sets</translation>
    </message>
    <message>
        <source>--load-results 载入的列表不与要搜索的文件夹一起使用</source>
        <translation>--load-results takes no folders to search</translation>
    </message>
    <message>
        <source>已更改: %1</source>
        <translation>Changed: %1</translation>
    </message>
    <message>
        <source>第 %1 行的 “%2” 不对</source>
        <translation>row %1: &quot;%2&quot; is wrong</translation>
    </message>
    <message>
        <source>这不是 Gemelloscan 保存的结果列表</source>
        <translation>this is not a result list saved by Gemelloscan</translation>
    </message>
    <message>
        <source>结果列表的版本 %1 比此程序新</source>
        <translation>The result list&apos;s version %1 is newer than this program</translation>
    </message>
    <message>
        <source>文件已损坏: 没有行</source>
        <translation>The file is damaged: it has no rows</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <comment>type of a broken link</comment>
        <translation>Link</translation>
    </message>
    <message>
        <source>不列出文件中记为“不是重复文件”的组 (窗口的忽略列表);
组中另有新文件时，记下的文件受保护</source>
        <translation>Leave out the sets FILE records as not
duplicates (the window&apos;s ignore list); in a
set with new files the recorded ones are
protected</translation>
    </message>
    <message>
        <source>这不是 Gemelloscan 的忽略列表</source>
        <translation>this is not a Gemelloscan ignore list</translation>
    </message>
    <message>
        <source>忽略列表的版本 %1 比此程序新</source>
        <translation>the ignore list&apos;s version %1 is newer than this program</translation>
    </message>
    <message>
        <source>文件已损坏: 第 %1 项不对</source>
        <translation>the file is damaged: entry %1 is wrong</translation>
    </message>
    <message>
        <source>无法读取文件: %1</source>
        <translation>Could not read the file: %1</translation>
    </message>
    <message>
        <source>应有 “%1”</source>
        <translation>&quot;%1&quot; expected</translation>
    </message>
    <message>
        <source>文本中有控制字符</source>
        <translation>a control character in a text</translation>
    </message>
    <message>
        <source>\u 后应有四个十六进制数字</source>
        <translation>\u must be followed by four hex digits</translation>
    </message>
    <message>
        <source>未知的转义 \%1</source>
        <translation>unknown escape \%1</translation>
    </message>
    <message>
        <source>文本没有结束</source>
        <translation>a text does not end</translation>
    </message>
    <message>
        <source>应有一个值</source>
        <translation>a value expected</translation>
    </message>
    <message>
        <source>嵌套太深</source>
        <translation>nested too deep</translation>
    </message>
    <message>
        <source>没有 “version”</source>
        <translation>no &quot;version&quot;</translation>
    </message>
    <message>
        <source>第 %1 个文件夹不对</source>
        <translation>folder %1 is wrong</translation>
    </message>
    <message>
        <source>“columns” 应在 “rows” 之前</source>
        <translation>&quot;columns&quot; must come before &quot;rows&quot;</translation>
    </message>
    <message>
        <source>结尾有多余的内容</source>
        <translation>more text after the end</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>不是重复文件</source>
        <translation>Not Duplicates</translation>
    </message>
    <message>
        <source>这些文件被标为“不是重复文件”：只要内容不变，以后的搜索不会把它们列为重复文件。删除一个条目，它的组会再次被列出。</source>
        <translation>These files were marked as not duplicates: as long as their content stays the same, later searches do not list them as duplicates. Remove an entry and its set is listed again.</translation>
    </message>
    <message>
        <source>添加日期</source>
        <translation>Added</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message>
        <source>打开结果...</source>
        <translation>Open &amp;Results...</translation>
    </message>
    <message>
        <source>打开保存的结果列表，并与磁盘核对</source>
        <translation>Open a saved result list and check it against the disk</translation>
    </message>
    <message>
        <source>保存结果...</source>
        <translation>Save Res&amp;ults...</translation>
    </message>
    <message>
        <source>保存结果列表，包括标记，以后再继续</source>
        <translation>Save the result list, marks included, to go on later</translation>
    </message>
    <message>
        <source>重新检查</source>
        <translation>Check A&amp;gain</translation>
    </message>
    <message>
        <source>重新读取已更改的文件：仍是副本的可以再标记</source>
        <translation>Read the changed files again: those still copies can be marked again</translation>
    </message>
    <message>
        <source>不是重复文件的列表...</source>
        <translation>Files That Are &amp;Not Duplicates...</translation>
    </message>
    <message>
        <source>无法读取忽略列表: %1</source>
        <translation>Could not read the ignore list: %1</translation>
    </message>
    <message>
        <source>无法保存结果列表: %1</source>
        <translation>Could not save the result list: %1</translation>
    </message>
    <message>
        <source>保存结果</source>
        <translation>Save Results</translation>
    </message>
    <message>
        <source>结果列表已保存到 %1</source>
        <translation>The result list was saved to %1</translation>
    </message>
    <message>
        <source>正在打开结果列表并与磁盘核对 ...</source>
        <translation>Opening the result list and checking it against the disk ...</translation>
    </message>
    <message>
        <source>无法打开结果列表: %1</source>
        <translation>Could not open the result list: %1</translation>
    </message>
    <message>
        <source>打开结果</source>
        <translation>Open Results</translation>
    </message>
    <message>
        <source> - 文件夹</source>
        <translation> - Folder</translation>
    </message>
    <message>
        <source> - 已不存在</source>
        <translation> - No longer there</translation>
    </message>
    <message>
        <source> - 已更改</source>
        <translation> - Changed</translation>
    </message>
    <message>
        <source>正在重新检查已更改的文件 ...</source>
        <translation>Checking the changed files again ...</translation>
    </message>
    <message>
        <source>不再是副本</source>
        <translation>No longer a copy</translation>
    </message>
    <message>
        <source>%1 个文件仍是副本，%2 个离开了列表</source>
        <translation>%1 files are still copies, %2 left the list</translation>
    </message>
    <message>
        <source>忽略列表无法读取，无法记录: %1</source>
        <translation>The ignore list could not be read, so nothing can be recorded: %1</translation>
    </message>
    <message>
        <source>无法记录为不是重复文件: %1</source>
        <translation>Could not record the set as not duplicates: %1</translation>
    </message>
    <message>
        <source>第 %1 组 (%2 个文件)</source>
        <translation>set %1 (%2 files)</translation>
    </message>
    <message>
        <source>第 %1 组已记为不是重复文件</source>
        <translation>Set %1 is recorded as not duplicates</translation>
    </message>
    <message>
        <source>无法保存忽略列表: %1</source>
        <translation>Could not save the ignore list: %1</translation>
    </message>
    <message>
        <source>结果列表 (*.gsresults)</source>
        <translation>Result lists (*.gsresults)</translation>
    </message>
    <message>
        <source>，%1 个已更改</source>
        <translation>, %1 changed</translation>
    </message>
    <message>
        <source>%1 组未列出，%2 个文件受保护</source>
        <translation>%1 sets not listed, %2 files protected</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件已更改，在“重新检查”之前不能标记</source>
        <translation>
            <numerusform>%n file changed: it cannot be marked until it is checked again (File &gt; Check Again)</numerusform>
            <numerusform>%n files changed: they cannot be marked until they are checked again (File &gt; Check Again)</numerusform>
        </translation>
    </message>
    <message>
        <source>结果列表保存后:</source>
        <translation>Since the list was saved:</translation>
    </message>
    <message>
        <source>重新检查</source>
        <comment>log</comment>
        <translation>Check again</translation>
    </message>
    <message>
        <source>只有重复文件的列表可以保存为结果列表。</source>
        <translation>Only a list of duplicate files can be saved as a result list.</translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件已不存在，其行已从列表中移除</source>
        <translation>
            <numerusform>%n file no longer exists; its row has left the list</numerusform>
            <numerusform>%n files no longer exist; their rows have left the list</numerusform>
        </translation>
    </message>
    <message>
        <source>文件已损坏: %1 (第 %2 个字节)</source>
        <translation>the file is damaged: %1 (at byte %2)</translation>
    </message>
    <message>
        <source>文件已损坏: 文件在第 %1 个字节处中断</source>
        <translation>the file is damaged: it is cut short after %1 bytes</translation>
    </message>
    <message>
        <source>此文件在结果列表保存后已被修改</source>
        <translation>this file changed after the result list was saved</translation>
    </message>
    <message numerus="yes">
        <source>%n 组记为“不是重复文件”，没有列出。</source>
        <translation>
            <numerusform>%n set recorded as not duplicates was not listed.</numerusform>
            <numerusform>%n sets recorded as not duplicates were not listed.</numerusform>
        </translation>
    </message>
    <message>
        <source>“version” 不对</source>
        <translation>&quot;version&quot; is wrong</translation>
    </message>
    <message>
        <source>图片按相似度成组 (缩放、重新压缩、转换格式的副本)，
其他文件照常比较</source>
        <translation>Group pictures by how alike they look (resized,
recompressed and converted copies); other files
are compared as usual</translation>
    </message>
    <message>
        <source>相似图片的最低相似度，50 到 100，默认 90
(非常相似 95，相似 90，有些相似 80)；隐含 --similar-pictures</source>
        <translation>The least likeness of similar pictures, 50 to
100, default 90 (very similar 95, similar 90,
somewhat similar 80); implies --similar-pictures</translation>
    </message>
    <message>
        <source>需要 50 到 100 之间的整数: </source>
        <translation>needs a whole number from 50 to 100: </translation>
    </message>
    <message>
        <source>无法解码图片</source>
        <translation>Picture cannot be decoded</translation>
    </message>
    <message>
        <source>相似图片</source>
        <translation>Similar pictures</translation>
    </message>
    <message>
        <source>--include-similar 只用于 --delete、--trash 和 --move-to</source>
        <translation>--include-similar is only for --delete, --trash and --move-to</translation>
    </message>
    <message numerus="yes">
        <source>%n 个相似而不完全相同的图片未处理 (用 --include-similar 也处理它们)</source>
        <translation>
            <numerusform>%n similar picture that is not the same bytes was left as it is (--include-similar acts on it too)</numerusform>
            <numerusform>%n similar pictures that are not the same bytes were left as they are (--include-similar acts on them too)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>将处理 %n 个文件，其中 %1 个是相似而不完全相同的图片。继续吗? [y/N] </source>
        <translation>
            <numerusform>%n file will be handled, %1 of them similar pictures that are not the same bytes. Go on? [y/N] </numerusform>
            <numerusform>%n files will be handled, %1 of them similar pictures that are not the same bytes. Go on? [y/N] </numerusform>
        </translation>
    </message>
    <message>
        <source>: 图片已不相似</source>
        <translation>: the pictures no longer look alike</translation>
    </message>
    <message>
        <source>相似而不完全相同的图片不能替换为链接</source>
        <translation>a similar picture that is not the same bytes cannot be replaced with a link</translation>
    </message>
    <message>
        <source>  (需要: 两个文件都未改变，保留的 %1 仍与此图片相似)</source>
        <translation>  (requires: both files are unchanged and the kept %1 still looks like this picture)</translation>
    </message>
    <message>
        <source>也处理相似而不完全相同的图片 (保留的图片仍须与之相似)；
不给出时只处理内容完全相同的文件</source>
        <translation>Act on similar pictures that are not the same
bytes too (the kept picture must still look
alike); without it only files with the same
bytes are acted on</translation>
    </message>
    <message>
        <source>相似图片</source>
        <comment>log label</comment>
        <translation>Similar picture</translation>
    </message>
    <message>
        <source>相似度</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>图片按相似度成组: 缩放、重新压缩、转换格式的副本也能找到</source>
        <translation>Group pictures by likeness: resized, recompressed and converted copies are found too</translation>
    </message>
    <message>
        <source>非常相似 (%1%)</source>
        <translation>Very similar (%1%)</translation>
    </message>
    <message>
        <source>相似 (%1%)</source>
        <translation>Similar (%1%)</translation>
    </message>
    <message>
        <source>有些相似 (%1%)</source>
        <translation>Somewhat similar (%1%)</translation>
    </message>
    <message>
        <source>组中每张图片与该组第一张图片至少有多相似</source>
        <translation>How alike each picture of a set must at least be to the set&apos;s first picture</translation>
    </message>
    <message numerus="yes">
        <source>其中 %n 个是相似而不完全相同的图片 (保留的图片仍须与之相似)。</source>
        <translation>
            <numerusform>%n of them is a similar picture, not the same bytes (the kept picture must still look alike).</numerusform>
            <numerusform>%n of them are similar pictures, not the same bytes (the kept picture must still look alike).</numerusform>
        </translation>
    </message>
    <message>
        <source>也找出相似的图片 (缩放、重新压缩、转换格式的副本)</source>
        <translation>Find similar pictures too (resized, recompressed and converted copies)</translation>
    </message>
    <message>
        <source>图片大小 (像素)</source>
        <translation>Picture size (pixels)</translation>
    </message>
    <message>
        <source>最大的图片优先</source>
        <translation>Largest picture first</translation>
    </message>
    <message>
        <source>最小的图片优先</source>
        <translation>Smallest picture first</translation>
    </message>
    <message>
        <source> (并排比较)</source>
        <translation> (side by side)</translation>
    </message>
    <message>
        <source>此图片: </source>
        <translation>This picture: </translation>
    </message>
    <message>
        <source>相似度: %1%</source>
        <translation>Similarity: %1%</translation>
    </message>
    <message>
        <source>保留的图片: </source>
        <translation>Kept picture: </translation>
    </message>
    <message>
        <source>同组的图片: </source>
        <translation>Same set: </translation>
    </message>
    <message>
        <source>不搜索: 把给出的文件夹中的每个文件 (大小、时间、CRC 和 128 位散列) 发布到
几台机器共用的 PostgreSQL 文件目录 (postgresql://user@host:port/dbname);
每个文件夹一个事务，目录中该机器在这些文件夹下不再有的文件被移除</source>
        <translation>Do not search: publish every file of the given
folders (size, times, CRC, 128-bit hash) to a
PostgreSQL file catalogue several machines share
(postgresql://user@host:port/dbname), one
transaction a folder; this machine&apos;s files under
those folders that are gone leave the catalogue</translation>
    </message>
    <message>
        <source>发布时用的机器名，默认为本机的主机名</source>
        <translation>The machine name to publish under; the host
name by default</translation>
    </message>
    <message>
        <source>不搜索: 列出文件目录中各机器之间的重复文件 (由数据库分组);
输出多一个 host 列，fdupes 格式写 host:path</source>
        <translation>Do not search: list the duplicate files across
the machines of a file catalogue, grouped by the
database; the output gains a host column, the
fdupes format writes host:path</translation>
    </message>
    <message>
        <source>与 --catalogue-sets 一起: 只看这些机器 (用逗号分隔)</source>
        <translation>With --catalogue-sets: only these machines
(comma-separated)</translation>
    </message>
    <message>
        <source>
退出状态: 0 搜索完成 (并且每个文件都已处理)，1 搜索条件被拒绝 (或无法使用文件目录)，2 用法错误、输出或
缓存文件无法写入，或者结果列表、忽略列表无法读取，3 被中断 (SIGINT)，
4 有文件被拒绝或无法处理。
</source>
        <translation>
Exit status: 0 the search is done (and every file was handled), 1 the search
criteria were refused (or the catalogue could not be used), 2 a usage error,
an output or cache file that could not be written, or a result list or ignore
list that could not be read, 3 interrupted (SIGINT), 4 a file was refused or
could not be handled.
</translation>
    </message>
    <message>
        <source>机器名不能为空</source>
        <translation>the machine name must not be empty</translation>
    </message>
    <message>
        <source>--catalogue 和 --catalogue-sets 只能选一个</source>
        <translation>choose one of --catalogue and --catalogue-sets</translation>
    </message>
    <message>
        <source>--catalogue-sets 列出目录中的重复文件，不与要搜索的文件夹一起使用</source>
        <translation>--catalogue-sets lists the catalogue&apos;s duplicates; it takes no folders to search</translation>
    </message>
    <message>
        <source>--catalogue 和 --catalogue-sets 只发布或列出，不与其他模式或处理一起使用</source>
        <translation>--catalogue and --catalogue-sets only publish or list; they take no other mode or action</translation>
    </message>
    <message>
        <source>--host 只用于 --catalogue</source>
        <translation>--host is only for --catalogue</translation>
    </message>
    <message>
        <source>--hosts 只用于 --catalogue-sets</source>
        <translation>--hosts is only for --catalogue-sets</translation>
    </message>
    <message>
        <source>无法连接到文件目录</source>
        <translation>Cannot reach the file catalogue</translation>
    </message>
    <message>
        <source>已发布 %1 (%2): 新增 %3，移除 %4，未变 %5</source>
        <translation>Published %1 (%2): %3 added, %4 removed, %5 unchanged</translation>
    </message>
    <message>
        <source>文件目录由几台机器共用，需要 PostgreSQL 服务器 (postgresql://...)</source>
        <translation>The file catalogue is shared by several machines: it needs a PostgreSQL server (postgresql://...)</translation>
    </message>
    <message>
        <source>无法创建表 FileCatalogue: </source>
        <translation>Cannot create the table FileCatalogue: </translation>
    </message>
    <message>
        <source>表 FileCatalogue 不是本程序的目录，缺少列: </source>
        <translation>The table FileCatalogue is not this program&apos;s catalogue; it lacks the columns: </translation>
    </message>
    <message>
        <source>没有连接到文件目录</source>
        <translation>Not connected to the file catalogue</translation>
    </message>
    <message>
        <source>用法: gemelloscan-cli [选项] [--] 文件夹或文件...
      gemelloscan-cli --empty [选项] 文件夹...
      gemelloscan-cli --checksum md5|sha1|sha256|crc32 文件...
      gemelloscan-cli --check 校验文件
      gemelloscan-cli --catalogue 连接 [--host 名称] 文件夹...
      gemelloscan-cli --catalogue-sets 连接 [--hosts 列表] [选项]

在给出的文件夹和文件中查找重复文件，把重复文件组写到标准输出。
带值的选项可以写成 --选项 值 或 --选项=值；单字母选项可以合写 (-q0)。
</source>
        <translation>Usage: gemelloscan-cli [OPTION]... [--] FOLDER-OR-FILE...
       gemelloscan-cli --empty [OPTION]... FOLDER...
       gemelloscan-cli --checksum md5|sha1|sha256|crc32 FILE...
       gemelloscan-cli --check SUMSFILE
       gemelloscan-cli --catalogue CONNECTION [--host NAME] FOLDER...
       gemelloscan-cli --catalogue-sets CONNECTION [--hosts LIST] [OPTION]...

Finds duplicate files in the given folders and files and writes the sets of
duplicates to standard output.
An option with a value may be written --option VALUE or --option=VALUE;
single-letter options may be joined (-q0).
</translation>
    </message>
    <message>
        <source>: 在另一台机器上</source>
        <translation>: on another machine</translation>
    </message>
    <message>
        <source>保留的副本都在其他机器上，无法在此证明</source>
        <translation>every copy kept is on another machine: nothing here can prove it</translation>
    </message>
    <message>
        <source>打开目录中的重复文件...</source>
        <translation>Open Duplicates in Catalogue...</translation>
    </message>
    <message>
        <source>列出几台机器共用的文件目录 (PostgreSQL) 中跨机器的重复文件</source>
        <translation>List the duplicates across machines in a file catalogue they share (PostgreSQL)</translation>
    </message>
    <message>
        <source>打开目录中的重复文件</source>
        <translation>Open Duplicates in Catalogue</translation>
    </message>
    <message>
        <source>几台机器共用的文件目录 (PostgreSQL):
postgresql://用户@服务器:端口/数据库，密码来自 ~/.pgpass 或 PGPASSWORD</source>
        <translation>File catalogue shared by several machines (PostgreSQL):
postgresql://user@server:port/database, the password from ~/.pgpass or PGPASSWORD</translation>
    </message>
    <message>
        <source>正在读取文件目录中的重复文件 ...</source>
        <translation>Reading the duplicates in the file catalogue ...</translation>
    </message>
    <message>
        <source>无法打开文件目录: %1</source>
        <translation>Cannot open the file catalogue: %1</translation>
    </message>
    <message>
        <source> - 机器</source>
        <translation> - machines</translation>
    </message>
    <message>
        <source>此文件在另一台机器上，这里只列出它的记录。</source>
        <translation>This file is on another machine: only its record is listed here.</translation>
    </message>
    <message>
        <source>机器: </source>
        <translation>Machine: </translation>
    </message>
</context>
</TS>
