/*
 * Backs the heat-pump design sheet. A table describes each text field, and helpers convert between
 * typed text and DesignInputs. designFigures derives every figure from the calculation's
 * DesignBasis and the inputs. That covers the design load with the thermal-bridge surcharge and
 * the load line. It adds the demand with hot water and lock-out, the heat pump's bivalence and the
 * check against a year's consumption. loadAt and demandAt are shared by the load line, the
 * required capacity and the bivalence search.
 */
#include "core/design_sheet.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Indexed by the DesignField value, so the entries must stay in the enum's order.
const std::array<DesignFieldInfo, kDesignFields> kFields{{
    {"Heizgrenztemperatur θHG", "°C",
     "Außentemperatur, ab der nicht mehr geheizt wird; über der Normaußentemperatur, höchstens die "
     "Innentemperatur (Vorgabe 15 °C)",
     kHeatingLimitRange, true, true},
    {"Wärmebrückenzuschlag ΔU_WB", "W/(m²K)",
     "0,10 ohne Nachweis, 0,05 mit Detailnachweis; 0 bis 0,5 W/(m²K)", kThermalBridgeRange, false, false},
    {"Warmwasserzuschlag Q_WW", "kW", "Etwa 0,25 kW je Person; 0 bis 50 kW", kHotWaterRange, false, false},
    {"Sperrzeit des Netzbetreibers t_S", "h/d",
     "Stunden am Tag, in denen der Netzbetreiber die Wärmepumpe sperren darf; 0 bis 12 h", kLockoutRange,
     false, false},
    {"Jahresverbrauch", "", "Verbrauch eines Jahres in der Einheit des Brennstoffs; leer: kein Abgleich",
     kAmountRange, false, false},
    {"Nutzungsgrad η", "", "Jahresnutzungsgrad der bisherigen Heizung; 0,5 bis 1,1 (Vorgabe 0,85)",
     kEfficiencyRange, false, false},
    {"Volllaststunden t_V", "h/a", "Volllaststunden im Jahr; 1000 bis 4000 h/a (Vorgabe 2000)", kHoursRange,
     false, false},
    {"Warmwasseranteil", "%", "Anteil des Verbrauchs für Warmwasser; 0 bis 50 %", kHotWaterShareRange, false,
     false},
}};

// Gives null for HeatingLimit and Amount. Callers must handle those two fields before
// dereferencing the result.
double* numberField(DesignInputs& d, DesignField field)
{
    switch (field) {
    case DesignField::ThermalBridge:
        return &d.thermalBridge;
    case DesignField::HotWater:
        return &d.hotWater;
    case DesignField::Lockout:
        return &d.lockout;
    case DesignField::Efficiency:
        return &d.efficiency;
    case DesignField::Hours:
        return &d.hours;
    case DesignField::HotWaterShare:
        return &d.hotWaterShare;
    case DesignField::HeatingLimit:
    case DesignField::Amount:
        break;
    }
    return nullptr;
}

} // namespace

const DesignFieldInfo& designFieldInfo(DesignField field)
{
    return kFields[static_cast<std::size_t>(field)];
}

