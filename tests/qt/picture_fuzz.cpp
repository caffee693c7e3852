// Mutated pictures fed to the picture reader from a seed, for as long as asked:
//   picture_fuzz --seed N [--seconds S] [--pictures K]
// Each picture starts from a small valid file of one of the formats the reader takes (bitmaps
// of every depth, compressed and OS/2 ones among them, PNG, JPEG, GIF, icons) and gets a few
// mutations: flipped and overwritten bytes, cuts, removed and repeated stretches, absurd
// declared sizes, with PNG checksums made good again now and then so that the damage gets
// past them. The reader must refuse it or hand back a sensible image, within a time and a
// memory bound; a failure is printed with the picture's seed and kept in the working folder.
#include "qt/picture_files.h"
#include "qt/support/write_file.h"
#include "support/fuzz_run.h"
#include "support/memory_bound.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// A picture may take this long to be read or refused.
constexpr unsigned secondsAPicture = 20;
// The reader's own decode limit is some 400 MB; a peak far above it is unbounded growth.
constexpr long peakKilobytes = 3L * 1024 * 1024;

struct Sample {
    const char* name;
    QByteArray bytes;
};

// A small drawing with something in every region, so that every row and colour is used.
QImage drawing() {
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 11, (x ^ y) * 13));
    return image;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

void put16(QByteArray& b, qsizetype at, quint16 v) {
    qToLittleEndian<quint16>(v, b.data() + at);
}
void put32(QByteArray& b, qsizetype at, quint32 v) {
    qToLittleEndian<quint32>(v, b.data() + at);
}

// An 8-bit bitmap with its rows run-length encoded: a run of each pixel, rows closed.
QByteArray rle8(const QImage& image) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    QByteArray b = encoded(indexed, "BMP");
    const quint32 pixelsAt = qFromLittleEndian<quint32>(b.constData() + 10);
    b.truncate(pixelsAt);
    for (int y = indexed.height() - 1; y >= 0; --y) {
        for (int x = 0; x < indexed.width(); ++x) {
            b.append(char(1));
            b.append(char(indexed.pixelIndex(x, y)));
        }
        b.append(2, '\0'); // end of the row
    }
    b.append('\0');
    b.append('\1');  // end of the bitmap
    put32(b, 30, 1); // compression: RLE8
    put32(b, 34, quint32(b.size() - pixelsAt));
    put32(b, 2, quint32(b.size()));
    return b;
}

// The same pixels behind the old 12-byte OS/2 header, 24 bits a pixel.
QByteArray os2(const QImage& image) {
    const int stride = (image.width() * 3 + 3) / 4 * 4;
    QByteArray b(14 + 12, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 26);
    put32(b, 14, 12);
    put16(b, 18, quint16(image.width()));
    put16(b, 20, quint16(image.height()));
    put16(b, 22, 1);
    put16(b, 24, 24);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            row[3 * x] = char(qBlue(p));
            row[3 * x + 1] = char(qGreen(p));
            row[3 * x + 2] = char(qRed(p));
        }
        b += row;
    }
    put32(b, 2, quint32(b.size()));
    return b;
}

