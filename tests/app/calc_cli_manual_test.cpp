// orvenna-calc's help, version and JSON keys agree with its manual page.

#include "app/calc_cli_fixture.h"

using namespace calc_cli_test;

namespace {

QString manualPage(const char* name)
{
    QFile file(QStringLiteral(ORVENNA_MAN_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    // Roff writes a hyphen as \-. Replacing it lets options and keys be matched as plain text.
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

QSet<QString> optionsIn(const QString& text)
{
    QSet<QString> options;
    // The pattern matches long options and -h, but not after a word character or another hyphen.
    // So "x--y" does not count, and "--foo-bar" counts once as a whole.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*|-h)\\b"));
    for (auto it = option.globalMatch(text); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// Every key of a JSON value, nested ones included.
void collectKeys(const QJsonValue& value, QSet<QString>& keys)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys << it.key();
            collectKeys(it.value(), keys);
        }
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectKeys(item, keys);
    }
}

TEST_F(CalcCliTest, HelpVersionAndManualPageAgree)
{
    const QString manual = manualPage("orvenna-calc.1");
    const CliRun help = run({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    const QSet<QString> helpOptions = optionsIn(help.out);
    EXPECT_TRUE(helpOptions.contains(QStringLiteral("--version")));
    // The help text and the manual page must list exactly the same set of options.
    EXPECT_EQ(helpOptions, optionsIn(manual)) << help.out.toStdString();

    const CliRun version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    const QString number = QString::fromLatin1(kProgramVersion);
    EXPECT_EQ(version.out, QStringLiteral("orvenna-calc ") + number + QLatin1Char('\n'));
    for (const QString& page : {manual, manualPage("orvenna.1")})
        EXPECT_TRUE(page.contains(QStringLiteral("\"Orvenna ") + number + QLatin1Char('"')));

    // Every key the program writes, the analysis and heat pump included, is explained.
    QSet<QString> keys;
    const QString example2 = QStringLiteral(ORVENNA_DATA_DIR "/examples/Beispiel2.orv");
    // The heat-pump run provides the analysis keys, including bivalencePoint. The missing file
    // provides the message key of an unreadable line.
    for (const QJsonObject& line :
         run({QStringLiteral("--heat-pump"), QStringLiteral("-7:8,2:10"), example2}).lines +
             run({QStringLiteral("/nonexistent.orv")}).lines)
        collectKeys(line, keys);
    ASSERT_TRUE(keys.contains(QStringLiteral("bivalencePoint")));
    ASSERT_TRUE(keys.contains(QStringLiteral("message")));
    // A key counts as explained when it directly follows a .B or .BR macro.
    for (const QString& key : keys)
        EXPECT_TRUE(
            manual.contains(QRegularExpression(QStringLiteral("\\.BR? ") + key + QStringLiteral("\\b"))))
            << "not in the manual page: " << key.toStdString();
}

} // namespace
