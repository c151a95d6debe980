/*
 * Shows a variant comparison in a modeless dialog: two read-only fields name the reference and the
 * variant, a table lists the compared quantities in five columns, and a bars widget draws the loss
 * parts. The constructor builds every table item once, and showComparison then only swaps texts
 * that differ, so repeated calls with unchanged figures touch no widget. The bars widget keeps a
 * pointer to the comparison and draws from it on every paint event, so the caller must keep that
 * object alive until the next call. The buttons only emit signals for the caller to act on.
 */
#include "ui/comparison/comparison_window.h"

#include "print/comparison_report.h"
#include "print/qt/painter_canvas.h"
#include "ui/escape_key.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

// The report's pairs of bars on screen, scaled to the widget with their proportions kept.
class ComparisonBars final : public QWidget
{
  public:
    // The minimum height follows from the minimum width of 360 through heightForWidth, so even the
    // smallest bars keep the frame's proportions.
    explicit ComparisonBars(QWidget* parent = nullptr) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setMinimumSize(360, heightForWidth(360));
    }

    // Only the pointer is stored and nothing is copied; update() schedules a repaint, and a null
    // pointer leaves a white area.
    void setComparison(const VariantComparison* comparison)
    {
        m_comparison = comparison;
        update();
    }

    QSize sizeHint() const override { return {560, heightForWidth(560)}; }
    bool hasHeightForWidth() const override { return true; }
    // Integer arithmetic truncates: a frame twice as wide as high gives 280 for a width of 560.
    int heightForWidth(int width) const override
    {
        return width * kComparisonBarsFrame.height / kComparisonBarsFrame.width;
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!m_comparison)
            return;
        constexpr int margin = 30;
        const ReportFrame& frame = kComparisonBarsFrame;
        // The smaller of the two ratios is taken so that the whole frame plus a 30-unit margin on
        // each side fits both ways without distortion. For example, a 600×300 widget and a frame
        // of 540×140 (600×200 with margins) give min(1.0, 1.5) = 1.0.
        const double scale = std::min(double(width()) / (frame.width + 2 * margin),
                                      double(height()) / (frame.height + 2 * margin));
        painter.scale(scale, scale);
        // The translation comes after the scaling, so it is in frame units: it moves the frame's
        // origin to the margin.
        painter.translate(margin - frame.x, margin - frame.y);
        // The pen width is in frame units. 1.5/scale keeps lines about 1.5 device pixels wide when
        // the scale is small, and the minimum of 2 applies when it is large: at scale 0.5 the
        // width is 3 units, which is 1.5 pixels. FlatCap stops lines from reaching past their
        // ends.
        painter.setPen(QPen(Qt::black, std::max(2.0, 1.5 / scale), Qt::SolidLine, Qt::FlatCap));
        PainterCanvas canvas(painter);
        // The bars are drawn by the routine from the comparison report header, through a canvas
        // that wraps the widget's painter.
        drawComparisonBars(canvas, frame, *m_comparison);
    }

  private:
    const VariantComparison* m_comparison = nullptr;
};

