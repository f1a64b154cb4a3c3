// The committed pictures are exactly what the generators in tools/ make: nobody has to trust a
// binary file that cannot be read in review.
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "jpeg_encoder.h"
#include "pictures.h"
#include "program_icon.h"
#include "schematic_drawing.h"

namespace {

std::vector<std::uint8_t> bytesOf(const QByteArray& data) {
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

std::vector<std::uint8_t> committedFile(const char* name) {
    QFile file(QStringLiteral(FERROWID_RESOURCES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return bytesOf(file.readAll());
}

TEST(Generators, SchematicGeneratorYieldsTheBuiltInJpeg) {
    EXPECT_EQ(encodeJpeg(drawSchematic()), bytesOf(schematicJpeg()));
}

TEST(Generators, IconGeneratorYieldsTheCommittedIco) {
    EXPECT_EQ(encodeIco(drawProgramIcon()), committedFile("ferrowid.ico"));
}

}  // namespace
