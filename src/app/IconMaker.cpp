// Writes the program's icon as PNG files of the hicolor theme's sizes, for installation:
// gemelloscan-iconmaker OUTDIR makes OUTDIR/<n>x<n>/apps/gemelloscan.png.
#include "app/Startup.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gemelloscan-iconmaker OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        if (!QDir().mkpath(folder) || !programIconImage(size).save(folder + QStringLiteral("/gemelloscan.png"))) {
            std::fprintf(stderr, "gemelloscan-iconmaker: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
