/*
 * A gtest fixture for the orvenna-calc tests. It writes input files into a per-test QTemporaryDir
 * and runs the program as a separate process. The exit code, standard output, standard error and
 * every JSON line of the output are collected into a CliRun. The directory lives as long as the
 * fixture, so paths returned by write stay valid for the whole test.
 */
#pragma once

#include "model/building_record.h"
#include "model/design_inputs.h"
#include "model/program_info.h"
#include "model/settings_record.h"
#include "support/worked_examples.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

using namespace orv;

namespace calc_cli_test {

struct CliRun
{
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString out;
    QString err;
};

class CalcCliTest : public ::testing::Test
{
  protected:
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // A failed open is only reported, and the path is still returned.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString writeBuilding(const QString& name, const BuildingRecord& r)
    {
        return write(name, encodeBuilding(r));
    }

    static CliRun run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(ORVENNA_CALC), args);
        // The run waits up to 30 seconds. On a timeout the failure is recorded, and whatever
        // output exists is still parsed.
        EXPECT_TRUE(p.waitForFinished(30000));
        CliRun result;
        result.exitCode = p.exitCode();
        result.out = QString::fromUtf8(p.readAllStandardOutput());
        result.err = QString::fromUtf8(p.readAllStandardError());
        // Only lines that start with '{' are parsed. Usage text and --text output therefore leave
        // lines empty.
        for (const QString& line : result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (!line.startsWith(QLatin1Char('{')))
                continue; // usage text
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            result.lines << doc.object();
        }
        return result;
    }
};

} // namespace calc_cli_test
