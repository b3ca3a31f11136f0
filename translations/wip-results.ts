<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>Text</name>
    <message>
        <source>异常</source>
        <translation>Error</translation>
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
        <translation>Shortcut (full path and file name)</translation>
    </message>
    <message>
        <source>文件路径 (或位置)</source>
        <translation>File path (or location)</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File Name</translation>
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
        <translation>Compressed size (or size on disk)</translation>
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
        <source>无法删除文件 </source>
        <translation>Cannot delete the file </translation>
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
        <source>ZIP 错误</source>
        <translation>ZIP error</translation>
    </message>
    <message>
        <source>请等待当前命令结束</source>
        <translation>Please wait for the current command to finish</translation>
    </message>
    <message>
        <source>没有文件被标记/选定来处理！</source>
        <translation>No files are marked or selected!</translation>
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
        <translation>Cannot create the folder: </translation>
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
        <translation>Attributes</translation>
    </message>
    <message>
        <source>完整路径</source>
        <translation>Full Path</translation>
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
        <source>写入文件时发生错误</source>
        <translation>Error writing the file </translation>
    </message>
    <message>
        <source>原因: </source>
        <translation>Reason: </translation>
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
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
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
        <translation>Open archive</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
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
        <translation>Mark &amp;All</translation>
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
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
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
        <source>未知异常</source>
        <translation>Unknown error</translation>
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
        <translation>Files marked</translation>
    </message>
    <message>
        <source>%1 个已标记 / 共 %2个。总计占用磁盘大小: %3</source>
        <translation>Marked: %1 of %2. Total size on disk: %3</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>删除进展</source>
        <translation>Deletion Progress</translation>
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
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>复制到剪贴板</source>
        <translation>Copy to the clipboard</translation>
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
        <translation>Packed</translation>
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
        <source>关闭(&amp;C)</source>
        <translation>Clos&amp;e</translation>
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
        <source>文件不存在！</source>
        <translation>The file does not exist!</translation>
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
</context>
</TS>
