/*
 * Encodes and decodes an optional block of design inputs: the four bytes ORVX, a little-endian
 * 32-bit length, then compact JSON. Only values that differ from a default-constructed
 * DesignInputs are written. Keys the reader does not know are kept in the three unknown objects
 * and written back, so they survive a round trip. Decoding tells a missing, foreign, broken and
 * read block apart. It counts each value it refuses in valuesOutOfRange and leaves the default in
 * place for it.
 */
#include "model/design_inputs.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QtEndian>

#include <cmath>

namespace orv {

namespace {

constexpr char kMagic[4] = {'O', 'R', 'V', 'X'};
constexpr qsizetype kHeaderSize = 8;

// fuelInfo and fuelFromKey index this table by the Fuel value, so the entry order must follow the
// enum. The first string of each entry is the key stored in the JSON.
const std::array<FuelInfo, kFuels> kFuelTable{{
    {"gas-kwh", "Erdgas in kWh", "kWh", 1.0},
    {"gas-m3", "Erdgas in m³", "m³", 10.0},
    {"oil-l", "Heizöl in l", "l", 10.0},
    {"lpg-l", "Flüssiggas in l", "l", 6.57},
    {"pellets-kg", "Holzpellets in kg", "kg", 4.9},
    {"district-kwh", "Fernwärme in kWh", "kWh", 1.0},
    {"power-kwh", "Strom in kWh", "kWh", 1.0},
}};

const QString kHeatingLimit = QStringLiteral("heatingLimit");
const QString kThermalBridge = QStringLiteral("thermalBridge");
const QString kHotWater = QStringLiteral("hotWater");
const QString kLockout = QStringLiteral("lockout");
const QString kHeatPump = QStringLiteral("heatPump");
const QString kConsumption = QStringLiteral("consumption");
// This order matches pumpFields, so even indices are temperatures and odd ones are capacities.
const QStringList kPumpKeys{QStringLiteral("t1"), QStringLiteral("p1"), QStringLiteral("t2"),
                            QStringLiteral("p2")};
const QString kFuel = QStringLiteral("fuel");
const QString kAmount = QStringLiteral("amount");
const QString kEfficiency = QStringLiteral("efficiency");
const QString kHours = QStringLiteral("hours");
const QString kHotWaterShare = QStringLiteral("hotWaterShare");

// The pointers point into d and are valid only while d lives. encodeDesignBlock takes them from
// copies because its d is const.
std::array<std::optional<double>*, 4> pumpFields(DesignInputs& d)
{
    return {&d.pumpT1, &d.pumpP1, &d.pumpT2, &d.pumpP2};
}

// Reads the keys of one object: the known ones through `known`, the rest into `unknown`.
class Reader
{
  public:
    explicit Reader(int& outOfRange) : m_outOfRange(outOfRange) {}

    // A number in range replaces `target`; anything else there leaves the default and counts once.
    template <typename T> void number(const QJsonValue& value, const InputRange& range, T& target)
    {
        if (value.isUndefined())
            return;
        const double v = value.toDouble(std::nan(""));
        // A string, a boolean, null or a number outside the range each counts once and leaves
        // target unchanged.
        if (!value.isDouble() || !std::isfinite(v) || !range.contains(v)) {
            ++m_outOfRange;
            return;
        }
        if constexpr (std::is_same_v<T, int>) {
            // An int target also refuses fractions: 2.5 counts as out of range, while 3.0 becomes
            // 3.
            if (v != std::floor(v)) {
                ++m_outOfRange;
                return;
            }
            target = static_cast<int>(v);
        } else {
            target = v;
        }
    }

