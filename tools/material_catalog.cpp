/*
 * Reads the material catalogue. MaterialCatalog keeps the file open, and group rereads its lines
 * from the start on each call. group then scans them with readCatalogLine to take one group's
 * block of consecutive lines. readCatalogLine splits a line at runs of one to four semicolons.
 * catalogRow formats a parsed material for the list.
 */
#include "tools/material_catalog.h"

#include "model/cp1252.h"
#include "model/german_numbers.h"

#include <QFileInfo>

#include <array>

namespace orv {

namespace {

// The text between the ends of two separators; empty when either is missing or they overlap.
QString between(const QString& line, const QString& before, const QString& after)
{
    const qsizetype start = before.isEmpty() ? 0 : line.indexOf(before);
    if (start < 0)
        return {};
    const qsizetype from = start + before.size();
    // The end separator is searched from the line's start. Since ";;" also matches inside ";;;",
    // each field ends at the first run at least that long.
    const qsizetype end = line.indexOf(after);
    // A missing end separator gives -1, which is below from and so also yields empty.
    if (end < from)
        return {};
    return line.mid(from, end - from);
}

std::optional<int> integerField(const QString& text)
{
    const auto value = parseInteger(text.trimmed(), true);
    return value ? std::optional<int>(*value) : std::nullopt;
}

} // namespace

QString materialGroupCaption(int group)
{
    static const std::array<const char*, kMaterialGroups> captions = {
        "&Mauer", "&Putz", "D&ämmung", "Ba&uplatten", "Beto&n", "Belä&ge", "&Holz", "Sons&tiges"};
    if (group < 1 || group > kMaterialGroups)
        return {};
    return QString::fromUtf8(captions[group - 1]);
}

CatalogMaterial readCatalogLine(const QString& line)
{
    const QString one(1, QLatin1Char(';'));
    const QString two(2, QLatin1Char(';'));
    const QString three(3, QLatin1Char(';'));
    const QString four(4, QLatin1Char(';'));

    CatalogMaterial m;
    // The number is the text before the first semicolon. In "1;2;;Name;;;0,5;;;;1200" it is 1, the
    // group is 2, the name is "Name" and λ is 0,5. With no semicolon, indexOf gives -1, the clamp
    // makes it 0, and the number reads as 0.
    m.number = integerField(line.left(std::max<qsizetype>(line.indexOf(one), 0))).value_or(0);
    m.group = integerField(between(line, one, two));
    m.name = between(line, two, three);
    m.lambda = parseDecimal(between(line, three, four).trimmed(), true).value_or(0.0f);
    const qsizetype densityAt = line.indexOf(four);
    if (densityAt >= 0)
        m.density = integerField(line.mid(densityAt + 4, 8)).value_or(0);
    return m;
}

CatalogRow catalogRow(const CatalogMaterial& material)
{
    return {QString::number(material.number), material.name, QString::number(material.density),
            formatNumber("%0.3n", material.lambda)};
}

bool MaterialCatalog::open(const QString& path)
{
    // Closing first means a failed open leaves no earlier file open.
    close();
    if (!QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

void MaterialCatalog::close()
{
    if (m_file.isOpen())
        m_file.close();
}

std::vector<QString> MaterialCatalog::readLines()
{
    std::vector<QString> lines;
    // Seeking back to the start makes every call read the current file from its first line.
    if (!m_file.isOpen() || !m_file.seek(0))
        return lines;
    while (static_cast<int>(lines.size()) < kCatalogLines && !m_file.atEnd()) {
        QByteArray bytes = m_file.readLine();
        if (bytes.isEmpty())
            break; // a read error ends the file
        // Both line-end characters are stripped, so CRLF and LF files read alike.
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        // Lines are cut to kCatalogLineLength bytes before decoding.
        lines.push_back(
            decodeCp1252(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), kCatalogLineLength))));
    }
    return lines;
}

std::vector<CatalogMaterial> MaterialCatalog::group(int group)
{
    const std::vector<QString> lines = readLines();
    std::vector<CatalogMaterial> result;
    std::size_t n = 0;
    // An unreadable group is empty and never equals the wanted group, so such lines are skipped
    // here.
    while (n < lines.size() && readCatalogLine(lines[n]).group != group)
        ++n;
    for (; n < lines.size() && !lines[n].isEmpty(); ++n) {
        CatalogMaterial material = readCatalogLine(lines[n]);
        // Only a higher or unreadable group ends the block, so a lower group's line inside it is
        // kept.
        if (!material.group || *material.group > group)
            break;
        result.push_back(std::move(material));
    }
    return result;
}

} // namespace orv
