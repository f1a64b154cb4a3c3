// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's copy of the window font stands in for the carried one only where it is the very
// same file; it serves as it is only where it is the only regular face of the family, else the
// window could be drawn in another version of the font.
#include "resources/system_carried_font.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

namespace {

enum class Copy { Same, OtherChecksum, OtherSize };

QByteArray carriedFont() {
    QFile file(QStringLiteral(FERROWID_RESOURCES "/fonts/LiberationSans-Regular.ttf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The carried font as a system might hold it: the same, or another build of it whose table
// directory or length differs while fontconfig still lists it as Liberation Sans Regular.
QByteArray copyOfCarriedFont(Copy copy) {
    QByteArray font = carriedFont();
    constexpr int kFirstTableChecksum = 12 + 4;
    if (copy == Copy::OtherChecksum)
        font[kFirstTableChecksum] = static_cast<char>(font[kFirstTableChecksum] ^ 0x01);
    if (copy == Copy::OtherSize)
        font.append(4, '\0');
    return font;
}

// Makes a font configuration of the given font files current while it lives.
class FontFolder {
  public:
    explicit FontFolder(const std::vector<Copy>& copies) : saved_(FcConfigReference(nullptr)) {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            QFile file(pathOf(i));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(copyOfCarriedFont(copies[i]));
        }
        FcConfig* config = FcConfigCreate();
        const QByteArray cacheFolder = "<fontconfig><cachedir>" + QFile::encodeName(cache_.path()) +
                                       "</cachedir></fontconfig>";
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(cacheFolder.data()),
                                       FcTrue);
        const QByteArray fonts = QFile::encodeName(fonts_.path());
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(fonts.constData()));
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);  // the current configuration keeps its own reference
    }
    QString pathOf(std::size_t copy) const {
        return QDir(fonts_.path()).filePath(QStringLiteral("copy%1.ttf").arg(copy));
    }
    ~FontFolder() {
        FcConfigSetCurrent(saved_);
        FcConfigDestroy(saved_);
    }

  private:
    QTemporaryDir fonts_, cache_;
    FcConfig* saved_;
};

struct Case {
    const char* name;
    std::vector<Copy> copies;
    int sameCopy;  // the index of the copy found as the carried file, or -1
    bool alone;
};

void PrintTo(const Case& fonts, std::ostream* out) { *out << fonts.name; }

class CarriedFontOnSystem : public testing::TestWithParam<Case> {};

TEST_P(CarriedFontOnSystem, FindsOnlyTheSameFileAndTellsWhetherItIsTheOnlyOne) {
    const FontFolder folder(GetParam().copies);
    const SystemCarriedFont found = systemCarriedFont();
    const int same = GetParam().sameCopy;
    EXPECT_EQ(found.file, same < 0 ? QString() : folder.pathOf(static_cast<std::size_t>(same)));
    EXPECT_EQ(found.alone, GetParam().alone);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CarriedFontOnSystem,
    testing::Values(Case{"NoneInstalled", {}, -1, false}, Case{"TheSame", {Copy::Same}, 0, true},
                    Case{"AnotherBuild", {Copy::OtherChecksum}, -1, false},
                    Case{"AnotherLength", {Copy::OtherSize}, -1, false},
                    Case{"TheSameBesideAnother", {Copy::Same, Copy::OtherChecksum}, 0, false},
                    Case{"AnotherBesideTheSame", {Copy::OtherSize, Copy::Same}, 1, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
