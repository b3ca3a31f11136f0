<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Text</name>
    <message>
        <source>未知异常</source>
        <translation>Unknown exception</translation>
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
        <source>用法: gemelloscan-cli [选项] [--] 文件夹或文件...
      gemelloscan-cli --empty [选项] 文件夹...
      gemelloscan-cli --checksum md5|sha1|sha256|crc32 文件...
      gemelloscan-cli --check 校验文件

在给出的文件夹和文件中查找重复文件，把重复文件组写到标准输出。
带值的选项可以写成 --选项 值 或 --选项=值；单字母选项可以合写 (-q0)。
</source>
        <translation>Usage: gemelloscan-cli [OPTION]... [--] FOLDER-OR-FILE...
       gemelloscan-cli --empty [OPTION]... FOLDER...
       gemelloscan-cli --checksum md5|sha1|sha256|crc32 FILE...
       gemelloscan-cli --check SUMSFILE

Finds duplicate files in the given folders and files and writes the sets of
duplicates to standard output.
An option with a value may be written --option VALUE or --option=VALUE;
single-letter options may be joined (-q0).
</translation>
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
        <source>
退出状态: 0 搜索完成 (并且每个文件都已处理)，1 搜索条件被拒绝，2 用法错误或输出、
缓存文件无法写入，3 被中断 (SIGINT)，4 有文件被拒绝或无法处理。
</source>
        <translation>
Exit status: 0 the search is done (and every file was handled), 1 the search
criteria were refused, 2 a usage error or the output or cache file could not
be written, 3 interrupted (SIGINT), 4 a file was refused or could not be
handled.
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
        <translation>not a folder: </translation>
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
        <translation>Path does not exist: </translation>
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
        <translation>Error writing to the file </translation>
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
        <translation>Checksum Type</translation>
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
        <translation>Select a folder</translation>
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
        <translation>Ready to start ... just press the button!</translation>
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
        <translation>How Do You Want to Search?</translation>
    </message>
    <message>
        <source>选择一个文件夹。搜索子文件夹时，其中所有的文件夹都会被搜索；搜索 ZIP 存档文件时，也比较存档文件中的文件。搜索条件页上的其它文件夹这次不会被搜索 (受保护的文件夹除外)。</source>
        <translation>Choose a folder. With subfolders, every folder inside it is searched too; with ZIP archives, the files inside archives are compared as well. The other folders of the search criteria page are not searched this time (except protected folders).</translation>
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
        <translation>All your answers are noted. Press the button below: the search criteria page is set up from your answers and the search for duplicate files starts.</translation>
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
        <translation>Start Searching for Duplicate Files</translation>
    </message>
    <message>
        <source>选择要搜索的文件夹</source>
        <translation>Select the folder to search</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>执行自动检查新版本</source>
        <translation>Check for a New Version Automatically</translation>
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
        <translation>Medium-sized files (100 KB - 1 MB)</translation>
    </message>
    <message>
        <source>较大文件 (1 - 10 Mb)</source>
        <translation>Larger files (1 - 10 MB)</translation>
    </message>
    <message>
        <source>大文件 (10 Mb - 100 Mb)</source>
        <translation>Large files (10 MB - 100 MB)</translation>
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
</context>
</TS>