namespace {

// Caption, reference, variant, change and percent, matching the header labels set in the
// constructor.
constexpr int kColumns = 5;

QLineEdit* readOnlyField(const char* name)
{
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    return field;
}

// With a refusal, the designation is followed by an en dash and the refusal text; without one, the
// designation stands alone.
QString sideText(const QString& designation, const std::optional<QString>& refusal)
{
    return refusal ? designation + QStringLiteral(" – ") + *refusal : designation;
}

} // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("comparisonWindow");
    setWindowTitle(QStringLiteral("Variantenvergleich"));
    setModal(false);
    // Esc rejects the dialog, which hides it.
    handleEscapeIn(*this, [this] { reject(); });

    m_reference = readOnlyField("Referenz");
    m_variant = readOnlyField("Variante");

    // There is one row per compared quantity. showComparison relies on every cell's item existing,
    // which the loop below ensures.
    m_table = new QTableWidget(kComparedQuantities, kColumns);
    m_table->setObjectName("comparisonTable");
    m_table->setAccessibleName(QStringLiteral("Vergleichstabelle"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Größe"), QStringLiteral("Referenz"),
                                        QStringLiteral("Variante"), QStringLiteral("Änderung"),
                                        QStringLiteral("in %")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is fixed at the font height plus 6 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Fixed widths: sizing columns to their contents measures every cell again at every keystroke.
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Columns 1 to 4 are wide enough for "-100.000,00" plus 16 pixels, and column 0 stretches into
    // the remaining width.
    for (int column = 1; column < kColumns; ++column)
        header->resizeSection(column,
                              m_table->fontMetrics().horizontalAdvance(QStringLiteral("-100.000,00")) + 16);
    // Every item is created here, once, so showComparison only sets texts. All columns but the
    // caption are right-aligned for numbers.
    for (int row = 0; row < kComparedQuantities; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem;
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, column, item);
        }
    // Room for every quantity row plus one row for the header, and 8 pixels more.
    m_table->setMinimumHeight(m_table->verticalHeader()->defaultSectionSize() * (kComparedQuantities + 1) +
                              8);
    // The widest caption text, plus the four equal number columns, plus 24 pixels.
    m_table->setMinimumWidth(
        m_table->fontMetrics().horizontalAdvance(QStringLiteral("Transmissionsheizlast QT (kW)")) +
        4 * header->sectionSize(1) + 24);

    m_bars = new ComparisonBars;
    m_bars->setObjectName("comparisonBars");
    m_bars->setAccessibleName(
        QStringLiteral("Wärmeverluste im Vergleich (Balken; die Werte stehen in der Tabelle)"));

    auto* form = new QFormLayout;
    // The buddy makes the caption's & mnemonic move focus to the field.
    const auto addRow = [form](const QString& caption, QWidget* buddy) {
        auto* label = new QLabel(caption);
        label->setBuddy(buddy);
        form->addRow(label, buddy);
    };
    addRow(QStringLiteral("&Referenz:"), m_reference);
    addRow(QStringLiteral("&Variante:"), m_variant);
    // The table is not in the form, so its caption is a separate label, with its own buddy for the
    // mnemonic.
    auto* tableCaption = new QLabel(QStringLiteral("&Tabelle:"));
    tableCaption->setBuddy(m_table);

    m_swap = new QPushButton(QStringLiteral("Referenz &tauschen"));
    m_swap->setObjectName("swapReferenceButton");
    auto* print = new QPushButton(QStringLiteral("&Drucken …"));
    auto* pdf = new QPushButton(QStringLiteral("Als &PDF speichern …"));
    auto* preview = new QPushButton(QStringLiteral("Seiten&ansicht"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Schließen"));
    // With autoDefault off, none of these buttons becomes the default when it has focus.
    for (QPushButton* button : {m_swap, print, pdf, preview}) {
        button->setAutoDefault(false);
        buttons->addButton(button, QDialogButtonBox::ActionRole);
    }
    connect(m_swap, &QPushButton::clicked, this, &ComparisonWindow::swapRequested);
    connect(print, &QPushButton::clicked, this, &ComparisonWindow::printRequested);
    connect(pdf, &QPushButton::clicked, this, &ComparisonWindow::pdfRequested);
    connect(preview, &QPushButton::clicked, this, &ComparisonWindow::previewRequested);
    // The Close button's rejected signal hides the dialog, just as Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tableCaption);
    // Stretch factor 1 gives the table any extra height.
    layout->addWidget(m_table, 1);
    layout->addWidget(m_bars);
    layout->addWidget(buttons);
}

void ComparisonWindow::showComparison(const VariantComparison& comparison)
{
    // A field is written only when its text differs. The cursor then goes to 0, so a long
    // designation shows from its start, and an unchanged field keeps its cursor and selection.
    const auto setIfChanged = [](QLineEdit* field, const QString& text) {
        if (field->text() != text) {
            field->setText(text);
            field->setCursorPosition(0);
        }
    };
    setIfChanged(m_reference, sideText(comparison.referenceDesignation, comparison.referenceRefusal));
    setIfChanged(m_variant, sideText(comparison.variantDesignation, comparison.variantRefusal));
    for (int row = 0; row < kComparedQuantities; ++row) {
        const ComparisonRow& figures = comparison.rows[std::size_t(row)];
        const ComparisonRowTexts texts = comparisonRowTexts(figures);
        // The change and percent cells stay empty when the comparison has no differences.
        const QString cells[kColumns] = {
            figures.caption + QStringLiteral(" (") + figures.unit + QLatin1Char(')'), texts.reference,
            texts.variant, comparison.hasDifferences() ? texts.change : QString(),
            comparison.hasDifferences() ? texts.percent : QString()};
        for (int column = 0; column < kColumns; ++column) {
            QTableWidgetItem* item = m_table->item(row, column);
            // Only changed cells are set, so a repeated call with the same figures modifies no
            // item.
            if (item->text() != cells[column])
                item->setText(cells[column]);
        }
    }
    // The bars keep this pointer and repaint from it until the next call.
    m_bars->setComparison(&comparison);
}

} // namespace orv
