// The data folder holds exactly the files the game uses: every name of the media list exists
// at the size the screens expect, every file in the folder is on the list, and every media
// file name written in the game's sources is on the list.
#include "state/media_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace media = corvale::media;

namespace {

const fs::path kData = CORVALE_SOURCE_DATA_DIR;
// The sources are expected beside the data folder: for x/data this is x/src. A trailing slash in
// the macro would give x/data/src, because parent_path() then strips just the slash.
const fs::path kSources = fs::path(CORVALE_SOURCE_DATA_DIR).parent_path() / "src";

// Binary mode keeps line-end bytes untranslated. A file that can't be opened gives an empty string
// and no error; pictureSize then answers -1 x -1, which fails the size test.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string portraitName(int n)
{
    return "glad" + std::to_string(n) + ".jpg";
}

// Every file name of the media list, in list order.
std::vector<std::string> listedFiles()
{
    std::vector<std::string> names;
    for (auto n : media::kLists) names.emplace_back(n);
    for (auto n : media::kSounds) names.emplace_back(n);
    for (auto n : media::kMusic) names.emplace_back(n);
    for (const auto& p : media::kPictures) names.emplace_back(p.file);
    for (int n = 1; n <= media::kPortraitCount; ++n) names.push_back(portraitName(n));
    for (const auto& c : media::kCursors) names.emplace_back(c.file);
    return names;
}

// Big-endian, as PNG and JPEG store numbers; the little-endian readers below serve GIF and WAV.
// The cast matters: plain char may be signed, and bytes from 0x80 up would then spread sign bits
// over the result. The caller must make sure that i + 1 is inside the string.
unsigned be16(const std::string& s, std::size_t i)
{
    return (static_cast<unsigned char>(s[i]) << 8) | static_cast<unsigned char>(s[i + 1]);
}
unsigned le16(const std::string& s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]) | (static_cast<unsigned char>(s[i + 1]) << 8);
}
std::uint32_t le32(const std::string& s, std::size_t i)
{
    return le16(s, i) | (le16(s, i + 2) << 16);
}

struct Size {
    int width = -1;
    int height = -1;
};

// The size stored in a JPEG, PNG or GIF header; -1 x -1 when the file is none of them.
Size pictureSize(const std::string& bytes)
{
    // PNG keeps width and height as 32-bit numbers at bytes 16 and 20; just the low halves are
    // read, which is enough up to 65535. Reaching the last one takes 24 bytes.
    if (bytes.size() >= 24 && bytes.compare(1, 3, "PNG") == 0)
        return {static_cast<int>(be16(bytes, 18)), static_cast<int>(be16(bytes, 22))};
    if (bytes.size() >= 10 && bytes.compare(0, 3, "GIF") == 0)
        return {static_cast<int>(le16(bytes, 6)), static_cast<int>(le16(bytes, 8))};
    if (bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8) {
        // Walks the JPEG segments after the two start bytes. A segment has 0xFF, a marker and a
        // 16-bit length that counts itself but not the marker, so the step is 2 + length. Markers
        // 0xC0 to 0xC2 are frame headers: after the length and one precision byte come the height
        // at i + 5 and the width at i + 7.
        std::size_t i = 2;
        while (i + 9 < bytes.size() && static_cast<unsigned char>(bytes[i]) == 0xFF) {
            const unsigned marker = static_cast<unsigned char>(bytes[i + 1]);
            if (marker >= 0xC0 && marker <= 0xC2)
                return {static_cast<int>(be16(bytes, i + 7)), static_cast<int>(be16(bytes, i + 5))};
            i += 2 + be16(bytes, i + 2);
        }
    }
    return {};
}

TEST(DataManifest, NamesAreListedOnce)
{
    const auto names = listedFiles();
    std::set<std::string> seen;
    for (const auto& n : names) EXPECT_TRUE(seen.insert(n).second) << n << " is listed twice";
}

TEST(DataManifest, EveryListedFileIsInTheDataFolder)
{
    for (const auto& n : listedFiles()) {
        const fs::path path = kData / n;
        // ASSERT, because fs::file_size throws on a missing file; the test ends at the first one.
        ASSERT_TRUE(fs::is_regular_file(path))
            << n << " is missing from data/ (run tools/make-media)";
        EXPECT_GT(fs::file_size(path), 0u) << n;
    }
}

TEST(DataManifest, EveryFileInTheDataFolderIsUsed)
{
    const auto names = listedFiles();
    const std::set<std::string> listed(names.begin(), names.end());
    // Looks at the folder's top level and doesn't descend; a subfolder is itself reported as not a
    // plain file.
    for (const auto& entry : fs::directory_iterator(kData)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(entry.is_regular_file()) << name << " is not a plain file";
        EXPECT_TRUE(listed.count(name)) << name << " is in data/ but nothing uses it";
    }
}

TEST(DataManifest, PicturesHaveTheListedSize)
{
    for (const auto& p : media::kPictures) {
        const Size s = pictureSize(readFile(kData / p.file));
        EXPECT_EQ(s.width, p.width) << p.file;
        EXPECT_EQ(s.height, p.height) << p.file;
    }
    for (int n = 1; n <= media::kPortraitCount; ++n) {
        const Size s = pictureSize(readFile(kData / portraitName(n)));
        EXPECT_EQ(s.width, media::kPortraitWidth) << portraitName(n);
        EXPECT_EQ(s.height, media::kPortraitHeight) << portraitName(n);
    }
    for (const auto& c : media::kCursors) {
        const Size s = pictureSize(readFile(kData / c.file));
        EXPECT_EQ(s.width, 32) << c.file;
        EXPECT_EQ(s.height, 32) << c.file;
        EXPECT_TRUE(c.hotX >= 0 && c.hotX < 32 && c.hotY >= 0 && c.hotY < 32) << c.file;
    }
}

