/*
 * Turns the design-sheet options of the command line into a DesignOptions value and lays it over
 * the sheet stored in a building file. It then writes the resulting analysis figures either as a
 * JSON member or as indented German text. runCalcCli calls parseDesignOption once per option, and
 * each call fills only the field it names. appliedTo later copies the set fields over each file's
 * DesignInputs. Numbers reach JSON through appendJsonNumber, which the per-file lines and the
 * comparison also use.
 */
#include "app/calc_cli_analysis.h"

#include "core/analysis_figures.h"

#include <QStringList>

#include <charconv>
#include <cmath>

namespace orv {

namespace {

// std::to_chars without a format gives the shortest text that reads back to the same value of that
// type. So a float 0.1 is written as 0.1, not with the digits of its double widening. NaN and
// infinities become null.
template <typename Number> void appendShortest(std::string& out, Number value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// `"name":value` after a comma unless it opens its object.
void member(std::string& out, const char* name, double value, bool first = false)
{
    if (!first)
        out += ',';
    out += '"';
    out += name;
    out += "\":";
    appendJsonNumber(out, value);
}

std::optional<double> parseNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok); // C locale: decimal point
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

// A separate float overload, so Single values get the shortest float text and not a longer double
// one.
void appendJsonNumber(std::string& out, float value)
{
    appendShortest(out, value);
}

void appendJsonNumber(std::string& out, double value)
{
    appendShortest(out, value);
}

// Needs exactly two comma-separated points, each of exactly two colon-separated numbers.
// "-7:8.5,2:10.2" fills values with -7, 8.5, 2, 10.2 in the order T1, P1, T2, P2. A third point or
// a missing colon gives nothing, as do points that usable() rejects.
std::optional<HeatPumpPoints> parseHeatPumpOption(const QString& text)
{
    const QStringList points = text.split(QLatin1Char(','));
    if (points.size() != 2)
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 2; ++i) {
        const QStringList pair = points[i].split(QLatin1Char(':'));
        if (pair.size() != 2)
            return std::nullopt;
        const auto t = parseNumber(pair[0]);
        const auto p = parseNumber(pair[1]);
        if (!t || !p)
            return std::nullopt;
        values[2 * i] = *t;
        values[2 * i + 1] = *p;
    }
    const HeatPumpPoints pump{values[0], values[1], values[2], values[3]};
    if (!pump.usable())
        return std::nullopt;
    return pump;
}

// Takes the file's inputs by value and returns the copy with each given option laid over it. For
// consumption, fuel and amount always replace the file's values. Efficiency, hours and hot-water
// share keep the file's values when the option left them out, so "gas-m3:2000" changes only fuel
// and amount.
DesignInputs DesignOptions::appliedTo(DesignInputs d) const
{
    if (heatPump) {
        d.pumpT1 = heatPump->t1;
        d.pumpP1 = heatPump->p1;
        d.pumpT2 = heatPump->t2;
        d.pumpP2 = heatPump->p2;
    }
    if (heatingLimit)
        d.heatingLimit = *heatingLimit;
    if (thermalBridge)
        d.thermalBridge = *thermalBridge;
    if (hotWater)
        d.hotWater = *hotWater;
    if (lockout)
        d.lockout = *lockout;
    if (consumption) {
        d.fuel = consumption->fuel;
        d.amount = consumption->amount;
        d.efficiency = consumption->efficiency.value_or(d.efficiency);
        d.hours = consumption->hours.value_or(d.hours);
        d.hotWaterShare = consumption->hotWaterShare.value_or(d.hotWaterShare);
    }
    return d;
}

// Exact match only, so a form like "--lockout=2" is not a design option and runCalcCli rejects it
// as unknown.
bool isDesignOption(const QString& name)
{
    static const QStringList names{"--heat-pump", "--heating-limit", "--thermal-bridge",
                                   "--hot-water", "--lockout",       "--consumption"};
    return names.contains(name);
}

// Any name other than the five checked first is parsed as --consumption, so callers pass only
// names that isDesignOption accepts. On an error the caller stops; on success only the option's
// own field changes.
std::optional<QString> parseDesignOption(const QString& name, const QString& value, DesignOptions& o)
{
    // Shared check for the single-number options: the value must parse, be finite and lie in the
    // given range. Otherwise the message names the option and what it needs.
    const auto inRange = [&](const InputRange& range, std::optional<double>& target,
                             const QString& expected) -> std::optional<QString> {
        const auto v = parseNumber(value);
        if (!v || !std::isfinite(*v) || !range.contains(*v))
            return name + QStringLiteral(" braucht ") + expected;
        target = v;
        return std::nullopt;
    };
    if (name == QLatin1String("--heat-pump")) {
        o.heatPump = parseHeatPumpOption(value);
        // Each point is also checked against the temperature and capacity ranges, and any failure
        // gives the same message.
        if (!o.heatPump || !kPumpTemperatureRange.contains(o.heatPump->t1) ||
            !kPumpTemperatureRange.contains(o.heatPump->t2) || !kPumpCapacityRange.contains(o.heatPump->p1) ||
            !kPumpCapacityRange.contains(o.heatPump->p2))
            return QStringLiteral("--heat-pump braucht zwei Punkte T1:P1,T2:P2 mit verschiedenen "
                                  "Temperaturen (°C) und Heizleistungen (kW)");
        return std::nullopt;
    }
    if (name == QLatin1String("--heating-limit")) {
        bool ok = false;
        // Only whole numbers are accepted, so "2.5" fails here.
        const int limit = value.trimmed().toInt(&ok);
        if (!ok || !kHeatingLimitRange.contains(limit))
            return QStringLiteral("--heating-limit braucht eine ganze Temperatur in °C von -60 bis 40");
        o.heatingLimit = limit;
        return std::nullopt;
    }
    if (name == QLatin1String("--thermal-bridge"))
        return inRange(kThermalBridgeRange, o.thermalBridge,
                       QStringLiteral("einen Zuschlag von 0 bis 0.5 W/(m²K)"));
    if (name == QLatin1String("--hot-water"))
        return inRange(kHotWaterRange, o.hotWater, QStringLiteral("eine Leistung von 0 bis 50 kW"));
    if (name == QLatin1String("--lockout"))
        return inRange(kLockoutRange, o.lockout, QStringLiteral("eine Sperrzeit von 0 bis 12 Stunden"));

    const QString expected = QStringLiteral("--consumption braucht BRENNSTOFF:MENGE[:WIRKUNGSGRAD[:STUNDEN[:"
                                            "WARMWASSERANTEIL]]] mit BRENNSTOFF gas-kwh, gas-m3, oil-l, "
                                            "lpg-l, pellets-kg, district-kwh oder power-kwh, Wirkungsgrad "
                                            "0.5 bis 1.1, 1000 bis 4000 Stunden, Anteil 0 bis 50 %");
    // Takes two to five parts: fuel key and amount, then optionally efficiency, hours and
    // hot-water share in that order. "oil-l:1500:0.9" sets the amount to 1500 and the efficiency
    // to 0.9, and leaves hours and share unset.
    const QStringList parts = value.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 5)
        return expected;
    DesignOptions::Consumption c;
    const auto fuel = fuelFromKey(parts[0].trimmed());
    if (!fuel)
        return expected;
    c.fuel = *fuel;
    // ranges and targets are indexed by part number minus one. The amount has no target pointer
    // because it is a plain double, set directly.
    const InputRange ranges[] = {kAmountRange, kEfficiencyRange, kHoursRange, kHotWaterShareRange};
    std::optional<double>* targets[] = {nullptr, &c.efficiency, &c.hours, &c.hotWaterShare};
    for (int i = 1; i < parts.size(); ++i) {
        const auto v = parseNumber(parts[i]);
        if (!v || !std::isfinite(*v) || !ranges[i - 1].contains(*v))
            return expected;
        if (i == 1)
            c.amount = *v;
        else
            *targets[i - 1] = v;
    }
    // Stored only after every part has passed, so a bad part leaves an earlier consumption option
    // untouched.
    o.consumption = c;
    return std::nullopt;
}

