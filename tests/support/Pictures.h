#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

// A photograph's stand-in: soft coloured blobs on a gradient with a little grain, the same for
// the same seed.
QImage scene(quint32 seed, int width = 640, int height = 480);
// The picture in a format ("jpg", "png"), at a JPEG quality and with an EXIF turn when given.
QByteArray encoded(const QImage& image, const char* format, int quality = -1,
                   QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone);
