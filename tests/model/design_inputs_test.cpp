/*
 * Tests the design-inputs tail: an "ORVX" tag, a little-endian 32-bit JSON length and a JSON
 * object. The object holds only values that differ from the defaults, plus any keys the reader did
 * not know. decodeDesignBlock reports the tail as absent, read, broken or foreign, and on anything
 * but a clean read it returns default inputs. Values outside their ranges fall back to their
 * defaults and are counted.
 */
#include "model/design_inputs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Builds the expected bytes by hand, so the tests fix the header layout instead of trusting the
// encoder. For example, {"hotWater":2} is 14 bytes, so the length bytes are 0e 00 00 00.
QByteArray blockWith(const QByteArray& json)
{
    QByteArray block("ORVX");
    char length[4];
    qToLittleEndian(static_cast<quint32>(json.size()), length);
    block.append(length, 4);
    return block + json;
}

// Every field differs from its default, including pumpT2 cleared to nullopt. The cleared state
// must round-trip as distinct from the default.
DesignInputs everythingSet()
{
    DesignInputs d;
    d.heatingLimit = 12;
    d.thermalBridge = 0.05;
    d.hotWater = 1.25;
    d.lockout = 6;
    d.pumpT1 = -10;
    d.pumpP1 = 7.5;
    d.pumpT2 = std::nullopt; // cleared by the user
    d.pumpP2 = 11;
    d.fuel = Fuel::PelletsKg;
    d.amount = 4200.5;
    d.efficiency = 0.9;
    d.hours = 1800;
    d.hotWaterShare = 15;
    return d;
}

TEST(DesignBlockTest, DefaultsWriteNothing)
{
    // All defaults write an empty tail, and an empty tail reads as Absent.
    EXPECT_TRUE(encodeDesignBlock({}).isEmpty());
    const DesignBlock read = decodeDesignBlock({});
    EXPECT_EQ(read.state, DesignBlockState::Absent);
    EXPECT_EQ(read.inputs, DesignInputs());
}

TEST(DesignBlockTest, RoundTripAndOnlyChangedKeys)
{
    const DesignInputs d = everythingSet();
    const DesignBlock read = decodeDesignBlock(encodeDesignBlock(d));
    EXPECT_EQ(read.state, DesignBlockState::Read);
    EXPECT_EQ(read.valuesOutOfRange, 0);
    EXPECT_EQ(read.inputs, d);

    DesignInputs one;
    one.hotWater = 0.75;
    const QByteArray block = encodeDesignBlock(one);
    // Only the changed key is written, at the top level of the object.
    EXPECT_EQ(block, blockWith(R"({"hotWater":0.75})"));
    EXPECT_EQ(decodeDesignBlock(block).inputs, one);
}

TEST(DesignBlockTest, UnknownKeysAreKeptAtEveryLevel)
{
    const QByteArray json =
        R"({"future":{"a":[1,2]},"heatPump":{"p1":8,"p2":10,"curve":"x"},"consumption":{"tariff":3}})";
    DesignBlock read = decodeDesignBlock(blockWith(json));
    ASSERT_EQ(read.state, DesignBlockState::Read);
    // Keys nested under heatPump are read, and the missing p1 temperature keeps its default of −7.
    EXPECT_EQ(read.inputs.pumpP1, 8.0);
    EXPECT_EQ(read.inputs.pumpT1, -7.0); // left out: the default
    read.inputs.lockout = 2;
    const QByteArray written = encodeDesignBlock(read.inputs);
    // mid(8) skips the 4-byte tag and the 4-byte length.
    const QJsonObject again = QJsonDocument::fromJson(written.mid(8)).object();
    EXPECT_EQ(again.value("future").toObject().value("a").toArray().size(), 2);
    EXPECT_EQ(again.value("heatPump").toObject().value("curve").toString(), "x");
    EXPECT_EQ(again.value("consumption").toObject().value("tariff").toInt(), 3);
    EXPECT_EQ(again.value("lockout").toDouble(), 2.0);

    // Unknown keys alone are still written: dropping them would lose another version's data.
    DesignInputs onlyUnknown;
    onlyUnknown.unknownKeys.insert("future", 1);
    EXPECT_FALSE(encodeDesignBlock(onlyUnknown).isEmpty());
}

TEST(DesignBlockTest, OutOfRangeValuesTakeTheirDefaultsAndAreCounted)
{
    // Six values are refused: heatingLimit 14.5, thermalBridge 0.7, lockout given as a string,
    // fuel "coal", hours 99999 and amount −1. hotWater 2 and efficiency 0.95 are accepted.
    const DesignBlock read = decodeDesignBlock(
        blockWith(R"({"heatingLimit":14.5,"thermalBridge":0.7,"hotWater":2,"lockout":"6",)"
                  R"("consumption":{"fuel":"coal","efficiency":0.95,"hours":99999,"amount":-1}})"));
    ASSERT_EQ(read.state, DesignBlockState::Read);
    EXPECT_EQ(read.valuesOutOfRange, 6);
    // A refused value takes its default: heatingLimit becomes 15, thermalBridge 0, lockout 0, fuel
    // gas, hours 2000, and amount stays empty.
    EXPECT_EQ(read.inputs.heatingLimit, 15);
    EXPECT_EQ(read.inputs.thermalBridge, 0.0);
    EXPECT_EQ(read.inputs.hotWater, 2.0);
    EXPECT_EQ(read.inputs.lockout, 0.0);
    EXPECT_EQ(read.inputs.fuel, Fuel::GasKwh);
    EXPECT_EQ(read.inputs.efficiency, 0.95);
    EXPECT_EQ(read.inputs.hours, 2000.0);
    EXPECT_FALSE(read.inputs.amount);
}

TEST(DesignBlockTest, BrokenOrForeignTailsGiveTheDefaults)
{
    const QByteArray good = blockWith(R"({"hotWater":2})");
    const struct
    {
        const char* name;
        QByteArray tail;
        DesignBlockState state;
    } cases[] = {
        {"length too long", good.left(good.size() - 1), DesignBlockState::Broken},
        {"bytes after the block", good + "x", DesignBlockState::Broken},
        {"header cut short", QByteArray("ORVX\x01", 5), DesignBlockState::Broken},
        {"not JSON", blockWith("{hotWater:2}"), DesignBlockState::Broken},
        {"JSON but no object", blockWith("[2]"), DesignBlockState::Broken},
        {"something else", QByteArray("PK\x03\x04 and more"), DesignBlockState::Foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignBlock read = decodeDesignBlock(c.tail);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.inputs, DesignInputs());
    }
}

} // namespace