// Builds the "analysis" object in this order: the loss items, the optional thermal-bridge item,
// then the design figures, the load line and the optional heat-pump and consumption objects.
// Without design figures, only the losses and an empty loadLine are written.
std::string analysisJson(const AnalysisFigures& figures)
{
    std::string out = ",\"analysis\":{\"losses\":{";
    const auto loss = [&out](const LossItem& item) {
        out += '"';
        out += lossPartName(item.part);
        out += "\":{\"W\":";
        appendJsonNumber(out, item.watts);
        out += ",\"share\":";
        appendJsonNumber(out, item.share);
        out += '}';
    };
    for (const LossItem& item : figures.losses.items) {
        // The comma goes before every item except OuterWall, so the list is well formed only while
        // OuterWall comes first.
        if (item.part != LossPart::OuterWall)
            out += ',';
        loss(item);
    }
    if (figures.losses.thermalBridges) {
        out += ',';
        loss(*figures.losses.thermalBridges);
    }
    out += '}';
    if (!figures.design) {
        // Also closes the analysis object, so the early return still leaves valid JSON.
        out += ",\"loadLine\":[]}";
        return out;
    }
    const DesignFigures& d = *figures.design;
    out += ",\"design\":{";
    // thermalBridge comes from the applied inputs, not from the design figures, and the key
    // "BuildingLoad" carries the design load.
    member(out, "heatingLimit", d.heatingLimit, true);
    member(out, "thermalBridge", figures.inputs.thermalBridge);
    member(out, "thermalBridgeLoad", d.thermalBridgeLoad);
    member(out, "BuildingLoad", d.designLoad);
    member(out, "hotWater", d.hotWater);
    member(out, "lockout", d.lockout);
    member(out, "lockoutFactor", d.lockoutFactor);
    member(out, "requiredCapacity", d.requiredCapacity);
    out += "},\"loadLine\":[";
    for (std::size_t i = 0; i < d.loadLine.size(); ++i) {
        if (i > 0)
            out += ',';
        out += "{\"t\":" + std::to_string(d.loadLine[i].outside);
        member(out, "BuildingLoad", d.loadLine[i].load);
        out += '}';
    }
    out += ']';
    if (d.pumpFigures) {
        const PumpFigures& p = *d.pumpFigures;
        out += ",\"heatPump\":{";
        member(out, "capacityAtDesign", p.capacityAtDesign, true);
        member(out, "coverage", p.coverage);
        out += ",\"bivalencePoint\":";
        // bivalencePoint is a number only for a bivalence point and null otherwise; monovalent is
        // true only for the monovalent case.
        if (p.bivalence == Bivalence::Point)
            appendJsonNumber(out, p.bivalencePoint);
        else
            out += "null";
        out += ",\"monovalent\":";
        out += p.bivalence == Bivalence::Monovalent ? "true" : "false";
        out += '}';
    }
    if (d.consumption) {
        const DesignInputs& in = figures.inputs;
        out += ",\"consumption\":{\"fuel\":\"";
        out += fuelInfo(in.fuel).key;
        out += '"';
        member(out, "amount", *in.amount);
        member(out, "efficiency", in.efficiency);
        member(out, "hours", in.hours);
        member(out, "hotWaterShare", in.hotWaterShare);
        member(out, "heatingValue", d.consumption->heatingValue);
        member(out, "BuildingLoad", d.consumption->load);
        member(out, "deviation", d.consumption->deviation);
        out += '}';
    }
    // Closes the analysis object opened at the start.
    out += '}';
    return out;
}

// Writes two-space indented "caption: value" lines in a fixed order. First come the losses with
// watts and share, then the design inputs and the further figures. Last comes one line per
// load-line point with the load and the heat pump's demand.
std::string analysisText(const AnalysisFigures& figures)
{
    QString text;
    const auto line = [&text](const QString& caption, const QString& value) {
        text += QStringLiteral("  ") + caption + QStringLiteral(": ") + value + QLatin1Char('\n');
    };
    for (const LossLine& loss : lossLines(figures))
        line(loss.caption, loss.watts + QStringLiteral(" (") + loss.share + QLatin1Char(')'));
    for (const FigureLine& f : designInputLines(figures))
        line(f.caption, f.value);
    for (const FigureLine& f : figureLines(figures))
        line(f.caption, f.value);
    if (figures.design)
        for (const DesignPoint& p : figures.design->loadLine)
            line(QStringLiteral("Heizlast bei ") + temperatureText(p.outside),
                 loadText(p.load) + QStringLiteral(", Bedarf der Wärmepumpe ") + loadText(p.demand));
    return text.toStdString();
}

} // namespace orv
