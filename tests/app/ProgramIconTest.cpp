#include <QByteArray>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The icon file the Windows program carries: every size of the desktop icon, each a PNG
// of the size its entry gives.
TEST(ProgramIcon, TheIconFileHoldsEverySizeAsAPicture)
{
    QFile file(QStringLiteral(ORVANTA_ICON_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 6);
    EXPECT_EQ(LittleEndian(bytes, 0, 2), 0u);
    EXPECT_EQ(LittleEndian(bytes, 2, 2), 1u);
    const quint32 count = LittleEndian(bytes, 4, 2);
    ASSERT_GE(bytes.size(), qsizetype(6 + 16 * count));
    std::set<int> sizes;
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        const int width = quint8(bytes.at(entry)) == 0 ? 256 : quint8(bytes.at(entry));
        const int height = quint8(bytes.at(entry + 1)) == 0 ? 256 : quint8(bytes.at(entry + 1));
        const quint32 length = LittleEndian(bytes, entry + 8, 4);
        const quint32 offset = LittleEndian(bytes, entry + 12, 4);
        ASSERT_LE(qsizetype(offset) + qsizetype(length), bytes.size()) << i;
        const QImage picture = QImage::fromData(bytes.mid(offset, length), "PNG");
        ASSERT_FALSE(picture.isNull()) << i;
        EXPECT_EQ(picture.size(), QSize(width, height)) << i;
        EXPECT_EQ(width, height) << i;
        sizes.insert(width);
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));
}

#ifdef _WIN32
// A window program, not a console one, with the icon and the version among its resources.
TEST(ProgramIcon, TheWindowsProgramIsAGuiProgramWithIconAndVersion)
{
    const HMODULE program = LoadLibraryExW(ORVANTA_PROGRAM_W, nullptr, LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)), nullptr);  // RT_GROUP_ICON
    EXPECT_NE(FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16)), nullptr);  // RT_VERSION
    FreeLibrary(program);

    QFile file(QStringLiteral(ORVANTA_PROGRAM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray image = file.readAll();
    ASSERT_GT(image.size(), 0x40);
    const quint32 header = LittleEndian(image, 0x3C, 4);
    ASSERT_LT(qsizetype(header) + 0x5E, image.size());
    EXPECT_EQ(image.mid(header, 4), QByteArray("PE\0\0", 4));
    // The optional header follows the 24 bytes of signature and file header; Subsystem is at 68.
    EXPECT_EQ(LittleEndian(image, header + 24 + 68, 2), 2u);  // IMAGE_SUBSYSTEM_WINDOWS_GUI
}
#endif

} // namespace
