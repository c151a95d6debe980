/*
 * Exports either the calculation report or one drawn page as a PDF, through the save dialog. Both
 * exports share one helper. It asks for a path first and only then produces the PDF bytes through
 * a callback. It then writes them with writeFileAtomically. An empty PDF or a failed write shows
 * one error message and yields nothing. The proposed name comes from the building's designation,
 * with characters not allowed in file names replaced.
 */
#include "print/qt/report_export.h"

#include "core/building_presentation.h"
#include "files/atomic_write.h"
#include "model/dialogs.h"
#include "model/session.h"
#include "print/qt/report_pdf.h"

namespace orv {

QString proposedPdfFileName(const Session& session)
{
    const BuildingRecord& b = session.building;
    // A building whose HasBuildingInfo is false counts as one with an empty name, so no name is
    // proposed.
    QString name = b.HasBuildingInfo ? b.BuildingName.trimmed() : QString();
    if (name.isEmpty())
        return {};
    // A designation like "Haus 1/2" must not turn into a folder.
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return name + QStringLiteral(".pdf");
}

namespace {

// The save dialog for a PDF in `folder`, then the PDF written there whole; the old file stays on failure.
std::optional<QString> savePdfWithDialog(Dialogs& dialogs, const QString& folder, const QString& proposedName,
                                         const std::function<QByteArray()>& produce)
{
    const std::optional<QString> path =
        dialogs.saveFile({QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)"),
                          QStringLiteral("pdf"), folder, proposedName});
    if (!path || path->isEmpty())
        return std::nullopt;
    // The PDF is produced only after a path was chosen, so a cancelled dialog draws nothing.
    const QByteArray pdf = produce();
    if (pdf.isEmpty() || !writeFileAtomically(*path, pdf)) {
        Message error;
        error.text = QStringLiteral("Fehler bei Datenträgerzugriff.");
        error.caption = QStringLiteral("Fehler");
        error.icon = MessageIcon::Error;
        dialogs.show(error);
        return std::nullopt;
    }
    return path;
}

} // namespace

std::optional<QString> exportReportAsPdf(const Session& session, Dialogs& dialogs, const QString& today,
                                         const ReportPage& secondPage)
{
    // The lambda captures by reference; it is safe because it runs inside savePdfWithDialog, while
    // session, today and secondPage are still alive.
    return savePdfWithDialog(dialogs, dialogStartFolder(session), proposedPdfFileName(session),
                             [&] { return calculationReportPdf(session, today, secondPage); });
}

std::optional<QString> exportPageAsPdf(Dialogs& dialogs, const QString& folder, const QString& proposedName,
                                       const QString& title, const ReportPage& page)
{
    return savePdfWithDialog(dialogs, folder, proposedName, [&] { return pagePdf(page, title); });
}

} // namespace orv