  private:
    int& m_outOfRange;
};

// The object is taken by value, so the caller's object stays whole.
QJsonObject withoutKeys(QJsonObject object, const QStringList& keys)
{
    for (const QString& key : keys)
        object.remove(key);
    return object;
}

} // namespace

const FuelInfo& fuelInfo(Fuel fuel)
{
    // There is no range check, so fuel must be an enum value below kFuels.
    return kFuelTable[static_cast<std::size_t>(fuel)];
}

std::optional<Fuel> fuelFromKey(const QString& key)
{
    for (int i = 0; i < kFuels; ++i)
        if (key == QLatin1String(kFuelTable[i].key))
            return Fuel(i);
    return std::nullopt;
}

QByteArray encodeDesignBlock(const DesignInputs& d)
{
    const DesignInputs defaults;
    // The comparison is exact, so a value equal to its default is left out even if it was written
    // into the file by hand.
    const auto changed = [](QJsonObject& object, const QString& key, double value, double fallback) {
        if (value != fallback)
            object.insert(key, value);
    };
    // Starts from the keys that were read but not understood, so they are written back unchanged.
    QJsonObject root = d.unknownKeys;
    changed(root, kHeatingLimit, d.heatingLimit, defaults.heatingLimit);
    changed(root, kThermalBridge, d.thermalBridge, defaults.thermalBridge);
    changed(root, kHotWater, d.hotWater, defaults.hotWater);
    changed(root, kLockout, d.lockout, defaults.lockout);

    QJsonObject pump = d.unknownPumpKeys;
    DesignInputs copy = d;
    DesignInputs defaultCopy;
    const auto fields = pumpFields(copy);
    const auto defaultFields = pumpFields(defaultCopy);
    // A pump value is written when it is set and differs from its default. A cleared temperature
    // is written as null below, while a cleared capacity is simply left out.
    for (int i = 0; i < 4; ++i)
        if (*fields[i] != *defaultFields[i] && *fields[i])
            pump.insert(kPumpKeys[i], **fields[i]);
    // A default temperature that was cleared is kept as cleared.
    for (int i = 0; i < 4; i += 2)
        if (!*fields[i])
            pump.insert(kPumpKeys[i], QJsonValue::Null);
    // Null entries count, so a cleared temperature alone is enough to produce the heatPump object.
    if (!pump.isEmpty())
        root.insert(kHeatPump, pump);

    QJsonObject consumption = d.unknownConsumptionKeys;
    if (d.fuel != defaults.fuel)
        consumption.insert(kFuel, QLatin1String(fuelInfo(d.fuel).key));
    // amount has no default to compare with, so any value present is written.
    if (d.amount)
        consumption.insert(kAmount, *d.amount);
    changed(consumption, kEfficiency, d.efficiency, defaults.efficiency);
    changed(consumption, kHours, d.hours, defaults.hours);
    changed(consumption, kHotWaterShare, d.hotWaterShare, defaults.hotWaterShare);
    if (!consumption.isEmpty())
        root.insert(kConsumption, consumption);

    // All defaults and no unknown keys give an empty result, so no block is produced at all.
    if (root.isEmpty())
        return {};
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    QByteArray block(kMagic, 4);
    char length[4];
    // For example, 20 bytes of JSON give the header ORVX 14 00 00 00.
    qToLittleEndian(static_cast<quint32>(json.size()), length);
    block.append(length, 4);
    block.append(json);
    return block;
}

DesignBlock decodeDesignBlock(QByteArrayView bytes)
{
    DesignBlock block;
    if (bytes.isEmpty())
        return block;
    // Bytes that do not start with the magic belong to something else and are not counted as
    // broken.
    if (bytes.size() < 4 || bytes.first(4) != QByteArrayView(kMagic, 4)) {
        block.state = DesignBlockState::Foreign;
        return block;
    }
    // The magic is present, so every failure from here on makes the block Broken.
    block.state = DesignBlockState::Broken;
    if (bytes.size() < kHeaderSize)
        return block;
    const quint32 length = qFromLittleEndian<quint32>(bytes.data() + 4);
    // The block is the whole rest of the file: anything after it is no file of ours either.
    if (length != static_cast<quint64>(bytes.size() - kHeaderSize))
        return block;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.sliced(kHeaderSize).toByteArray(), &error);
    // A top-level array or scalar is refused in the same way as a parse error.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return block;

    block.state = DesignBlockState::Read;
    DesignInputs& d = block.inputs;
    Reader read(block.valuesOutOfRange);
    const QJsonObject root = document.object();
    read.number(root.value(kHeatingLimit), kHeatingLimitRange, d.heatingLimit);
    read.number(root.value(kThermalBridge), kThermalBridgeRange, d.thermalBridge);
    read.number(root.value(kHotWater), kHotWaterRange, d.hotWater);
    read.number(root.value(kLockout), kLockoutRange, d.lockout);
    // All top-level keys except the six known ones are kept for encodeDesignBlock to write back.
    d.unknownKeys =
        withoutKeys(root, {kHeatingLimit, kThermalBridge, kHotWater, kLockout, kHeatPump, kConsumption});

    const auto objectAt = [&](const QString& key) {
        const QJsonValue value = root.value(key);
        // A heatPump or consumption value that is not an object counts once and reads as an empty
        // object, so its values stay at their defaults.
        if (!value.isUndefined() && !value.isObject())
            ++block.valuesOutOfRange;
        return value.toObject();
    };
    const QJsonObject pump = objectAt(kHeatPump);
    const auto fields = pumpFields(d);
    for (int i = 0; i < 4; ++i) {
        const QJsonValue value = pump.value(kPumpKeys[i]);
        // An explicit null clears the value, while a missing key keeps the default, so the two
        // cases stay distinct.
        if (value.isNull()) {
            fields[i]->reset();
            continue;
        }
        double v = 0;
        int bad = 0;
        // Each value gets its own counter, because v stays 0 when Reader refuses it, and only a
        // present, accepted value may be stored.
        Reader(bad).number(value, i % 2 == 0 ? kPumpTemperatureRange : kPumpCapacityRange, v);
        block.valuesOutOfRange += bad;
        if (!value.isUndefined() && bad == 0)
            *fields[i] = v;
    }
    d.unknownPumpKeys = withoutKeys(pump, kPumpKeys);

    const QJsonObject consumption = objectAt(kConsumption);
    const QJsonValue fuel = consumption.value(kFuel);
    if (!fuel.isUndefined()) {
        // A fuel that is not a string reads as an empty string, which matches no key and is
        // counted once.
        if (const auto known = fuelFromKey(fuel.toString()))
            d.fuel = *known;
        else
            ++block.valuesOutOfRange;
    }
    double amount = 0;
    int badAmount = 0;
    const QJsonValue amountValue = consumption.value(kAmount);
    // Follows the pump pattern, because amount is optional and has no default to fall back on.
    Reader(badAmount).number(amountValue, kAmountRange, amount);
    block.valuesOutOfRange += badAmount;
    if (!amountValue.isUndefined() && badAmount == 0)
        d.amount = amount;
    read.number(consumption.value(kEfficiency), kEfficiencyRange, d.efficiency);
    read.number(consumption.value(kHours), kHoursRange, d.hours);
    read.number(consumption.value(kHotWaterShare), kHotWaterShareRange, d.hotWaterShare);
    d.unknownConsumptionKeys =
        withoutKeys(consumption, {kFuel, kAmount, kEfficiency, kHours, kHotWaterShare});
    return block;
}

} // namespace orv