QString sheetNumberText(double value)
{
    // Up to 12 significant digits, trailing zeros dropped: 0.05 gives "0,05" and 2000 gives
    // "2000".
    return QString::number(value, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> parseSheetNumber(const QString& text)
{
    QString plain = text.trimmed();
    // Both separators become a point. "1,5" and "1.5" both read as 1.5, while "1.000,5" has two
    // points and fails.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok); // C locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString designFieldText(const DesignInputs& d, DesignField field)
{
    if (field == DesignField::HeatingLimit)
        return QString::number(d.heatingLimit);
    if (field == DesignField::Amount)
        return d.amount ? sheetNumberText(*d.amount) : QString();
    DesignInputs copy = d; // shares its data: no deep copy
    return sheetNumberText(*numberField(copy, field));
}

bool setDesignField(DesignInputs& d, DesignField field, const QString& text)
{
    const DesignInputs defaults;
    const DesignFieldInfo& info = designFieldInfo(field);
    const std::optional<double> value = parseSheetNumber(text);
    // A value is taken only if it parses, lies in the field's range and, for integer fields, has
    // no fraction. For example, "15,5" for the heating limit is refused.
    const bool taken =
        value && info.range.contains(*value) && (!info.integer || *value == std::floor(*value));
    switch (field) {
    case DesignField::HeatingLimit:
        // A refused or empty text does not keep the old value: it writes the default.
        d.heatingLimit = taken ? static_cast<int>(*value) : defaults.heatingLimit;
        break;
    case DesignField::Amount:
        d.amount = taken ? value : std::nullopt;
        break;
    default: {
        DesignInputs copy = defaults;
        *numberField(d, field) = taken ? *value : *numberField(copy, field);
    }
    }
    // An empty text sets the default and still counts as accepted, so the field is not marked.
    return taken || text.trimmed().isEmpty();
}

FilteredKey designFieldKey(DesignField field, QChar key)
{
    const DesignFieldInfo& info = designFieldInfo(field);
    if (key.isDigit())
        return {key};
    // Both separators are turned into the comma the sheet shows.
    if (!info.integer && (key == QLatin1Char(',') || key == QLatin1Char('.')))
        return {QLatin1Char(',')};
    if (info.negative && key == QLatin1Char('-'))
        return {key};
    return {};
}

int heatingLimitFor(int input, int roomTemperature, int outsideTemperature)
{
    // The upper bound is raised to θa + 1 so that std::clamp never gets lo > hi when θi ≤ θa. With
    // θi 20 and θa −12, an input of 25 gives 20 and −20 gives −11.
    return std::clamp(input, outsideTemperature + 1, std::max(outsideTemperature + 1, roomTemperature));
}

std::optional<HeatPumpPoints> heatPumpOf(const DesignInputs& d)
{
    if (!d.pumpT1 || !d.pumpP1 || !d.pumpT2 || !d.pumpP2)
        return std::nullopt;
    const HeatPumpPoints pump{*d.pumpT1, *d.pumpP1, *d.pumpT2, *d.pumpP2};
    if (!pump.usable())
        return std::nullopt;
    return pump;
}

double DesignFigures::loadAt(double outside) const
{
    // heatingLimit is at least θa + 1, so span is never 0. Example: QN* 10 kW, θa −12 and θHG 15
    // give 10·15/27 ≈ 5.56 kW at 0 °C.
    const double span = heatingLimit - outsideTemperature;
    return std::max(0.0, designLoad * (heatingLimit - outside) / span);
}

double DesignFigures::demandAt(double outside) const
{
    // The lock-out factor scales the daily demand into fewer running hours. For example, 2 h
    // lock-out gives 24/22 ≈ 1.09.
    return (loadAt(outside) + hotWater) * lockoutFactor;
}

std::optional<DesignFigures> designFigures(const DesignBasis& b, const DesignInputs& d)
{
    // The span bound keeps the load line's loop short.
    if (b.roomTemperature - b.outsideTemperature < 1 ||
        b.roomTemperature - b.outsideTemperature > kMaxLoadLineSpan || !std::isfinite(b.buildingLoad) ||
        !std::isfinite(b.envelopeArea))
        return std::nullopt;
    DesignFigures f;
    f.outsideTemperature = b.outsideTemperature;
    f.heatingLimit = heatingLimitFor(d.heatingLimit, b.roomTemperature, b.outsideTemperature);
    // W to kW. For example, 0.10 W/(m²K) over 400 m² at a 32 K difference gives 1.28 kW.
    f.thermalBridgeLoad =
        d.thermalBridge * b.envelopeArea * (b.roomTemperature - b.outsideTemperature) / 1000.0;
    // Added, not scaled: without thermal bridges QN* is QN to the last bit.
    f.designLoad = d.thermalBridge == 0
                       ? b.buildingLoad
                       : b.buildingLoad + f.thermalBridgeLoad * (1 + b.loadIncreasePercent / 100.0);
    f.hotWater = d.hotWater;
    f.lockout = d.lockout;
    f.lockoutFactor = 24.0 / (24.0 - d.lockout);
    f.requiredCapacity = f.demandAt(b.outsideTemperature);
    // Both ends are included, so θa −12 and θHG 15 give 28 points.
    for (int t = b.outsideTemperature; t <= f.heatingLimit; ++t)
        f.loadLine.push_back({t, f.loadAt(t), f.demandAt(t)});

    f.pump = heatPumpOf(d);
    if (f.pump) {
        const HeatPumpPoints& p = *f.pump;
        PumpFigures pf;
        const double design = b.outsideTemperature;
        pf.capacityAtDesign = p.capacityAt(design);
        // The coverage is left at 0 when there is no required capacity, avoiding a division by
        // zero.
        pf.coverage = f.requiredCapacity > 0 ? pf.capacityAtDesign / f.requiredCapacity * 100.0 : 0.0;
        const double surplusAtLimit = p.capacityAt(f.heatingLimit) - f.demandAt(f.heatingLimit);
        if (pf.capacityAtDesign >= f.requiredCapacity) {
            pf.bivalence = Bivalence::Monovalent;
        } else if (surplusAtLimit < 0) {
            pf.bivalence = Bivalence::NeverMeets;
        } else {
            // Both are straight lines on [θa, θHG]: capacity − demand runs from below zero at θa to at
            // least zero at θHG, so it crosses zero exactly once.
            const double surplusAtDesign = pf.capacityAtDesign - f.requiredCapacity;
            // A linear zero crossing between θa and θHG. A surplus of −2 kW at −12 °C and 4 kW at
            // 15 °C gives −12 + 27·2/6 = −3 °C.
            pf.bivalencePoint =
                design + (f.heatingLimit - design) * -surplusAtDesign / (surplusAtLimit - surplusAtDesign);
        }
        f.pumpFigures = pf;
    }

    if (d.amount) {
        ConsumptionFigures c;
        c.heatingValue = fuelInfo(d.fuel).heatingValue;
        // Yearly energy times efficiency, less the hot-water share, spread over full-load hours.
        // For example, 2000 units at 10 kWh, η 0.85 and 20 % hot water over 2000 h give 6.8 kW.
        c.load = *d.amount * c.heatingValue * d.efficiency * (1 - d.hotWaterShare / 100.0) / d.hours;
        // The deviation is a percentage of QN*, and 0 when QN* is 0.
        c.deviation = f.designLoad != 0 ? (c.load - f.designLoad) / f.designLoad * 100.0 : 0.0;
        f.consumption = c;
    }
    return f;
}

} // namespace orv
