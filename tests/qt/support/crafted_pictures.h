// Picture files whose headers claim far more pixels than they carry: the shape of a
// decompression bomb.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace cg::qt::test {

// A bitmap header that claims width × height pixels and carries almost no pixel data.
inline QByteArray bitmapClaiming(qint32 width, qint32 height) {
    QByteArray b(54 + 16, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), b.data() + 2);
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b;
}

inline quint32 crc32(const QByteArray& data) {
    quint32 crc = 0xFFFFFFFF;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header claims width × height pixels, followed by a tiny valid image chunk:
// the shape of a decompression bomb.
inline QByteArray pngClaiming(quint32 width, quint32 height) {
    auto chunk = [](const char* type, const QByteArray& body) {
        QByteArray c(4, '\0');
        qToBigEndian<quint32>(quint32(body.size()), c.data());
        const QByteArray typed = QByteArray(type) + body;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(crc32(typed), crc.data());
        return c + typed + crc;
    };
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(width, ihdr.data());
    qToBigEndian<quint32>(height, ihdr.data() + 4);
    ihdr[8] = 8;                                                    // bit depth
    ihdr[9] = 2;                                                    // truecolour
    const QByteArray idat = qCompress(QByteArray(64, '\0')).mid(4); // zlib stream
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) +
           chunk("IEND", {});
}

} // namespace cg::qt::test
