/*
 * Tests printCalculationReport against FakePrinter, which records each job on its own
 * RecordingCanvas and checks that jobs do not nest and that no drawing or page break happens
 * outside a job. The printer is asked once for a number of copies. Each copy then becomes a full
 * begin, draw, end sequence whose drawing list must equal a single page drawn directly. An
 * optional second page follows a page break in every copy. Cancelling prints nothing, and a
 * refused job stops the remaining copies.
 */
#include "print/report_printing.h"

#include "model/session.h"
#include "print/calculation_report.h"
#include "print/recording_canvas.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <deque>

using namespace orv;

namespace {

// Stands in for the print dialog and the print system: every job keeps its own drawing list.
class FakePrinter final : public ReportPrinter
{
  public:
    // The answer to the copies dialog; left empty, it acts as a cancelled dialog.
    std::optional<int> copies;
    int refuseFromJob = -1; // the job number (from 0) that no longer starts
    int dialogs = 0;
    std::vector<RecordingCanvas> jobs;
    bool open = false;
    int pageBreaks = 0;

    std::optional<int> askCopies() override
    {
        ++dialogs;
        return copies;
    }
    bool beginDocument() override
    {
        EXPECT_FALSE(open) << "a job began inside another";
        // With refuseFromJob 1, job 0 starts and the second beginDocument call, seeing one
        // recorded job, returns false.
        if (refuseFromJob >= 0 && int(jobs.size()) >= refuseFromJob)
            return false;
        jobs.emplace_back();
        open = true;
        return true;
    }
    ReportCanvas& canvas() override
    {
        EXPECT_TRUE(open) << "drawing outside a job";
        // Drawing goes to the newest job, so each copy fills its own list.
        return jobs.back();
    }
    void newPage() override
    {
        EXPECT_TRUE(open) << "a page break outside a job";
        ++pageBreaks;
    }
    void endDocument() override
    {
        EXPECT_TRUE(open);
        open = false;
    }
};

Session printableSession()
{
    Session s;
    s.settings = test::standardSettings();
    s.building = test::workedExample1();
    return s;
}

TEST(ReportPrintingTest, EachCopyIsItsOwnCompleteJob)
{
    const Session session = printableSession();
    RecordingCanvas onePage;
    drawCalculationReport(onePage, session, QStringLiteral("01.02.26"));

    FakePrinter printer;
    printer.copies = 3;
    // The return value is the number of jobs that were begun and finished.
    EXPECT_EQ(printCalculationReport(printer, session, QStringLiteral("01.02.26")), 3);
    EXPECT_EQ(printer.dialogs, 1);
    ASSERT_EQ(printer.jobs.size(), 3u);
    for (const RecordingCanvas& job : printer.jobs)
        EXPECT_EQ(job.described(), onePage.described());
    // A single-page report needs no page break.
    EXPECT_EQ(printer.pageBreaks, 0);
    EXPECT_FALSE(printer.open);
}

TEST(ReportPrintingTest, ASecondPageFollowsThePageBreakInEveryCopy)
{
    const Session session = printableSession();
    RecordingCanvas onePage;
    drawCalculationReport(onePage, session, QStringLiteral("01.02.26"));
    int drawnAt = -1;
    FakePrinter printer;
    printer.copies = 2;
    const ReportPage second = [&](ReportCanvas& canvas) {
        // Records how many breaks had been taken when the page was drawn. The last copy draws it
        // after the second break, so 2 shows the break comes before the drawing.
        drawnAt = printer.pageBreaks;
        canvas.line(1, 2, 3, 4);
    };
    EXPECT_EQ(printCalculationReport(printer, session, QStringLiteral("01.02.26"), second), 2);
    EXPECT_EQ(printer.pageBreaks, 2);
    EXPECT_EQ(drawnAt, 2);
    for (const RecordingCanvas& job : printer.jobs) {
        // Each copy is the first page followed by the one line drawn by the second page.
        QStringList expected = onePage.described();
        expected << QStringLiteral("line 1,2-3,4");
        EXPECT_EQ(job.described(), expected);
    }
}

TEST(ReportPrintingTest, CancelPrintsNothing)
{
    FakePrinter printer; // no copies: the dialog was cancelled
    // A default FakePrinter leaves copies empty, so the dialog counts as cancelled and no job
    // starts.
    EXPECT_EQ(printCalculationReport(printer, printableSession(), QStringLiteral("01.02.26")), 0);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST(ReportPrintingTest, APrinterThatRefusesAJobGetsNoFurtherCopies)
{
    FakePrinter printer;
    printer.copies = 4;
    printer.refuseFromJob = 1;
    // Only the first of four copies prints, and no further job is tried after the refusal.
    EXPECT_EQ(printCalculationReport(printer, printableSession(), QStringLiteral("01.02.26")), 1);
    EXPECT_EQ(printer.jobs.size(), 1u);
}

} // namespace
