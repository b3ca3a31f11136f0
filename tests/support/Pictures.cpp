/*
 * Generates synthetic pictures for tests and encodes them to bytes in memory. scene seeds one
 * QRandomGenerator and draws from it in a fixed order: first the seven blobs, then one grain value
 * per pixel. The same seed, width and height therefore give the same image. encoded passes an
 * image through QImageWriter into a QBuffer over the returned array.
 */
#include "support/Pictures.h"

#include <QBuffer>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

QImage scene(quint32 seed, int width, int height)
{
    QRandomGenerator random(seed);
    struct Blob
    {
        double x, y, radius;
        int r, g, b;
    };
    std::vector<Blob> blobs;
    // Each blob's centre falls anywhere in the picture, and its radius is 0.08 to 0.33 of the
    // width.
    for (int i = 0; i < 7; ++i)
        blobs.push_back({random.bounded(1.0) * width, random.bounded(1.0) * height,
                         (0.08 + random.bounded(0.25)) * width, int(random.bounded(256)), int(random.bounded(256)),
                         int(random.bounded(256))});
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double r = 40 + 120.0 * x / width, g = 60 + 80.0 * y / height, b = 90;
            for (const Blob& blob : blobs) {
                const double d2 =
                    ((x - blob.x) * (x - blob.x) + (y - blob.y) * (y - blob.y)) / (blob.radius * blob.radius);
                // The weight falls off with squared distance in radii. At a blob's centre w is 1
                // and the blob's colour replaces what lies beneath. At one radius away w is about
                // 0.37.
                const double w = std::exp(-d2);
                r = r * (1 - w) + blob.r * w;
                g = g * (1 - w) + blob.g * w;
                b = b * (1 - w) + blob.b * w;
            }
            // bounded(9) yields 0..8, so the grain runs from -4 to +4 and is added equally to all
            // three channels.
            const int grain = int(random.bounded(9)) - 4;
            line[x] = qRgb(std::clamp(int(r) + grain, 0, 255), std::clamp(int(g) + grain, 0, 255),
                           std::clamp(int(b) + grain, 0, 255));
        }
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format, int quality,
                   QImageIOHandler::Transformations transformation)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // A quality of -1 leaves the writer's default.
    writer.setQuality(quality);
    writer.setTransformation(transformation);
    writer.write(image);
    return bytes;
}
