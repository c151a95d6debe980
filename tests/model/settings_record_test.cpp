/*
 * Round-trips the fixed-size settings record through encodeSettings and decodeSettings, and checks
 * applyFactoryDefaults. The first test sets a few fields and reads their bytes back at fixed
 * offsets. The second fills the reserved gaps with a pattern and expects decoding and re-encoding
 * to keep it byte for byte. The third checks which fields the factory defaults overwrite and which
 * they leave alone.
 */
#include "model/settings_record.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TEST(SettingsRecordTest, FieldsLieAtTheirOffsets)
{
    SettingsRecord s;
    s.PresetName[0] = QStringLiteral("Altbau");
    s.PresetName[6] = QStringLiteral("Eigene");
    s.PresetKRoof[6] = 2.5f;
    s.DefaultOutdoorTemperature = -12;
    s.PlausibilityChecks = true;
    s.RecentFiles[1] = QStringLiteral("/b.orv");
    s.PresetLayerTables[3][6][2][4] = QString(64, QLatin1Char('z'));
    const QByteArray bytes = encodeSettings(s);

    // The record encodes to 36732 bytes here, and every offset below is counted from its start.
    ASSERT_EQ(bytes.size(), 36732);
    // A string field is stored as a length byte followed by its characters: 0x06, then the six
    // letters of the preset name.
    EXPECT_EQ(bytes.mid(5921, 7), QByteArray("\x06"
                                             "Altbau"));
    EXPECT_EQ(bytes.mid(6827, 7), QByteArray("\x06"
                                             "Eigene"));
    // Floats take four little-endian bytes, and the seventh slot lies 6 × 4 = 24 bytes past 580;
    // 2.5 is 0x40200000, which reads back as 00 00 20 40.
    EXPECT_EQ(bytes.mid(580 + 24, 4), QByteArray::fromHex("00002040"));
    // -12 as a little-endian 32-bit integer is f4 ff ff ff.
    EXPECT_EQ(bytes.mid(7020, 4), QByteArray::fromHex("f4ffffff"));
    EXPECT_EQ(bytes[7048], 1);
    EXPECT_EQ(bytes.mid(7124 + 256, 7), QByteArray("\x06/b.orv"));
    // The helper takes each subscript of [3][6][2][4] one higher. Its offset plus the 64-character
    // width lands on 36728, which still holds a 'z', while the byte after it is 0.
    EXPECT_EQ(settingsLayerCellOffset(4, 7, 3, 5) + 64, 36728);
    EXPECT_EQ(bytes[36728], 'z');
    EXPECT_EQ(bytes[36729], 0);
}

TEST(SettingsRecordTest, ReservedBytesAreKeptAsRead)
{
    QByteArray file = encodeSettings(shippedDefaultSettings(QStringLiteral("/opt/orvenna/")));
    // The pattern varies along each range and is never zero, so a decoder that dropped or zeroed
    // these bytes would fail the equality below.
    for (auto [from, to] :
         {std::pair{31, 52}, {203, 496}, {6978, 6980}, {7046, 7047}, {9428, 9429}, {36729, 36732}})
        for (int i = from; i < to; ++i)
            file[i] = char(0xa0 + (i % 7));
    const auto s = decodeSettings(file);
    ASSERT_TRUE(s);
    EXPECT_EQ(encodeSettings(*s), file);
    EXPECT_EQ(s->BuildingsFolder, QStringLiteral("/opt/orvenna/"));
    EXPECT_EQ(s->PresetName[5], QStringLiteral("k-Werte nach WÄRMESCHUTZVERORDNUNG 95"));
    EXPECT_EQ(s->PresetTextRoof[0], QStringLiteral("Decke/Dach: 20 cm Dämmung 035 "));
    EXPECT_EQ(s->PresetRGroundWall[3], 0.65f);
    // A file one byte short of 36732 does not decode at all.
    EXPECT_FALSE(decodeSettings(file.left(36731)));
}

TEST(SettingsRecordTest, FactoryDefaultsTouchOnlyTheirFields)
{
    SettingsRecord s;
    s.DefaultRoomTemperature = 22;
    s.PresetName[2] = QStringLiteral("mine");
    s.EditorName = QStringLiteral("Ingrid");
    s.RecentFiles[0] = QStringLiteral("/x.orv");
    s.PresetPassword = QStringLiteral("pw");
    s.LoadIncreasePercent = 15;
    s.ShowToolbar = false;
    // Of the fields set above, the ones compared with factory values below are overwritten, and
    // the rest must come through unchanged.
    applyFactoryDefaults(s, QStringLiteral("/prog/"));
    EXPECT_EQ(s.AirDensity, 1.22f);
    EXPECT_EQ(s.AirHeatCapacity, 1.01f);
    EXPECT_EQ(s.GroundConductivity, 1.2f);
    EXPECT_EQ(s.InnerSurfaceResistance, 0.13f);
    EXPECT_EQ(s.OuterSurfaceResistance, 0.04f);
    EXPECT_EQ(s.LoadIncreasePercent, 0);
    EXPECT_TRUE(s.ShowToolbar && s.PlausibilityChecks && s.AutoSave && s.ShowWelcomeWindow);
    EXPECT_FALSE(s.StartMaximized || s.MaximizeMainOnly);
    EXPECT_EQ(s.BuildingsFolder, QStringLiteral("/prog/"));
    EXPECT_EQ(s.DefaultRoomTemperature, 22);
    EXPECT_EQ(s.PresetName[2], QStringLiteral("mine"));
    EXPECT_EQ(s.EditorName, QStringLiteral("Ingrid"));
    EXPECT_EQ(s.RecentFiles[0], QStringLiteral("/x.orv"));
    EXPECT_EQ(s.PresetPassword, QStringLiteral("pw"));
}

} // namespace