TEST(DataManifest, PictureFormatMatchesItsName)
{
    for (const auto& p : media::kPictures) {
        const std::string bytes = readFile(kData / p.file);
        const std::string name(p.file);
        // The extension keeps its dot and is compared with case, so .JPG or .jpeg ends in the last
        // branch.
        const std::string ext = name.substr(name.rfind('.'));
        if (ext == ".jpg")
            EXPECT_EQ(bytes.substr(0, 2), "\xFF\xD8") << name;
        else if (ext == ".png")
            EXPECT_EQ(bytes.substr(1, 3), "PNG") << name;
        else if (ext == ".gif")
            EXPECT_EQ(bytes.substr(0, 3), "GIF") << name;
        else
            ADD_FAILURE() << name << " has an unknown picture type";
    }
}

TEST(DataManifest, PortraitsAreDistinct)
{
    std::set<std::string> contents;
    for (int n = 1; n <= media::kPortraitCount; ++n)
        EXPECT_TRUE(contents.insert(readFile(kData / portraitName(n))).second)
            << portraitName(n) << " repeats an earlier portrait";
}

// Wave sounds: 16-bit PCM, audible, and never at full scale (a clipped sound).
TEST(DataManifest, SoundsAreCleanPcm)
{
    for (auto n : media::kSounds) {
        const std::string bytes = readFile(kData / n);
        ASSERT_GE(bytes.size(), 44u) << n;
        ASSERT_EQ(bytes.substr(0, 4), "RIFF") << n;
        ASSERT_EQ(bytes.substr(8, 4), "WAVE") << n;
        // Chunks follow the 12 bytes of RIFF header: a 4-byte id, a 32-bit length, then the body.
        // In the fmt body the format is at 0 and the bits per sample at 14, hence i + 8 and i +
        // 22. Other chunks are stepped over.
        std::size_t i = 12;
        unsigned format = 0, bits = 0;
        std::string samples;
        while (i + 8 <= bytes.size()) {
            const std::string id = bytes.substr(i, 4);
            const std::uint32_t size = le32(bytes, i + 4);
            if (id == "fmt ") {
                format = le16(bytes, i + 8);
                bits = le16(bytes, i + 22);
            } else if (id == "data") {
                samples = bytes.substr(i + 8, size);
            }
            // A chunk of odd length is followed by one pad byte that its length doesn't count: a
            // size of 5 moves on by 8 + 5 + 1 = 14.
            i += 8 + size + (size & 1);
        }
        ASSERT_EQ(format, 1u) << n;
        ASSERT_EQ(bits, 16u) << n;
        ASSERT_FALSE(samples.empty()) << n;
        int peak = 0;
        for (std::size_t k = 0; k + 1 < samples.size(); k += 2) {
            const auto v = static_cast<std::int16_t>(le16(samples, k));
            // Widened to int before abs, because -32768 has no positive counterpart in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        EXPECT_LT(peak, 32700) << n << " reaches full scale";
        EXPECT_GT(peak, 3000) << n << " is nearly silent";
    }
}

TEST(DataManifest, MusicIsMp3)
{
    for (auto n : media::kMusic) {
        const std::string bytes = readFile(kData / n);
        ASSERT_GE(bytes.size(), 4u) << n;
        const bool id3 = bytes.compare(0, 3, "ID3") == 0;
        // Without an ID3 tag the file must begin with a frame, whose first 11 bits are set: 0xFF,
        // then the top three bits of the next byte, as in 0xFB & 0xE0 = 0xE0.
        const bool frame = static_cast<unsigned char>(bytes[0]) == 0xFF &&
                           (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frame) << n;
    }
}

// A media or list file name written in the game's sources (as "name.ext") must be on the list,
// so that every screen finds what it loads.
TEST(DataManifest, NamesInTheSourcesAreListed)
{
    ASSERT_TRUE(fs::is_directory(kSources)) << kSources;
    const auto names = listedFiles();
    const std::set<std::string> listed(names.begin(), names.end());
    // Group 1 is the name without its quotes. The raw string needs the delimiter re, because the
    // pattern itself contains a bracket followed by a quote, which would end a plain one early. A
    // bare ".jpg" doesn't match, so names put together at run time are not checked here.
    const std::regex literal(R"re("([A-Za-z0-9_]+\.(jpg|png|gif|wav|mp3|txt))")re");
    // The list header is skipped, since its names are the list itself. Both paths start from
    // kSources, so the plain path comparison finds it.
    const fs::path self = kSources / "state" / "media_names.h";
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        if (!entry.is_regular_file() || entry.path() == self) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readFile(entry.path());
        // The iterator points into `text`, which must stay alive and unchanged through the loop.
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            const std::string name = (*it)[1];
            EXPECT_TRUE(listed.count(name))
                << fs::relative(entry.path(), kSources).string() << " uses \"" << name
                << "\", which src/state/media_names.h does not list";
        }
    }
}

}  // namespace
