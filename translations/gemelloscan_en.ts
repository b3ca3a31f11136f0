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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
