/*
 * Turns a QImage into a GIF in one pass: the pixels are brought to ARGB32, each is matched to a
 * fixed palette and written as a plain 9-bit code, and the bytes are gathered in memory before one
 * write to the file. makePalette and nearest settle the colours, and BitWriter packs the codes
 * into bytes, which writeGif then cuts into the length-prefixed blocks GIF asks for. BitWriter
 * must be finished before its bytes are read.
 */
#include "gif.h"

#include <QFile>
#include <vector>

namespace {

// The last entry (a second white in the grey ramp) stands for transparent pixels.
constexpr int kTransparent = 255;

struct Palette {
    unsigned char rgb[256][3];
};

Palette makePalette()
{
    Palette p{};
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b, ++i) {
                p.rgb[i][0] = static_cast<unsigned char>(r * 51);
                p.rgb[i][1] = static_cast<unsigned char>(g * 51);
                p.rgb[i][2] = static_cast<unsigned char>(b * 51);
            }
    for (int k = 0; k < 40; ++k, ++i) {
        // The 40 greys run from 6 (k = 0) to 248 (k = 39); black and white already come from the
        // cube, and 216 + 40 fills the table exactly.
        const auto v = static_cast<unsigned char>((k + 1) * 255 / 41);
        p.rgb[i][0] = p.rgb[i][1] = p.rgb[i][2] = v;
    }
    return p;
}

// Returns 0 to 254 by weighted squared distance, so an opaque pixel can't land on the transparent
// entry. The largest distance, 9 * 255 * 255 = 585225, stays below the start value, and a tie
// keeps the lower index.
int nearest(const Palette& p, QRgb c)
{
    int best = 0;
    long bestDist = 1L << 30;
    for (int i = 0; i < kTransparent; ++i) {
        const long dr = qRed(c) - p.rgb[i][0];
        const long dg = qGreen(c) - p.rgb[i][1];
        const long db = qBlue(c) - p.rgb[i][2];
        const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

class BitWriter {
public:
    void put(unsigned code, int bits)
    {
        for (int i = 0; i < bits; ++i) {
            // Low bits go first: put(256, 9) on an empty writer yields one zero byte and leaves
            // bit 0 of the next set.
            if (code & (1u << i)) current_ |= static_cast<unsigned char>(1u << used_);
            if (++used_ == 8) flush();
        }
    }
    void finish()
    {
        if (used_ > 0) flush();
    }
    std::vector<unsigned char> bytes;

private:
    void flush()
    {
        bytes.push_back(current_);
        current_ = 0;
        used_ = 0;
    }
    unsigned char current_ = 0;
    int used_ = 0;
};

}  // namespace

bool writeGif(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Asked of the source, as the converted copy has an alpha channel in either case.
    const bool hasAlpha = source.hasAlphaChannel();
    const Palette palette = makePalette();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::vector<unsigned char> out = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&out](int v) {
        out.push_back(static_cast<unsigned char>(v & 0xff));
        out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    };
    word(image.width());
    word(image.height());
    out.push_back(0xF7);  // global colour table of 256 entries
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < 256; ++i)
        for (int k = 0; k < 3; ++k) out.push_back(palette.rgb[i][k]);
    if (hasAlpha) {
        // graphic control extension: palette entry kTransparent is transparent
        for (int b : {0x21, 0xF9, 4, 0x01, 0, 0, kTransparent, 0})
            out.push_back(static_cast<unsigned char>(b));
    }
    out.push_back(0x2C);
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.push_back(0);
    out.push_back(8);  // minimum code size

    // 9-bit codes: after the clear code (256) the decoder adds one table entry per code, and
    // it widens to 10 bits at entry 512, so a clear code goes out every 250 pixels (a few to
    // spare).
    BitWriter bits;
    const unsigned clear = 256, end = 257;
    bits.put(clear, 9);
    int sinceClear = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // 250 codes after a clear add 249 entries, 258 to 506, which stays short of 512.
            if (sinceClear == 250) {
                bits.put(clear, 9);
                sinceClear = 0;
            }
            const int index =
                hasAlpha && qAlpha(line[x]) < 128 ? kTransparent : nearest(palette, line[x]);
            bits.put(static_cast<unsigned>(index), 9);
            ++sinceClear;
        }
    }
    bits.put(end, 9);
    bits.finish();
    // A block's length is one byte, hence at most 255 bytes each; the zero after the loop ends the
    // data.
    for (std::size_t i = 0; i < bits.bytes.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, bits.bytes.size() - i);
        out.push_back(static_cast<unsigned char>(n));
        out.insert(out.end(), bits.bytes.begin() + static_cast<long>(i),
                   bits.bytes.begin() + static_cast<long>(i + n));
    }
    out.push_back(0);
    out.push_back(0x3B);
    return file.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size())) ==
           static_cast<qint64>(out.size());
}
