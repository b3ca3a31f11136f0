<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Text</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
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
        <source>警告</source>
        <translation>Warnings</translation>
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
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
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
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件类型(&amp;T) (扩展名)</source>
        <translation>File &amp;type (extension)</translation>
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
        <source>包括隐藏文件</source>
        <translation>Include hidden files</translation>
    </message>
    <message>
        <source>包括系统文件</source>
        <translation>Include system files</translation>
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
        <translation>Shortcut (full path, file name and extension)</translation>
    </message>
    <message>
        <source>文件路径 (或位置)</source>
        <translation>File path (or location)</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>压缩后大小 (或占用磁盘空间)</source>
        <translation>Compressed size (or disk space used)</translation>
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
        <translation>Keep at least one (only remove it from the list)</translation>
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
        <translation>CD b&amp;urning:</translation>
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
            <numerusform>%n item is in the CRC cache. Do you really want to clear it?</numerusform>
            <numerusform>%n items are in the CRC cache. Do you really want to clear them?</numerusform>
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
        <source>你要在何处以及如何搜索？</source>
        <translation>Where and how do you want to search?</translation>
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
        <source>搜索子文件夹</source>
        <translation>Search subfolders</translation>
    </message>
    <message>
        <source>搜索 ZIP 存档文件</source>
        <translation>Search ZIP archives</translation>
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
        <source>&gt;&gt; 更多的搜索选项...</source>
        <translation>&gt;&gt; More search options...</translation>
    </message>
    <message>
        <source>点击打开设置对话框</source>
        <translation>Click to open the settings</translation>
    </message>
    <message>
        <source>开始搜索重复文件</source>
        <translation>Search for Duplicates</translation>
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
        <source>选择要搜索的文件夹</source>
        <translation>Select Folder to Search</translation>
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
        <source>异常</source>
        <translation>Exception</translation>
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
        <translation>Archive &amp;Browser</translation>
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
        <source>设置(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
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
        <source>查看日志</source>
        <translation>View Log</translation>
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
        <source>组号</source>
        <translation>Set number</translation>
    </message>
    <message>
        <source>完整路径</source>
        <translation>Full path</translation>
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
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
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
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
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
        <source>写入文件时发生错误</source>
        <translation>Error writing file </translation>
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
        <source>选择文件夹</source>
        <translation>Select Folder</translation>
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
        <source>取消</source>
        <translation>Cancel</translation>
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
        <source>你要创建新的文件夹吗？</source>
        <translation>Do you want to create the new folder?</translation>
    </message>
    <message>
        <source>无法创建文件夹！</source>
        <translation>Cannot create the folder! </translation>
    </message>
    <message>
        <source>无法读取搜索条件文件: </source>
        <translation>Cannot read the search criteria file: </translation>
    </message>
    <message>
        <source>原因: </source>
        <translation>Reason: </translation>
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
</context>
</TS>