// A GIF of two frames in four colours, its LZW codes written three bits wide: a clear code
// after every two pixels keeps the code width from growing.
QByteArray gif(const QImage& image) {
    QByteArray b("GIF89a");
    const auto le16 = [&b](int v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    le16(image.width());
    le16(image.height());
    b.append(char(0x91)); // a global table of four colours
    b.append(2, '\0');
    for (QRgb c : {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    for (int frame = 0; frame < 2; ++frame) {
        b.append("\x21\xF9\x04\x04\x0A\x00\x00\x00", 8); // 0,1 s a frame
        b.append(char(0x2C));
        le16(0);
        le16(0);
        le16(image.width());
        le16(image.height());
        b.append('\0');
        b.append(char(2)); // the least code size
        QByteArray data;
        quint32 bits = 0;
        int held = 0;
        const auto code = [&](quint32 c) {
            bits |= c << held;
            held += 3;
            while (held >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                held -= 8;
            }
        };
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (n++ % 2 == 0) code(4); // clear
                code(quint32((qRed(image.pixel(x, y)) / 64 + frame) % 4));
            }
        code(5); // end of the data
        if (held > 0) data.append(char(bits & 0xFF));
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            b.append(char(block.size()));
            b += block;
        }
        b.append('\0');
    }
    b.append(char(0x3B));
    return b;
}

std::vector<Sample> samples() {
    const QImage image = drawing();
    QImage alpha = image.convertToFormat(QImage::Format_ARGB32);
    alpha.setPixel(3, 3, qRgba(10, 20, 30, 40));
    return {
        {"bitmap 24-bit", encoded(image, "BMP")},
        {"bitmap 8-bit", encoded(image.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"bitmap 1-bit", encoded(image.convertToFormat(QImage::Format_Mono), "BMP")},
        {"bitmap 32-bit with alpha", encoded(alpha, "BMP")},
        {"bitmap RLE8", rle8(image)},
        {"bitmap OS/2", os2(image)},
        {"png", encoded(image, "PNG")},
        {"png indexed", encoded(image.convertToFormat(QImage::Format_Indexed8), "PNG")},
        {"png with alpha", encoded(alpha, "PNG")},
        {"jpeg", encoded(image, "JPEG")},
        {"jpeg progressive", encoded(image, "JPEG", true)},
        {"gif", gif(image)},
        {"icon", encoded(image, "ICO")},
    };
}

quint32 crc32(const char* data, qsizetype size) {
    quint32 crc = 0xFFFFFFFF;
    for (qsizetype k = 0; k < size; ++k) {
        crc ^= quint8(data[k]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

// Every PNG chunk's checksum computed again over what the chunk now holds.
void fixPngChecksums(QByteArray& b) {
    qsizetype at = 8;
    while (at + 12 <= b.size()) {
        const qsizetype length = qFromBigEndian<quint32>(b.constData() + at);
        if (length < 0 || length > b.size() - at - 12) return;
        qToBigEndian<quint32>(crc32(b.constData() + at + 4, length + 4),
                              b.data() + at + 8 + length);
        at += 12 + length;
    }
}

// The places where each format declares a size, as (offset, bytes, big-endian).
struct SizeField {
    qsizetype at;
    int bytes;
    bool big;
};
std::vector<SizeField> sizeFields(const QByteArray& b) {
    std::vector<SizeField> fields;
    if (b.startsWith("BM")) {
        fields = {{2, 4, false}, {10, 4, false}, {14, 4, false}, {34, 4, false}, {46, 4, false}};
        if (qFromLittleEndian<quint32>(b.constData() + 14) == 12)
            fields.insert(fields.end(), {{18, 2, false}, {20, 2, false}, {24, 2, false}});
        else
            fields.insert(fields.end(), {{18, 4, false}, {22, 4, false}, {28, 2, false}});
    } else if (b.startsWith("\x89PNG")) {
        fields = {{16, 4, true}, {20, 4, true}, {8, 4, true}};
    } else if (b.startsWith("GIF")) {
        fields = {{6, 2, false}, {8, 2, false}};
        const qsizetype image = b.indexOf('\x2C', 13);
        if (image > 0) fields.insert(fields.end(), {{image + 5, 2, false}, {image + 7, 2, false}});
    } else if (b.startsWith("\xFF\xD8")) {
        for (const char* marker : {"\xFF\xC0", "\xFF\xC2"}) {
            const qsizetype frame = b.indexOf(QByteArray(marker, 2));
            if (frame > 0)
                fields.insert(fields.end(), {{frame + 5, 2, true}, {frame + 7, 2, true}});
        }
    } else if (b.startsWith(QByteArray("\0\0\1\0", 4))) {
        fields = {{4, 2, false}, {6, 1, false}, {7, 1, false}, {14, 4, false}, {18, 4, false}};
    }
    return fields;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed)
        : random_(seed) {}

    std::size_t pick(std::size_t n) { return std::size_t(random_() % n); }

    // Mutates the bytes and says how, one word a mutation.
    std::string mutate(QByteArray& b) {
        std::string how;
        for (std::size_t n = 1 + pick(3); n > 0 && !b.isEmpty(); --n) {
            const qsizetype at = qsizetype(pick(std::size_t(b.size())));
            switch (pick(7)) {
            case 0:
                for (std::size_t k = 1 + pick(8); k > 0; --k)
                    b[qsizetype(pick(std::size_t(b.size())))] ^= char(1 << pick(8));
                how += " flipped";
                break;
            case 1: {
                static constexpr std::array<char, 6> odd{'\0',   '\xFF', '\x7F',
                                                         '\x80', '\x01', '\xFE'};
                for (std::size_t k = 1 + pick(4); k > 0; --k)
                    b[qsizetype(pick(std::size_t(b.size())))] = odd[pick(odd.size())];
                how += " overwritten";
                break;
            }
            case 2:
                b.truncate(at);
                how += " cut@" + std::to_string(at);
                break;
            case 3:
                b.remove(at, qsizetype(1 + pick(64)));
                how += " removed@" + std::to_string(at);
                break;
            case 4: {
                const QByteArray stretch = b.mid(at, qsizetype(1 + pick(256)));
                for (std::size_t k = 1 + pick(3); k > 0; --k)
                    b.insert(at, stretch);
                how += " repeated@" + std::to_string(at);
                break;
            }
            default: {
                const std::vector<SizeField> fields = sizeFields(b);
                if (fields.empty()) break;
                static constexpr std::array<quint32, 9> absurd{
                    0, 1, 0x7FFF, 0xFFFF, 50000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 1u << 20};
                const SizeField& f = fields[pick(fields.size())];
                if (f.at + f.bytes > b.size()) break;
                const quint32 v = absurd[pick(absurd.size())];
                for (int k = 0; k < f.bytes; ++k) {
                    const int shift = 8 * (f.big ? f.bytes - 1 - k : k);
                    b[f.at + k] = char((v >> shift) & 0xFF);
                }
                how += " size@" + std::to_string(f.at) + "=" + std::to_string(v);
                break;
            }
            }
        }
        if (b.startsWith("\x89PNG") && pick(2) == 0) {
            fixPngChecksums(b);
            how += " checksums";
        }
        return how;
    }

private:
    std::mt19937_64 random_;
};

using cg::test::peakMemoryKilobytes;

} // namespace

using cg::qt::test::writeFile;

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // The readers complain of every damaged file they meet.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    cg::test::FuzzRun run;
    if (!run.parse(argc, argv, "--pictures")) return 2;
    const std::vector<Sample> all = samples();
    QTemporaryDir dir;
    const QString path = dir.filePath("disegno");
    // Unharmed, every sample is a picture: otherwise the mutants would test nothing.
    for (const Sample& sample : all)
        if (!writeFile(path, sample.bytes) || !cg::qt::readPicture(path)) {
            std::printf("FAILURE: the sample %s is not read\n", sample.name);
            return 1;
        }
    std::uint64_t shown = 0;
    std::printf("picture_fuzz: %zu sample pictures, from seed %llu\n", all.size(),
                (unsigned long long)run.seed);
    std::string description;
    run.run(
        [&](std::uint64_t own) {
            Mutator m(own);
            const Sample& sample = all[m.pick(all.size())];
            QByteArray bytes = sample.bytes;
            description =
                "seed " + std::to_string(own) + ", " + sample.name + ":" + m.mutate(bytes);
            if (!writeFile(path, bytes)) {
                std::printf("FAILURE: cannot write the picture of %s\n", description.c_str());
                return true;
            }
            std::optional<QImage> image;
            {
                const cg::test::Watchdog watchdog(
                    secondsAPicture, "a picture took too long to be read: " + description);
                image = cg::qt::readPicture(path);
            }
            std::string fault;
            if (image &&
                (image->isNull() || qint64(image->width()) * image->height() > 100'000'000))
                fault = "an image of " + std::to_string(image->width()) + " x " +
                        std::to_string(image->height()) + " pixels handed back";
            if (peakMemoryKilobytes() > peakKilobytes)
                fault =
                    "the memory grew to " + std::to_string(peakMemoryKilobytes() / 1024) + " MB";
            if (image) ++shown;
            if (fault.empty()) return false;
            const std::string kept = "picture_fuzz_failure_" + std::to_string(own);
            QFile::remove(QString::fromStdString(kept));
            QFile::copy(path, QString::fromStdString(kept));
            std::printf("FAILURE: %s: %s (kept as %s)\n", description.c_str(), fault.c_str(),
                        kept.c_str());
            return true;
        },
        [&](double seconds) {
            std::printf("picture_fuzz: %.0f s: %llu pictures, %llu shown, %llu failures\n", seconds,
                        (unsigned long long)run.done + 1, (unsigned long long)shown,
                        (unsigned long long)run.failures);
        });
    std::printf("pictures: %llu pictures, %llu shown, %llu failures, %.0f pictures a second\n",
                (unsigned long long)run.done, (unsigned long long)shown,
                (unsigned long long)run.failures, double(run.done) / std::max(run.elapsed(), 1e-9));
    return run.failures == 0 ? 0 : 1;
}
