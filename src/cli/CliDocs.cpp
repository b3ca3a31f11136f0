// Writes the CLI's manual page and bash completion from their templates and the option table,
// when the program is built: gemelloscan-cli-docs man|completion TEMPLATE OUTPUT
#include "cli/CliOptions.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    const QString kind = argc == 4 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (kind != u"man"_s && kind != u"completion"_s) {
        std::fputs("usage: gemelloscan-cli-docs man|completion TEMPLATE OUTPUT\n", stderr);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "gemelloscan-cli-docs: %s: %s\n", argv[2], qPrintable(in.errorString()));
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    if (kind == u"man"_s)
        text.replace(u"@OPTIONS@\n"_s, CliOption::manualOptions());
    else
        text = CliOption::bashCompletion(text);
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    const QByteArray bytes = text.toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "gemelloscan-cli-docs: %s: %s\n", argv[3], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
