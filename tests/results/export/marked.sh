# 警告: 此脚本直接删除下列文件，不经过 Gemelloscan 的任何检查 (不核对文件是否仍与保留的副本相同)。
# 每组保留的副本 (粗体的行，没有时为组中的第一行) 和受保护的文件写成注释行，不会被删除。
# 运行前请先阅读，用 sh 运行: sh 文件名.sh
rm -- '/data/a b/x, "y".txt'
# 受保护: rm -- '/data/p/<b>&amp;.txt'
# 保留: rm -- '/data/d/new\nline.txt'
: 跳过压缩包中的文件 '/data/z.zip/docs/m.txt'
rm -- '/data/i/$(id).tar.gz'
