/*
 * Converts between a k value and an R value through k = 1 / (ri + R + ra), and picks the caption,
 * target field and flags for handing a result over. convertKR gets the direction, both texts and
 * ri and ra. It returns a state holding both texts as rewritten, up to two message lines, a
 * converted flag and R. An empty or zero-like entry only clears the other text. Otherwise fromK or
 * fromR parses the entry, computes the other value and refuses results that are not finite; fromK
 * also refuses R outside (0, 20]. krTargetAfterHandOver moves a FloorThenWall target on to the
 * wall after the floor has been handed over.
 */
#include "tools/kr_conversion.h"

#include "model/german_numbers.h"

#include <cmath>

namespace orv {

namespace {

// Highest R accepted from a k entry; an R of zero or less, or above this, is called unrealistic.
constexpr float kMaxR = 20;

// Entries on the way to a number that would convert to zero: no conversion, no message yet.
bool notYetANumber(const QString& text)
{
    // Zero-like entries of up to two digits on each side of the comma. "0,000" is not listed: from
    // k it gives 1/0, which is not finite, so both texts are cleared.
    static const QStringList kZeros{"0", "00", ",", ",0", ",00", "0,", "0,0", "0,00", "00,", "00,0", "00,00"};
    return text.isEmpty() || kZeros.contains(text);
}

void inputError(KRConversionState& s)
{
    s.firstLine = QStringLiteral("EINGABEFEHLER !");
    s.secondLine = QStringLiteral("(evtl. Komma zuviel)");
}

KRConversionState fromK(KRConversionState s, float ri, float ra)
{
    const auto k = parseDecimal(s.kText);
    if (!k) {
        s.rText.clear();
        inputError(s);
        return s;
    }
    // For example, k = 0,5 with ri + ra = 0,17 gives R = 2 − 0,17 = 1,83.
    const float r = 1 / *k - ri - ra;
    if (!std::isfinite(r)) {
        s.kText.clear();
        s.rText.clear();
        return s;
    }
    if (r <= 0 || r > kMaxR) {
        s.rText.clear();
        s.firstLine =
            QStringLiteral("R-Wert Unrealistisch (R = ") + formatNumber("%f", r) + QStringLiteral(")");
        // R ≤ 0 means 1/k is too small for ri + ra, so k must be smaller; R above 20 needs a
        // larger k.
        s.secondLine = QString::fromUtf8(r <= 0 ? "Bitte wählen Sie den k-Wert kleiner."
                                                : "Bitte wählen Sie den k-Wert größer.");
        return s;
    }
    s.rText = formatNumber("%f", r);
    s.r = r;
    s.converted = true;
    return s;
}

KRConversionState fromR(KRConversionState s, float ri, float ra)
{
    const auto r = parseDecimal(s.rText);
    if (!r) {
        s.kText.clear();
        inputError(s);
        return s;
    }
    // The reverse of fromK: R = 1,83 with ri + ra = 0,17 gives k = 0,5.
    const float k = 1 / (ri + *r + ra);
    // An R of zero clears both texts, just as a k that is not finite does.
    if (*r == 0 || !std::isfinite(k)) {
        s.kText.clear();
        s.rText.clear();
        return s;
    }
    s.kText = formatNumber("%f", k);
    s.r = *r;
    s.converted = true;
    return s;
}

} // namespace

KRHandOver krHandOver(KRTarget target)
{
    const QString floor = QStringLiteral("&In FB Übernehmen");
    const QString wall = QStringLiteral("&In AW Übernehmen");
    // Each target gives a caption, a field and two flags. Only the preset targets set the first
    // flag, and only FloorThenWall clears the second.
    switch (target) {
    case KRTarget::FloorThenWall:
        return {floor, KRField::Floor, false, false};
    case KRTarget::Floor:
        return {floor, KRField::Floor, false, true};
    case KRTarget::Wall:
    case KRTarget::WallAfterFloor:
        return {wall, KRField::GroundWall, false, true};
    case KRTarget::PresetFloor:
        return {floor, KRField::Floor, true, true};
    case KRTarget::PresetWall:
        return {wall, KRField::GroundWall, true, true};
    }
    // Reached only with a value outside the listed cases.
    return {floor, KRField::Floor, false, true};
}

KRTarget krTargetAfterHandOver(KRTarget target)
{
    // After a FloorThenWall hand-over the same conversion goes on with the wall.
    return target == KRTarget::FloorThenWall ? KRTarget::WallAfterFloor : target;
}

bool krBothToPresets(KRTarget target, bool settingsWindowOpenNormal)
{
    return target == KRTarget::PresetFloor || target == KRTarget::PresetWall || settingsWindowOpenNormal;
}

KRConversionState convertKR(KRDirection direction, const QString& kText, const QString& rText, float ri,
                            float ra)
{
    // Both texts start as given, with no message lines, not converted and R = 0.
    KRConversionState s{kText, rText, {}, {}, false, 0};
    if (direction == KRDirection::FromK) {
        // A half-typed zero clears the other text and shows no message.
        if (notYetANumber(kText)) {
            s.rText.clear();
            return s;
        }
        return fromK(s, ri, ra);
    }
    if (notYetANumber(rText)) {
        s.kText.clear();
        return s;
    }
    return fromR(s, ri, ra);
}

} // namespace orv
