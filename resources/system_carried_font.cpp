// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/system_carried_font.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <cstring>
#include <memory>

#include "carried_font_identity.h"

namespace {

// Asks fontconfig for the faces of one family at regular weight and upright, and sorts each into
// the carried font file or another face. A file is recognised by its size and its opening bytes,
// compared with constants from carried_font_identity.h. The first match supplies the path; the
// rest only decide whether that face stands alone.
constexpr char kCarriedFamily[] = "Liberation Sans";

bool isCarriedFontFile(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    // The size is compared before anything is read, so a file of another length costs no more than
    // its opening. One that cannot be opened counts as another face.
    if (!file.open(QIODevice::ReadOnly) || file.size() != kCarriedFontBytes)
        return false;
    const QByteArray directory = file.read(sizeof kCarriedFontDirectory);
    return directory.size() == sizeof kCarriedFontDirectory &&
           std::memcmp(directory.constData(), kCarriedFontDirectory,
                       sizeof kCarriedFontDirectory) == 0;
}

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* objects) const { FcObjectSetDestroy(objects); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* faces) const { FcFontSetDestroy(faces); }
};

}  // namespace

SystemCarriedFont systemCarriedFont() {
    const std::unique_ptr<FcPattern, PatternDeleter> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kCarriedFamily, FC_WEIGHT, FcTypeInteger,
                       FC_WEIGHT_REGULAR, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr));
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> asked(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    // An empty result makes addCarriedFont() fall back to unpacking the built-in font.
    if (!wanted || !asked)
        return {};
    // The configuration Qt's font database reads: its first use loads it for both.
    const std::unique_ptr<FcFontSet, FontSetDeleter> faces(
        FcFontList(nullptr, wanted.get(), asked.get()));
    if (!faces)
        return {};
    SystemCarriedFont found;
    int others = 0;
    for (int i = 0; i < faces->nfont; ++i) {
        FcChar8* path = nullptr;
        int index = 0;
        // Once a file is found this condition fails, so a second copy of the same file under
        // another path counts as another face: two copies give others = 1 and alone = false.
        if (found.file.isEmpty() &&
            FcPatternGetString(faces->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetInteger(faces->fonts[i], FC_INDEX, 0, &index) == FcResultMatch &&
            index == 0 && isCarriedFontFile(reinterpret_cast<const char*>(path))) {
            found.file = QString::fromLocal8Bit(reinterpret_cast<const char*>(path));
        } else {
            ++others;
        }
    }
    found.alone = !found.file.isEmpty() && others == 0;
    return found;
}
