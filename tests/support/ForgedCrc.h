#pragma once

#include <QByteArray>
#include <cstdint>

// data followed by four bytes that make its CRC-32 come out as target: two different contents
// of one size and one CRC-32, the collision a CRC alone cannot tell apart.
QByteArray withCrc(QByteArray data, uint32_t target);
