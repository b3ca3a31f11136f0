<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Text</name>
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
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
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
        <source>CRC 缓存</source>
        <translation>CRC cache</translation>
    </message>
    <message>
        <source>加载文件 </source>
        <translation>Loading file </translation>
    </message>
    <message>
        <source>原因: </source>
        <translation>Reason: </translation>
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
        <source>%n 个项目当前在 CRC 缓存中。你真的要清除它吗？</source>
        <translation>
            <numerusform>%n entry is in the CRC cache now. Do you really want to clear it?</numerusform>
            <numerusform>%n entries are in the CRC cache now. Do you really want to clear it?</numerusform>
        </translation>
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
        <source>正在连接到数据库 ...</source>
        <translation>Connecting to the database ...</translation>
    </message>
    <message>
        <source>无法连接到数据库！<byte value="xd"/>
原因: </source>
        <translation>Cannot connect to the database!<byte value="xd"/>
Reason: </translation>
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
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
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
        <translation>Choose &lt;b&gt;store the CRC cache on disk&lt;/b&gt; on the &quot;Process&quot; page of the settings, and files that have not changed are not read again in the next search.</translation>
    </message>
    <message>
        <source>如果搜索时有文件或文件夹没有被找到，打开“进程”页上的日志选项，日志文件会说明原因。</source>
        <translation>If a search misses files or folders, turn on logging on the &quot;Process&quot; page of the settings: the log file tells you why.</translation>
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
        <translation>The &lt;b&gt;list of program/system file types&lt;/b&gt; on the &quot;Warnings&quot; page of the settings decides which file types you are warned about before they are deleted or moved.</translation>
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
        <source>删除进展</source>
        <translation>Delete Progress</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>选择移动的地方</source>
        <translation>Choose Where to Move To</translation>
    </message>
    <message>
        <source>此文件夹不存在！<byte value="xd"/>

</source>
        <translation>This folder does not exist!<byte value="xd"/>

</translation>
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
        <source>快捷方式</source>
        <translation>Shortcut</translation>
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
        <translation>No log file is defined. See the &quot;Process&quot; tab of the settings.</translation>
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
        <source>无法打开: </source>
        <translation>Cannot open: </translation>
    </message>
    <message>
        <source>路径不存在: </source>
        <translation>The path does not exist: </translation>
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
        <source>存档文件浏览器</source>
        <translation>Archive Browser</translation>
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
        <source>确定</source>
        <translation>OK</translation>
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
        <source>文件标记</source>
        <translation>Marking files</translation>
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
        <translation>Total: %1 sets,  %2 files</translation>
    </message>
    <message>
        <source> (已筛选: &quot;%1&quot;，另有 %2 个文件未显示)</source>
        <translation> (filtered: &quot;%1&quot;, %2 more files not shown)</translation>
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
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>不支持查看存档文件的属性。<byte value="xd"/>
你要打开它吗？</source>
        <translation>The properties of a file inside an archive cannot be shown.<byte value="xd"/>
Do you want to open the archive?</translation>
    </message>
    <message>
        <source>文件大小: </source>
        <translation>File size: </translation>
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
        <source>打开存档文件</source>
        <translation>Open Archive</translation>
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
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>打开文件|用默认的应用程序打开文件</source>
        <translation>Open File|Open the file with its default application</translation>
    </message>
    <message>
        <source>移动</source>
        <translation>Move</translation>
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
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Delete files</translation>
    </message>
    <message>
        <source>按规则标记</source>
        <translation>Mark by Rules</translation>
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
        <source>属性...</source>
        <translation>Properties...</translation>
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
        <source>删除标记的文件(&amp;D)...</source>
        <translation>&amp;Delete Marked Files...</translation>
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
        <source>全部标记(&amp;A)</source>
        <translation>Mark A&amp;ll</translation>
    </message>
    <message>
        <source>除每组第一个之外全部标记</source>
        <translation>Mark All but the First in Each Set</translation>
    </message>
    <message>
        <source>按规则标记(&amp;K)...</source>
        <translation>Mark by &amp;Keep Rules...</translation>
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
        <source>清除所有标记</source>
        <translation>Clear All Marks</translation>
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
        <source>打印列表(&amp;P)...</source>
        <translation>&amp;Print List...</translation>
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
        <source>没有文件被标记/选定来处理！</source>
        <translation>No files are marked or selected to work on!</translation>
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
        <source>警告</source>
        <translation>Warning</translation>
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
        <source>错误</source>
        <translation>Error</translation>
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
        <source>打印列表</source>
        <translation>Print list</translation>
    </message>
    <message>
        <source>被命令行选项 /P 触发</source>
        <translation>started by the command line option /P</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Exception</translation>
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
        <translation> Enter the search criteria, then click Find Files</translation>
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
        <source>选择要搜索的文件夹</source>
        <translation>Choose the Folder to Search</translation>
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
</context>
</TS>
